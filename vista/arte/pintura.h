// What the antialiased pictures fill and stroke with: a solid colour or a
// linear or radial gradient.
#pragma once

#include <cstdint>
#include <vector>

#include "vista/arte/colores.h"
#include "vista/geometria.h"

namespace quindor::vista::arte {

// What a shape is filled with. Gradient points are in the logical units the
// shape is drawn in; outside the stops the end colours continue (pad).
class Pintura {
public:
    struct Parada {
        double t;
        Color color;
    };

    // Implicit on purpose: wherever a paint is asked for, a colour will do.
    Pintura(Color c) : paradas_{{0, c}} {}
    static Pintura lineal(PuntoReal desde, PuntoReal hasta, std::vector<Parada> paradas);
    // A circle around centro: t is the distance from it over radio.
    static Pintura radial(PuntoReal centro, double radio, std::vector<Parada> paradas);

    // The colour at p (logical units). Stops must be in ascending t.
    Color en(PuntoReal p) const;
    bool solida() const { return tipo_ == Tipo::Solida; }

private:
    enum class Tipo { Solida, Lineal, Radial };
    Pintura() = default;
    Tipo tipo_ = Tipo::Solida;
    PuntoReal a_{}, b_{};
    double radio_ = 1;
    std::vector<Parada> paradas_;
};

}  // namespace quindor::vista::arte
