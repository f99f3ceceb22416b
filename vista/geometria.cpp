/*
 * Holds the two Transformacion operations that need trigonometry or division: a rotation composed
 * in local coordinates, and the affine inverse.
 */
#include "vista/geometria.h"

#include <cmath>
#include <numbers>

namespace quindor::vista {

Transformacion& Transformacion::rotar(double grados) {
    const double r = grados * std::numbers::pi / 180;
    const double cs = std::cos(r);
    const double sn = std::sin(r);
    return *this = tras({cs, sn, -sn, cs, 0, 0});
}

Transformacion Transformacion::inversa() const {
    const double det = determinante();
    // The inverse linear part is the adjugate over the determinant; its translation is that part
    // applied to (e, f), negated.
    const Transformacion m{d / det, -b / det, -c / det, a / det, 0, 0};
    const PuntoReal o = m.aplicar({e, f});
    return {m.a, m.b, m.c, m.d, -o.x, -o.y};
}

}  // namespace quindor::vista
