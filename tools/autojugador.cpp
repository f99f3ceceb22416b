#include "tools/autojugador.h"

#include <vector>

#include "engine/juego.h"
#include "engine/puertos.h"
#include "engine/nivel.h"

namespace quindor {

bool estiloDe(std::string_view nombre, Estilo& estilo) {
    if (nombre == "facil") estilo = Estilo::Facil;
    else if (nombre == "medio") estilo = Estilo::Medio;
    else if (nombre == "dificil") estilo = Estilo::Dificil;
    else if (nombre == "azar") estilo = Estilo::AlAzar;
    else return false;
    return true;
}

void jugarTurno(Juego& juego, Estilo estilo, Azar& azar) {
    const auto izq = buscarExtremo(juego.estado().linea, Lado::Izquierdo);
    const auto der = buscarExtremo(juego.estado().linea, Lado::Derecho);
    if (!izq || !der) return;
    // The ends in slot order, as the computer reads them.
    std::vector<int> finales{izq->valor, der->valor};
    if (der->slot < izq->slot) std::swap(finales[0], finales[1]);

    auto encaja = [](const Ficha& f, int v) { return f.A == v || f.B == v; };
    std::vector<int> jugables;
    for (int k = 1; k <= SlotsMano && juego.estado().Mano[k].A != Vacio; ++k)
        if (encaja(juego.estado().Mano[k], izq->valor) || encaja(juego.estado().Mano[k], der->valor)) jugables.push_back(k);

    if (jugables.empty()) {
        juego.Command1_Click();  // draws while the button offers it, then passes
        return;
    }

    int pos = 1;
    bool izquierda = true;
    if (estilo == Estilo::AlAzar) {
        pos = 1 + static_cast<int>(azar.siguiente() * static_cast<double>(jugables.size()));
        if (pos > static_cast<int>(jugables.size())) pos = static_cast<int>(jugables.size());
        const Ficha& f = juego.estado().Mano[jugables[pos - 1]];
        const bool ambos = encaja(f, izq->valor) && encaja(f, der->valor);
        izquierda = ambos ? azar.siguiente() < 0.5 : encaja(f, izq->valor);
    } else {
        const char* nivel = estilo == Estilo::Facil ? "1" : estilo == Estilo::Medio ? "2" : "3";
        pos = elegirPosicion(nivel, finales, jugables, juego.estado().Mano, juego.estado().Jugados, azar);
        izquierda = encaja(juego.estado().Mano[jugables[pos - 1]], izq->valor);
    }
    const auto par = buscarLibres(juego.estado().linea, izquierda ? Lado::Izquierdo : Lado::Derecho);
    if (!par) return;
    juego.soltar(jugables[pos - 1], par->interior);
    juego.Timer1_Timer();
}

}  // namespace quindor
