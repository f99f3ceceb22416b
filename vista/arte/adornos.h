// The pictures around the game, drawn antialiased in plain C++ for a
// front-end whose toolkit cannot: the notice's speech bubble, the opponent's
// computer, the faces of the verdict and the About window's logo. Each
// function draws the picture at escala device pixels per logical pixel; a
// picture of logical size w x h is ceil(w * escala) x ceil(h * escala) pixels,
// transparent around the figure.
#pragma once

#include <string_view>

#include "vista/arte/imagen.h"
#include "vista/arte/trazado.h"

namespace quindor::vista::arte {

// Logical sizes of the pictures below.
inline constexpr int AnchoBurbuja = 145, AltoBurbuja = 51;
inline constexpr int TamCaja = 32;  // computadora, carita
inline constexpr int AnchoLogo = 100, AltoLogo = 32;

// A white speech bubble with a black outline, tail at the lower left.
Imagen burbuja(double escala);
// The opponent's picture: a desktop computer.
Imagen computadora(double escala);
// A yellow face, smiling or frowning.
Imagen carita(bool sonrie, double escala);
// The game's name with a small tile beside it: palabra (y downwards, any
// units and place) fitted to its box keeping its proportions, shadowed and
// filled with a green gradient. An empty palabra leaves the tile alone.
Imagen logo(const Trazado& palabra, double escala);
// The logo every front-end shows: the word's stored outline (palabra.h).
Imagen logo(double escala);
// The word the logo shows.
inline constexpr std::string_view PalabraLogo = "Quindor";

}  // namespace quindor::vista::arte
