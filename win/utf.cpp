/*
 * Converts between UTF-8 and UTF-16 with the Win32 calls. Each direction makes two passes: one
 * measures the output, one fills it.
 */
#include "win/utf.h"

#include <windows.h>

#include <climits>

namespace quindor::win {

std::wstring ancho(std::string_view utf8) {
    // Texts longer than an int can count are not the game's; they read as empty.
    if (utf8.empty() || utf8.size() > static_cast<std::size_t>(INT_MAX)) return {};
    const int largo = static_cast<int>(utf8.size());
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), largo, nullptr, 0);
    // Because the length is passed explicitly, `n` counts no terminator. The string gets exactly
    // `n` units, and a failed measure gives an empty result.
    if (n <= 0) return {};
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), largo, w.data(), n);
    return w;
}

std::string estrecho(std::wstring_view utf16) {
    // Same guards as `ancho`: empty or over-long input gives an empty string.
    if (utf16.empty() || utf16.size() > static_cast<std::size_t>(INT_MAX)) return {};
    const int largo = static_cast<int>(utf16.size());
    const int n = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), largo, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return {};
    std::string s(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), largo, s.data(), n, nullptr, nullptr);
    return s;
}

}  // namespace quindor::win
