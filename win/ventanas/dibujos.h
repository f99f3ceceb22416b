// The pictures the secondary windows show. By default they are the game's
// own, as the board layer says each Dibujo is drawn
// (vista::ventanas::dibujo); a window built without them (for tests) leaves
// their places unpainted.
#pragma once

#include <functional>

#include "vista/arte/imagen.h"
#include "vista/ventanas/descripcion.h"
#include "vista/ventanas/dibujos.h"

namespace quindor::win {

// Draws a picture for a scale factor (device pixels per logical pixel: the
// window's DPI / 96); the window stretches whatever it gets to the place's
// device size.
using Productor = std::function<vista::Imagen(double escala)>;

struct Dibujos {
    // Empty: no pictures.
    std::function<vista::Imagen(vista::ventanas::Dibujo, double escala)> dibujar = vista::ventanas::dibujo;
};

}  // namespace quindor::win
