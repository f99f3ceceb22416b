// Points and affine transforms of the antialiased pictures.
#pragma once

namespace quindor::vista::trazo {

struct Punto {
    double x = 0, y = 0;
    friend Punto operator+(Punto a, Punto b) { return {a.x + b.x, a.y + b.y}; }
    friend Punto operator-(Punto a, Punto b) { return {a.x - b.x, a.y - b.y}; }
    friend Punto operator*(Punto a, double k) { return {a.x * k, a.y * k}; }
    friend Punto operator-(Punto a) { return {-a.x, -a.y}; }
    bool operator==(const Punto&) const = default;
};

// x' = a x + c y + e, y' = b x + d y + f, with y downwards (screen axes).
// The modifiers act in local coordinates, as a painter's do: after
// t.trasladar(5, 0), t maps (0, 0) where it mapped (5, 0) before.
struct Transformacion {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    Punto aplicar(Punto p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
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

}  // namespace quindor::vista::trazo
