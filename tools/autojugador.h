// Plays the player's side with no person: through the same drop, draw and
// pass operations the board uses, choosing its tile with one of the
// computer's levels applied to its own hand, or uniformly at random.
#pragma once

#include <string_view>

namespace quindor {

class Azar;
class Juego;

enum class Estilo { Facil, Medio, Dificil, AlAzar };

// "facil", "medio", "dificil", "azar"; false when the name is unknown.
bool estiloDe(std::string_view nombre, Estilo& estilo);

// One action of the player's, followed by the computer's reply when the
// action hands over the turn (the hand-off timer is ticked at once).
void jugarTurno(Juego& juego, Estilo estilo, Azar& azar);

}  // namespace quindor
