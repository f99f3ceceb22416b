/*
 * Builds gradient paints through the two named constructors and gives the colour at a point: en
 * turns the point into a parameter t, holds it at the end stops' colours, and otherwise mixes each
 * channel linearly between the two stops around t.
 */
#include "vista/arte/pintura.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quindor::vista::arte {

Pintura Pintura::lineal(PuntoReal desde, PuntoReal hasta, std::vector<Parada> paradas) {
    Pintura p;
    p.tipo_ = Tipo::Lineal;
    p.a_ = desde;
    p.b_ = hasta;
    p.paradas_ = std::move(paradas);
    return p;
}

Pintura Pintura::radial(PuntoReal centro, double radio, std::vector<Parada> paradas) {
    Pintura p;
    p.tipo_ = Tipo::Radial;
    p.a_ = centro;
    p.radio_ = radio;
    p.paradas_ = std::move(paradas);
    return p;
}

Color Pintura::en(PuntoReal p) const {
    // A paint made from a plain Color has one stop at t 0, so this returns that colour without
    // working out t.
    if (tipo_ == Tipo::Solida || paradas_.size() == 1) return paradas_.front().color;
    double t = 0;
    if (tipo_ == Tipo::Lineal) {
        const PuntoReal d = b_ - a_;
        const double l2 = d.x * d.x + d.y * d.y;
        const PuntoReal q = p - a_;
        // t is the projection of p onto desde→hasta over its squared length: desde (0,0), hasta
        // (10,0), p (5,3) gives 50 / 100 = 0.5. When desde equals hasta, t is 0.
        t = l2 > 0 ? (q.x * d.x + q.y * d.y) / l2 : 0;
    } else {
        t = std::hypot(p.x - a_.x, p.y - a_.y) / radio_;
    }
    if (t <= paradas_.front().t) return paradas_.front().color;
    if (t >= paradas_.back().t) return paradas_.back().color;
    // This loop always stops, because the checks above leave t below the last stop's t; i ends at
    // the first stop at or past t.
    std::size_t i = 1;
    while (paradas_[i].t < t) ++i;
    const Parada& u = paradas_[i - 1];
    const Parada& v = paradas_[i];
    // Two stops at the same t make a hard edge, and there the later stop's colour is used.
    const double k = v.t > u.t ? (t - u.t) / (v.t - u.t) : 1;
    auto mezcla = [k](std::uint8_t x, std::uint8_t y) {
        // y - x is worked out as int, so a falling channel comes out right; lround gives the
        // nearest of the two blends.
        return static_cast<std::uint8_t>(std::lround(x + (y - x) * k));
    };
    return {mezcla(u.color.r, v.color.r), mezcla(u.color.g, v.color.g),
            mezcla(u.color.b, v.color.b), mezcla(u.color.a, v.color.a)};
}

}  // namespace quindor::vista::arte
