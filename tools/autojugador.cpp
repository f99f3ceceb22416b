/*
 * Plays one move for the player's side. With no playable tile it presses the draw-or-pass button;
 * otherwise it picks a tile at random or through elegirPosicion at a level, picks a side, drops
 * the tile in that side's free slot and ticks the hand-off timer.
 */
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
    const Estado& e = juego.estado();
    const auto fin = extremos(e.linea);
    if (!fin) return;
    const std::vector<int> jugables = quindor::jugables(e.Mano, *fin);

    if (jugables.empty()) {
        juego.Command1_Click();  // draws while the button offers it, then passes
        return;
    }

    int pos = 1;
    bool izquierda = true;
    if (estilo == Estilo::AlAzar) {
        // pos is 1-based into jugables: with 3 playable tiles and a draw of 0.7, pos = 1 + 2 = 3;
        // the cap puts a product that reaches 3 on the last tile.
        pos = 1 + static_cast<int>(azar.siguiente() * static_cast<double>(jugables.size()));
        if (pos > static_cast<int>(jugables.size())) pos = static_cast<int>(jugables.size());
        const Ficha& f = e.Mano[jugables[pos - 1]];
        const bool ambos = encaja(f, fin->izquierdo.valor) && encaja(f, fin->derecho.valor);
        // A tile that fits both ends takes a second draw for its side; one that fits only one end
        // goes there.
        izquierda = ambos ? azar.siguiente() < 0.5 : encaja(f, fin->izquierdo.valor);
    } else {
        const char* nivel = estilo == Estilo::Facil ? "1" : estilo == Estilo::Medio ? "2" : "3";
        pos = elegirPosicion(nivel, fin->enOrden(), jugables, e.Mano, e.Jugados, azar);
        izquierda = fin->ladoDelCom(e.Mano[jugables[pos - 1]]) == Lado::Izquierdo;
    }
    const auto par = buscarLibres(e.linea, izquierda ? Lado::Izquierdo : Lado::Derecho);
    if (!par) return;
    juego.soltar(jugables[pos - 1], par->interior);
    juego.Timer1_Timer();
}

}  // namespace quindor
