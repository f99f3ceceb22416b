// The player's turn: drag feedback, the drop, the pass and the hand-off.
#include "engine/juego.h"
#include "engine/textos.h"

namespace quindor {

namespace {
bool muestra(const Ficha& f, int valor) { return f.A == valor || f.B == valor; }

bool manoSlotValido(const ManoFichas& mano, int k) {
    return k >= 1 && k < SlotsMano && mano[k].A != Vacio;
}
}  // namespace

Retro Juego::retro(int manoSlot, int s) const {
    if (s < 0 || s > linea.UltJugada || !manoSlotValido(Mano, manoSlot)) return Retro::Rechazar;
    if (linea.Jugada[s].Tag != Libres) return Retro::Rechazar;
    const auto fin = buscarExtremo(linea, linea.ladoDe(s));
    return fin && muestra(Mano[manoSlot], fin->valor) ? Retro::Aceptar : Retro::Rechazar;
}

bool Juego::soltar(int manoSlot, int s) {
    if (!aceptaJugador() || retro(manoSlot, s) != Retro::Aceptar) return false;
    const Lado lado = linea.ladoDe(s);
    colocar(linea, lado, Mano[manoSlot], Pasaron);
    std::int16_t out = 0;
    Eliminar(manoSlot, out);
    if (out == -1) return true;  // the hand is over and the next one has started
    mostrarFlechas(linea, lado == Lado::Izquierdo, lado == Lado::Derecho);
    pantalla_.cursorEspera(true);
    Timer1 = true;
    pantalla_.iniciarTimer1();
    return true;
}

void Juego::Eliminar(int pi, std::int16_t& out) {
    out = 0;
    ++Jugados[Mano[pi].A];
    if (Mano[pi].B != Mano[pi].A) ++Jugados[Mano[pi].B];
    const int n = cuantas(Mano);
    for (int j = pi; j < n; ++j) {
        Image2[2 * j - 1]->Picture = Image2[2 * j + 1]->Picture;
        Image2[2 * j]->Picture = Image2[2 * j + 2]->Picture;
        Mano[j].A = Mano[j + 1].A;
        Mano[j].B = Mano[j + 1].B;
    }
    Mano[n].A = Mano[n].B = Vacio;
    Image2[2 * n - 1].reset();
    Image2[2 * n].reset();
    if (n == 1) {
        SumarPuntos(0);
        out = -1;
    }
}

void Juego::pasar() {
    if (!aceptaJugador()) return;
    // The two open values: the first two tags that end in a digit.
    int valores[2] = {-1, -1};
    int hallados = 0;
    for (int s = 0; s <= linea.UltJugada && hallados < 2; ++s) {
        const std::string& tag = linea.Jugada[s].Tag;
        if (!tag.empty() && tag.back() >= '0' && tag.back() <= '9') valores[hallados++] = tag.back() - '0';
    }
    for (int k = 1; k <= SlotsMano && Mano[k].A != Vacio; ++k) {
        if (muestra(Mano[k], valores[0]) || muestra(Mano[k], valores[1])) {
            pantalla_.caja(textos::TieneFichas.en_idioma(ingles()), Caja::OkExclamacion);
            return;
        }
    }
    if (Pasaron == -1) {
        pantalla_.Msg(textos::AvisoAhogado.en_idioma(ingles()));
        SumarPuntos(0);
        return;
    }
    Pasaron = -1;
    pantalla_.cursorEspera(true);
    Turno_Com();
}

void Juego::Timer1_Timer() {
    if (!Timer1) return;
    Timer1 = false;
    Turno_Com();
}

}  // namespace quindor
