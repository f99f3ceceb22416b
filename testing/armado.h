// The fixture builder's way into a game: tests put the game in positions a
// deal cannot reach directly, and run a step of the rules alone where no
// entry operation stops right after it. The game itself never links this.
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

    // The opening step alone (Juego::Primera), without the lay-out of the
    // hands or the computer's reply that follow it in a game. Precondition:
    // a fresh deal on a fresh line. The game stops checking its rules: the
    // line then holds a tile that Jugados does not count yet.
    static Quien primera(Juego& juego) {
        juego.reglasAlDia_ = false;
        return juego.Primera();
    }

    // The end-of-game step alone (Juego::Gano) on the totals as they stand,
    // for verdicts on totals no hand leads to. The game stops checking its
    // rules.
    static void gano(Juego& juego, Puntaje puntaje) {
        juego.reglasAlDia_ = false;
        juego.Gano(puntaje);
    }
};

// The game's state, writable: for setting up a position, never for playing.
inline Estado& armar(Juego& juego) { return Armado::estado(juego); }

// The computer's move from the position as it stands: the hand-off is set
// pending and its tick delivered, as after a drop of the player's.
inline void turnoCom(Juego& juego) {
    armar(juego).Timer1Activo = true;
    juego.Timer1_Timer();
}

}  // namespace quindor::prueba
