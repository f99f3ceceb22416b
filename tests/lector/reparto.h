// The two hands the screen-reader tests play, the same for the Qt game
// (tests/lector/main.cpp) and the page (tests/web/lector_web.cpp), so that
// what a screen reader says is the same every run and on both.
//
// The first hand: the computer holds 6-6 and opens with it. The player's
// first tile, 3-5, fits neither end; the second, 4-6, fits both, so Enter
// lifts it over an end, Left or Right picks one, and Enter lays it on the
// right. The computer holds nothing for 6 or 4: it draws 3-4 (its notice
// opens) and lays it on the right.
//
// The second hand, after a new game: the player holds 6-6 and opens with it;
// the computer holds no 6, so the hand starts with its draw and notice; it
// draws 5-6 and lays it.
#pragma once

#include <vector>

#include "testing/azar_guion.h"
#include "testing/mesa.h"

namespace quindor::prueba::lector {

inline const std::vector<Par> Jugador1{{3, 5}, {4, 6}, {0, 1}, {0, 2}, {1, 3}, {2, 4}, {0, 4}};
inline const std::vector<Par> Com1{{6, 6}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {0, 3}, {1, 2}};
inline const std::vector<Par> Jugador2{{6, 6}, {0, 1}, {0, 2}, {1, 3}, {2, 4}, {0, 4}, {3, 5}};
inline const std::vector<Par> Com2{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {0, 3}, {1, 2}, {2, 3}};

// Queues both hands: each deal, the computer's draw, and the number its
// easy level picks its lay with (the only tile that fits). Past them a fixed
// seed takes over.
inline void repartir(AzarGuion& azar) {
    guion(azar, Jugador1, Com1);
    azar.agregarFicha(indiceCanonico(3, 4));
    azar.agregar(0.0);
    guion(azar, Jugador2, Com2);
    azar.agregarFicha(indiceCanonico(5, 6));
    azar.agregar(0.0);
}

}  // namespace quindor::prueba::lector
