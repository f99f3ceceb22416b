// The pictures the secondary windows show, as producers of vista::Imagen
// pixels. The windows take them from outside so the artwork can be plugged
// in; an empty producer leaves its place unpainted.
#pragma once

#include <functional>

#include "vista/imagen.h"

namespace quindor::win {

// Draws the picture for a scale factor (device pixels per logical pixel, 1 at
// 96 DPI); the window stretches whatever it gets to the place's device size.
using Productor = std::function<vista::Imagen(double escala)>;

struct Dibujos {
    Productor burbuja;      // the notice's speech bubble, 145 x 51
    Productor computadora;  // the notice's speaker, 32 x 32
    Productor caraGana;     // the result window's smiling face, 32 x 32
    Productor caraPierde;   // the result window's frowning face, 32 x 32
    Productor icono;        // the About window's icon, 32 x 32
    Productor logo;         // the About window's logo, 100 x 32
};

}  // namespace quindor::win
