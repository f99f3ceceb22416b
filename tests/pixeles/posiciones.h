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

// What a front-end must still do after armar() and a refresh:
// - Nada: nothing;
// - FlechaDerecha: give the board the focus and press the right arrow key
//   once, which shows the keyboard's selection rings on the hand's second
//   tile and on the free halves it fits;
// - UltimaFicha: run ultimaFicha() with a modal answerer set up first: the
//   hand ends, the computer's tiles turn face up and the score sheet opens;
//   the board is read while the sheet is up (the next hand is dealt once it
//   closes), then the sheet is accepted.
enum class Despues { Nada, FlechaDerecha, UltimaFicha };

struct Posicion {
    const char* nombre;  // the file's name: <nombre>-<scale>.ppm
    // Builds the position from the opening deal; an empty text when it was
    // reached, else why not (the program then fails instead of writing).
    std::string (*armar)(Juego&, AzarGuion&);
    Despues despues;
};

// The player lays a tile that fits, on the preferred side when one fits
// there, then the computer answers at once (prueba::turnoCom; the hand-off's
// later tick finds nothing pending). A round where the computer drew or
// passed fails: the hands below are chosen so that it never has to, since
// its notice is a window these runs do not answer (it would hang until
// scripts/check-board-pixels' timeout).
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
inline std::string jugadas(Juego& juego, AzarGuion&) {
    ponerMano(juego, {{5, 6}, {4, 6}, {0, 2}, {1, 3}, {3, 5}, {2, 2}, {0, 4}});
    ponerManoCom(juego, {{2, 6}, {1, 6}, {0, 5}, {4, 4}, {0, 0}, {2, 3}, {1, 4}, {3, 4}});
    for (Lado lado : {Lado::Derecho, Lado::Izquierdo, Lado::Derecho}) {
        const std::string fallo = jugarRonda(juego, lado);
        if (!fallo.empty()) return fallo;
    }
    if (juego.estado().linea.Command3[0] || juego.estado().linea.Command3[1]) return "a scroll arrow shows";
    return {};
}

// One tile left, 2-4, which fits the right end; the computer holds five.
// The next hand's deal is scripted too, so that it is the standard one.
inline std::string finDeMano(Juego& juego, AzarGuion& azar) {
    ponerExtremos(juego, 6, 4);
    ponerMano(juego, {{2, 4}});
    ponerManoCom(juego, {{0, 3}, {1, 4}, {2, 5}, {5, 5}, {1, 6}});
    guion(azar, JugadorSinDobles, ComConSeisDoble);
    return {};
}

// Lays the last tile; returns once the score sheet that it opens is closed.
inline std::string ultimaFicha(Juego& juego) {
    const auto libres = buscarLibres(juego.estado().linea, Lado::Derecho);
    if (!libres) return "no free pair on the right";
    if (!juego.soltar(1, libres->interior)) return "the last tile was refused";
    return {};
}

// The computer's tiles shown face up, as halves: what the sheet's answerer
// must see for the picture to show the reveal.
inline int reveladas(const Juego& juego) {
    int n = 0;
    for (const auto& e : juego.estado().Image6) n += e.has_value() && e->Visible;
    return n;
}

inline const std::vector<Posicion>& posiciones() {
    static const std::vector<Posicion> todas{
        // The computer opened with 6-6; seven tiles against six face down.
        {"reparto", [](Juego&, AzarGuion&) { return std::string(); }, Despues::Nada},
        {"jugadas", jugadas, Despues::Nada},
        {"seleccion", jugadas, Despues::FlechaDerecha},
        {"fin_de_mano", finDeMano, Despues::UltimaFicha},
    };
    return todas;
}

}  // namespace quindor::prueba::pixeles
