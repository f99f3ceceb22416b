// The layer's geometry. Punto and Rect are the board's logical pixels, for
// hit testing, places and the selection frames: the same whole numbers on
// every front-end. PuntoReal and Transformacion are where a drawing's shapes
// lie, in fractions of a pixel, and how they land on an Imagen.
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

struct PuntoReal {
    double x = 0, y = 0;
    friend PuntoReal operator+(PuntoReal a, PuntoReal b) { return {a.x + b.x, a.y + b.y}; }
    friend PuntoReal operator-(PuntoReal a, PuntoReal b) { return {a.x - b.x, a.y - b.y}; }
    friend PuntoReal operator*(PuntoReal a, double k) { return {a.x * k, a.y * k}; }
    friend PuntoReal operator-(PuntoReal a) { return {-a.x, -a.y}; }
    bool operator==(const PuntoReal&) const = default;
};

// x' = a x + c y + e, y' = b x + d y + f, with y downwards (screen axes).
// The modifiers act in local coordinates, as a painter's do: after
// t.trasladar(5, 0), t maps (0, 0) where it mapped (5, 0) before.
struct Transformacion {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    PuntoReal aplicar(PuntoReal p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    // The transform that applies t first, then *this.
    Transformacion tras(const Transformacion& t) const {
        return {a * t.a + c * t.b, b * t.a + d * t.b, a * t.c + c * t.d,
                b * t.c + d * t.d, a * t.e + c * t.f + e, b * t.e + d * t.f + f};
    }
    Transformacion& trasladar(double dx, double dy) { return *this = tras({1, 0, 0, 1, dx, dy}); }
    Transformacion& escalar(double kx, double ky) { return *this = tras({kx, 0, 0, ky, 0, 0}); }
    // Clockwise on screen for positive degrees, as a painter's rotate().
    Transformacion& rotar(double grados);
    // Precondition: not singular.
    Transformacion inversa() const;
    double determinante() const { return a * d - b * c; }
    // True when the transform only scales (the same positive factor on both
    // axes) and translates, so whole-pixel shapes stay on the pixel grid.
    bool recta() const { return b == 0 && c == 0 && a > 0 && a == d; }
};

}  // namespace quindor::vista
