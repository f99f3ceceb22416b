// The positions whose board pixels the Linux and the Windows front-ends must
// paint alike (scripts/check-board-pixels). Plain C++ over the engine and the
// fixture builder, so both test programs build exactly the same state: each
// opens its own main window on the scripted deal (prueba::guion with the
// standard hands), then runs armar() here and refreshes its window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/juego.h"
#include "engine/linea.h"
#include "testing/mesa.h"

namespace quindor::prueba::pixeles {

// What a front-end must still do after armar(): nothing, or give the board
// the focus and press the right arrow key once, which shows the keyboard's
// selection rings on the hand's second tile and on the free halves it fits.
enum class Despues { Nada, FlechaDerecha };

struct Posicion {
    const char* nombre;  // the file's name: <nombre>-<scale>.ppm
    // Builds the position from the opening deal; an empty text when it was
    // reached, else why not (the program then fails instead of writing).
    std::string (*armar)(Juego&);
    Despues despues;
};

// The player lays a tile that fits, on the preferred side when one fits
// there, then the computer answers at once (prueba::turnoCom; the hand-off's
// later tick finds nothing pending). Refuses any round where the computer
// would have had to draw or pass: that opens a notice, which these runs
// never answer.
inline std::string jugarRonda(Juego& juego, Lado preferido) {
    const int com = cuantas(juego.estado().Mano_Com);
    const int pedidas = juego.estado().Pedidas;
    const Lado otro = preferido == Lado::Derecho ? Lado::Izquierdo : Lado::Derecho;
    for (Lado lado : {preferido, otro}) {
        const auto libres = buscarLibres(juego.estado().linea, lado);
        if (!libres) continue;
        for (int k = 1; k <= cuantas(juego.estado().Mano); ++k) {
            if (juego.retro(k, libres->interior) != Retro::Aceptar) continue;
            if (!juego.soltar(k, libres->interior)) return "a tile that fits was refused";
            turnoCom(juego);
            if (juego.estado().Pedidas != pedidas || cuantas(juego.estado().Mano_Com) != com - 1)
                return "the computer did not lay exactly one tile";
            return {};
        }
    }
    return "no tile of the player's fits";
}

// After the opening 6-6: three rounds, alternating ends, so the line grows on
// both sides (and stays short of the scroll arrows, which are native
// controls) while both hands still show tiles.
inline std::string jugadas(Juego& juego) {
    ponerMano(juego, {{5, 6}, {4, 6}, {0, 2}, {1, 3}, {3, 5}, {2, 2}, {0, 4}});
    ponerManoCom(juego, {{2, 6}, {1, 6}, {0, 5}, {4, 4}, {0, 0}, {2, 3}, {1, 4}, {3, 4}});
    for (Lado lado : {Lado::Derecho, Lado::Izquierdo, Lado::Derecho}) {
        const std::string fallo = jugarRonda(juego, lado);
        if (!fallo.empty()) return fallo;
    }
    if (juego.estado().linea.Command3[0] || juego.estado().linea.Command3[1]) return "a scroll arrow shows";
    return {};
}

inline const std::vector<Posicion>& posiciones() {
    static const std::vector<Posicion> todas{
        // The computer opened with 6-6; seven tiles against six face down.
        {"reparto", [](Juego&) { return std::string(); }, Despues::Nada},
        {"jugadas", jugadas, Despues::Nada},
        {"seleccion", jugadas, Despues::FlechaDerecha},
    };
    return todas;
}

}  // namespace quindor::prueba::pixeles
