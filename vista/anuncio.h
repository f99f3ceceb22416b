// What a screen reader says after a move: the events of the game's record
// (engine/relato.h) turned into one sentence in the game's language. The
// player's own lays and passes are left out (the player made them); the
// computer's moves, the player's draws, new hands and the ends of a hand and
// of a game are told, with the counts the move changed.
#pragma once

#include <string>
#include <vector>

#include "engine/relato.h"

namespace quindor::vista {

// The announcement for these events, oldest first; empty when none of them
// is told. Sentences are joined by ". ".
std::string anunciar(const std::vector<Suceso>& sucesos, bool ingles);

}  // namespace quindor::vista
