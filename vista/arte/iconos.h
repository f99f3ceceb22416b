// The pointer pictures of a drag and the window icon, drawn antialiased in
// plain C++ for a front-end whose toolkit cannot. Each function draws the
// picture at escala device pixels per logical pixel (1, 1.25, 1.5, 2, ...):
// a picture of logical size w x h is ceil(w * escala) x ceil(h * escala)
// pixels.
#pragma once

#include "vista/arte/imagen.h"

namespace quindor::vista::arte {

// Logical size of the pointers and of the window icon.
inline constexpr int TamPuntero = 32;
inline constexpr int TamIcono = 32;

// A pointer's hot spot.
struct Punta {
    int x = 0, y = 0;
    bool operator==(const Punta&) const = default;
};
// Logical hot spots: the tile's middle, the arrow's tip, the sign's middle.
inline constexpr Punta PuntaFicPic{16, 16};
inline constexpr Punta PuntaAceptar{16, 19};
inline constexpr Punta PuntaRechazar{16, 16};
// A logical hot spot in the pixels of a picture drawn at escala.
Punta enPixeles(Punta logica, double escala);

// Drag pointer: tile a-b standing upright, a on top, transparent around.
// Values outside 0..6 leave a half blank.
Imagen ficPic(int a, int b, double escala);
// The drag pointer of a tile by its place in the set, 1..28, as
// indiceCanonico gives it; the lower value on top. Throws
// std::out_of_range for any other indice.
Imagen ficPicIndice(int indice, double escala);
// Pointer over a place that takes the dragged tile: an arrow onto a tile.
Imagen aceptar(double escala);
// Pointer over a place that refuses it: a no-entry sign over a tile.
Imagen rechazar(double escala);
// The window icon, 32x32 logical: tiles toppling one onto the next. For an
// icon of n pixels, escala = n / 32.0.
Imagen icono(double escala);
// The window icon for a system that cuts its own shape out of a square (an
// installed web app's maskable icon): tam x tam pixels, opaque, the cloth to
// every edge and the icon whole within the middle circle of diameter
// 4/5 tam, the part no mask cuts.
Imagen iconoRecortable(int tam);

}  // namespace quindor::vista::arte
