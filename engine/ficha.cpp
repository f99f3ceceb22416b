#include "engine/ficha.h"

#include "engine/puertos.h"

namespace quindor {

void quitarDeMano(ManoFichas& mano, int k) {
    const int n = cuantas(mano);
    for (int j = k; j < n; ++j) mano[j] = mano[j + 1];
    mano[n] = Ficha{};
}

int primeraLibre(const ManoFichas& mano) {
    for (int k = 1; k <= SlotsMano; ++k)
        if (mano[k].A == Vacio) return k;
    return SlotsMano;  // unreachable: slot 20 is never filled
}

void construirSet(SetFichas& fichas) {
    int k = 0;
    for (std::uint8_t a = 0; a <= 6; ++a)
        for (std::uint8_t b = a; b <= 6; ++b) fichas[++k] = Ficha{a, b, 0};
}

Ficha tomarAlAzar(SetFichas& fichas, Azar& azar) {
    for (;;) {
        int x = static_cast<int>(TotalFichas * azar.siguiente() + 1);
        if (x < 1 || x > TotalFichas) continue;  // a generator that reaches 1.0
        if (fichas[x].Usada == 0) {
            fichas[x].Usada = 1;
            return fichas[x];
        }
    }
}

void Repartir(SetFichas& fichas, ManoFichas& mano, ManoFichas& manoCom, Azar& azar) {
    construirSet(fichas);
    azar.resembrar();
    for (int d = 1; d <= 7; ++d) {
        mano[d] = tomarAlAzar(fichas, azar);
        manoCom[d] = tomarAlAzar(fichas, azar);
    }
    for (int d = 8; d <= SlotsMano; ++d) {
        mano[d] = Ficha{};
        manoCom[d] = Ficha{};
    }
}

}  // namespace quindor
