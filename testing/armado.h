// The fixture builder's way into a game: tests put the game in positions a
// deal cannot reach directly. The game itself never links this.
#pragma once

#include "engine/juego.h"

namespace quindor::prueba {

struct Armado {
    static Estado& estado(Juego& juego) {
        // A position made by hand need not be one the rules reach: the game
        // stops checking its rules after each operation.
        juego.reglasAlDia_ = false;
        return juego.e_;
    }
};

// The game's state, writable: for setting up a position, never for playing.
inline Estado& armar(Juego& juego) { return Armado::estado(juego); }

}  // namespace quindor::prueba
