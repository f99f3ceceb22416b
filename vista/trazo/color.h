// Colours and paints of the antialiased pictures: a straight-alpha colour,
// and a paint that is a solid colour or a linear or radial gradient.
#pragma once

#include <cstdint>
#include <vector>

#include "vista/arte/colores.h"
#include "vista/trazo/geometria.h"

namespace quindor::vista::trazo {

// Straight (not premultiplied) 8-bit channels; a is the opacity.
struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color&) const = default;
};

// The premultiplied 0xAARRGGBB of c, as vista::Imagen stores it.
std::uint32_t premultiplicado(Color c);

// The game's named colours (vista/arte/colores.h, defined there once), opaque.
namespace colores {
constexpr Color opaco(vista::colores::Color c) { return {c.r, c.g, c.b, 255}; }
inline constexpr Color Negro = opaco(vista::colores::Negro);
inline constexpr Color Blanco = opaco(vista::colores::Blanco);
inline constexpr Color Gris = opaco(vista::colores::Gris);
inline constexpr Color GrisClaro = opaco(vista::colores::GrisClaro);
inline constexpr Color RojoProhibido = opaco(vista::colores::RojoProhibido);
inline constexpr Color Tapete = opaco(vista::colores::Tapete);
}  // namespace colores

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
    static Pintura lineal(Punto desde, Punto hasta, std::vector<Parada> paradas);
    // A circle around centro: t is the distance from it over radio.
    static Pintura radial(Punto centro, double radio, std::vector<Parada> paradas);

    // The colour at p (logical units). Stops must be in ascending t.
    Color en(Punto p) const;
    bool solida() const { return tipo_ == Tipo::Solida; }

private:
    enum class Tipo { Solida, Lineal, Radial };
    Pintura() = default;
    Tipo tipo_ = Tipo::Solida;
    Punto a_{}, b_{};
    double radio_ = 1;
    std::vector<Parada> paradas_;
};

}  // namespace quindor::vista::trazo
