// Filling the game's texts: "%1", "%2" ... in a text of engine/textos.h are
// replaced by the given values, as the toolkits' own formatting would.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quindor::vista {

// Each "%n" (n = 1..9) becomes the n-th value; a "%n" without a value stays.
std::string llenar(std::string_view plantilla, std::initializer_list<std::string_view> valores);

// A tile as a player names it, low value first: "3-5".
std::string nombreFicha(int a, int b);

}  // namespace quindor::vista
