// The computer's choice among its playable tiles.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ficha.h"

namespace quindor {

class Azar;

// The choice sees only what a fair opponent may see: the computer's own hand,
// the values open at the two ends and the counts of values on the line
// (Jugados). It is never given the player's hand or the boneyard, so the
// computer cannot cheat.
//
// finales: the open values of the two ends in slot order.
// jugables: hand slots (ascending) of the tiles that fit an end; not empty.
// dificultad: the stored level text; "2" medium, "3" hard, anything else easy.
// Returns a position 1..jugables.size().
int elegirPosicion(std::string_view dificultad, const std::vector<int>& finales,
                   const std::vector<int>& jugables, const ManoFichas& manoCom,
                   const std::array<std::uint8_t, 7>& jugados, Azar& azar);

// The value a tile would leave open at the first end of finales it fits,
// A tested before B.
int nuevoValorAbierto(const Ficha& ficha, const std::vector<int>& finales);

}  // namespace quindor
