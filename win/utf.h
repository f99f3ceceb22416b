// UTF-8 (the engine's texts) to UTF-16 (the Win32 wide API) and back. Every
// text a player reads crosses here, so "ñ", "ó" and "¿" arrive intact.
#pragma once

#include <string>
#include <string_view>

namespace quindor::win {

// Malformed input never fails: each bad sequence becomes U+FFFD.
std::wstring ancho(std::string_view utf8);
std::string estrecho(std::wstring_view utf16);

}  // namespace quindor::win
