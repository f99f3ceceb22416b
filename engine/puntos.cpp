/*
 * Sums a hand's pips and turns pip totals into points for whichever side holds fewer pips.
 */
#include "engine/puntos.h"

namespace quindor {

int pipsMano(const ManoFichas& mano) {
    const int n = cuantas(mano);
    // Tiles are read from slots 1..n, so the hand is assumed packed from slot 1.
    if (n == 1 && mano[1].A == 0 && mano[1].B == 0) return 10;
    int pips = 0;
    for (int k = 1; k <= n; ++k) pips += mano[k].A + mano[k].B;
    return pips;
}

// Per tenth rounds up: 25 pips give 34 / 10 = 3 points.
int aPuntos(int pips, bool porUnidad) { return porUnidad ? pips : (pips + 9) / 10; }

PuntosMano puntosMano(int pipsJugador, int pipsCom, bool porUnidad) {
    PuntosMano p;
    if (pipsCom > pipsJugador) p.jugador = aPuntos(pipsCom, porUnidad);
    if (pipsJugador > pipsCom) p.com = aPuntos(pipsJugador, porUnidad);
    return p;
}

}  // namespace quindor
