// The board as one picture, composed once for every front-end: the cloth,
// the line's slots, the player's tiles, the computer's tiles (face down, or
// revealed at the end of a hand), the panels' outlines, the boneyard, and
// the keyboard selection's frames. A front-end copies it to the screen and
// lays its native controls (vista/ventanas/principal.h) over it.
#pragma once

#include <vector>

#include "vista/arte/imagen.h"
#include "vista/seleccion.h"

namespace quindor {
struct Estado;
}

namespace quindor::vista {

// marcos: the selection's frames to draw (none while the board has no
// focus). The picture is AnchoTablero x AltoTablero logical pixels at
// escala device pixels each, opaque.
Imagen componerTablero(const Estado& e, const std::vector<Marco>& marcos, double escala);

// Where a logical coordinate lands in device pixels: rounded to nearest.
int aDispositivo(int logico, double escala);

}  // namespace quindor::vista
