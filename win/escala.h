// Logical pixels (the layouts' unit, 96 per inch) to the pixels of a window's
// monitor, and the system's message font at that monitor's DPI, so the
// windows look like Windows' own at any scale.
#pragma once

#include <windows.h>

#include "win/manijas.h"

namespace quindor::win {

inline constexpr UINT DpiBase = 96;

// The window's DPI; DpiBase when the system cannot tell.
UINT dpiDe(HWND ventana);

constexpr int escalar(int logico, UINT dpi) {
    // Rounded to nearest, as MulDiv does, for positive and negative values.
    const long long p = static_cast<long long>(logico) * dpi;
    return static_cast<int>(p >= 0 ? (p + DpiBase / 2) / DpiBase : -((-p + DpiBase / 2) / DpiBase));
}

// A rectangle given as left, top, width, height in logical pixels.
struct Area {
    int x = 0;
    int y = 0;
    int ancho = 0;
    int alto = 0;
    bool operator==(const Area&) const = default;
};

constexpr RECT escalar(Area c, UINT dpi) {
    const int x = escalar(c.x, dpi);
    const int y = escalar(c.y, dpi);
    return RECT{x, y, x + escalar(c.ancho, dpi), y + escalar(c.alto, dpi)};
}

// A font for a control: the size in points (0 keeps the system's size) and
// the weight. The face is always the system's message font.
struct Letra {
    double puntos = 0;
    bool negrita = false;
    bool operator==(const Letra&) const = default;
};

// The message font of the non-client metrics for dpi, resized and weighted
// as letra asks.
Fuente fuenteMensaje(UINT dpi, Letra letra);

}  // namespace quindor::win
