// The board layer's test bench: a game, its commands and the board over a
// recording front-end, on a position every board test starts from.
#pragma once

#include <utility>

#include "frente_falso.h"
#include "testing/mesa.h"
#include "vista/mando.h"
#include "vista/tablero.h"

namespace prueba_vista {

using namespace quindor;

// A game, its commands and the board layer over a recording front-end. The
// computer opened 6-6; the ends are then set to 1 (left) and 4 (right).
// Hand: 2-4 (fits the right end only), 0-0 (fits neither), 3-3 (neither),
// 1-4 (both).
struct Banco {
    prueba::Mesa m;
    int refrescos = 0;
    vista::Mando mando{m.juego, [this] { ++refrescos; }};
    FrenteFalso frente;
    vista::Tablero t{m.juego, mando, frente};

    Banco() {
        m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
        m.juego.iniciar();
        m.ponerExtremos(1, 4);
        m.ponerMano({{2, 4}, {0, 0}, {3, 3}, {1, 4}});
    }
    const Estado& e() const { return m.juego.estado(); }
    // Inside half `mitad` (0 left, 1 right) of hand tile k.
    static vista::Punto ficha(int k, int mitad = 0) { return {leftMano(k) + 20 * mitad + 10, topMano(k) + 10}; }
    const Slot& interior(Lado lado) const { return e().linea.Jugada[buscarLibres(e().linea, lado)->interior]; }
    vista::Punto libre(Lado lado) const { return {interior(lado).Left + 10, interior(lado).Top + 10}; }
    int tiles() const { return cuantas(e().Mano); }
    std::pair<int, int> valores() const {
        const auto x = *extremos(e().linea);
        return {x.izquierdo.valor, x.derecho.valor};
    }
};

}  // namespace prueba_vista
