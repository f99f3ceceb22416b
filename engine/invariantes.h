// Checks that the state of a game is one the rules can produce. Used by the
// self-play soak and the random-input test after every action.
#pragma once

#include <string>
#include <vector>

namespace quindor {

class Juego;

// One line per broken rule; empty when the state is sound.
std::vector<std::string> invariantes(const Juego& juego);

}  // namespace quindor
