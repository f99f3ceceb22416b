// The pictures the secondary windows show, as producers of vista::Imagen
// pixels. By default they are the game's own, drawn antialiased by the board
// layer (vista/arte/); a window built with an empty producer leaves that
// place unpainted.
#pragma once

#include <functional>

#include "vista/arte/imagen.h"

namespace quindor::win {

// Draws the picture for a scale factor (device pixels per logical pixel: the
// window's DPI / 96); the window stretches whatever it gets to the place's
// device size.
using Productor = std::function<vista::Imagen(double escala)>;

// The game's pictures.
vista::Imagen burbujaDelJuego(double escala);
vista::Imagen computadoraDelJuego(double escala);
vista::Imagen caraGanaDelJuego(double escala);
vista::Imagen caraPierdeDelJuego(double escala);
vista::Imagen iconoDelJuego(double escala);
vista::Imagen logoDelJuego(double escala);

struct Dibujos {
    Productor burbuja = burbujaDelJuego;          // the notice's speech bubble, 145 x 51
    Productor computadora = computadoraDelJuego;  // the notice's speaker, 32 x 32
    Productor caraGana = caraGanaDelJuego;        // the result window's smiling face, 32 x 32
    Productor caraPierde = caraPierdeDelJuego;    // the result window's frowning face, 32 x 32
    Productor icono = iconoDelJuego;              // the About window's icon, 32 x 32
    Productor logo = logoDelJuego;                // the About window's logo, 100 x 32
};

}  // namespace quindor::win
