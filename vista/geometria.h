// Points and rectangles in the board's logical pixels, for hit testing and
// the selection frames: the same numbers on every front-end.
#pragma once

namespace quindor::vista {

struct Punto {
    int x = 0;
    int y = 0;
    bool operator==(const Punto&) const = default;
};

// The pixels x .. x + ancho - 1 by y .. y + alto - 1.
struct Rect {
    int x = 0;
    int y = 0;
    int ancho = 0;
    int alto = 0;

    constexpr bool contiene(Punto p) const { return p.x >= x && p.x < x + ancho && p.y >= y && p.y < y + alto; }
    // The smallest rectangle holding both.
    constexpr Rect unido(const Rect& o) const {
        const int izq = x < o.x ? x : o.x;
        const int arr = y < o.y ? y : o.y;
        const int der = x + ancho > o.x + o.ancho ? x + ancho : o.x + o.ancho;
        const int aba = y + alto > o.y + o.alto ? y + alto : o.y + o.alto;
        return {izq, arr, der - izq, aba - arr};
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace quindor::vista
