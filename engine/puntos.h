// Pip counts and the points of a hand.
#pragma once

#include "engine/ficha.h"

namespace quindor {

// Sum of A + B over the hand; a hand whose only tile is the 0-0 counts 10.
int pipsMano(const ManoFichas& mano);

// Pips turned into points: per unit as they are, per tenth divided by 10 and
// rounded up (1..10 -> 1, 11..20 -> 2).
int aPuntos(int pips, bool porUnidad);

struct PuntosMano {
    int jugador = 0;
    int com = 0;
};

// The side with fewer pips scores the other side's; equal pips score nothing.
PuntosMano puntosMano(int pipsJugador, int pipsCom, bool porUnidad);

// A running total past this ends the game.
constexpr int limite(bool porUnidad) { return porUnidad ? 150 : 20; }

}  // namespace quindor
