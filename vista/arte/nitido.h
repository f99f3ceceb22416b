// Drawing straight onto an Imagen's pixels, with no antialiasing: one colour
// over a pixel, and the sharp shapes on the pixel grid (rectangles, discs,
// bevelled boxes, tile faces) that the board's pictures (pinturas.h) and the
// pointers' tiles (iconos.h) share. Shapes are laid out in logical units and
// mapped by a transform that only scales and translates
// (Transformacion::recta()), so there is always a grid to follow: every edge
// falls on a whole device pixel, and a pixel is either left alone or given
// the colour, nothing in between.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "vista/arte/colores.h"
#include "vista/arte/imagen.h"
#include "vista/geometria.h"

namespace quindor::vista::arte {

// Pip places on a face, in reading order: top row, centre, bottom row.
enum Lugar { ArribaIzq, ArribaMedio, ArribaDer, Centro, AbajoIzq, AbajoMedio, AbajoDer };

constexpr unsigned bit(Lugar l) { return 1u << l; }

// Which places carry a pip for each value 0..6, one bit per Lugar: every
// picture of a face, sharp or smooth, uses this one table.
inline constexpr std::array<unsigned, 7> Pips{
    0u,
    bit(Centro),
    bit(ArribaDer) | bit(AbajoIzq),
    bit(ArribaDer) | bit(Centro) | bit(AbajoIzq),
    bit(ArribaIzq) | bit(ArribaDer) | bit(AbajoIzq) | bit(AbajoDer),
    bit(ArribaIzq) | bit(ArribaDer) | bit(Centro) | bit(AbajoIzq) | bit(AbajoDer),
    bit(ArribaIzq) | bit(ArribaMedio) | bit(ArribaDer) | bit(AbajoIzq) | bit(AbajoMedio) |
        bit(AbajoDer),
};

// Column and row (0, 1, 2) of each Lugar.
inline constexpr std::array<std::pair<int, int>, 7> Rejilla{{
    {0, 0}, {1, 0}, {2, 0}, {1, 1}, {0, 2}, {1, 2}, {2, 2},
}};

// Calls f(dx, dy) with each pip of valor's offset from the face's middle, in
// steps (-1, 0 or 1 each way); none for a value outside 0..6.
template <class F>
void porPip(int valor, F f) {
    if (valor < 0 || valor > 6) return;
    for (int l = 0; l < 7; ++l) {
        if (!(Pips[static_cast<std::size_t>(valor)] & (1u << l))) continue;
        const auto [col, fila] = Rejilla[static_cast<std::size_t>(l)];
        f(col - 1, fila - 1);
    }
}

// Source-over of colour c, covering cob (0..1) of the pixel, onto the
// premultiplied pixel px.
std::uint32_t sobre(std::uint32_t px, Color c, float cob);

// Device pixels [x0, x1) x [y0, y1), clipped to im, with c over what is
// there: an opaque c replaces it.
void llenar(Imagen& im, int x0, int y0, int x1, int y1, Color c);

// Where the edges of a rectangle land on the device pixels.
enum class Bordes {
    // Each edge at the nearest device-pixel boundary, halves upward, the far
    // one mapped as the near one plus the mapped size: how a toolkit's
    // non-antialiased fill of a scaled rectangle lands. The board's pictures.
    Cercanos,
    // The device pixels whose centres lie in the rectangle (a centre on the
    // left or top edge counts, one on the right or bottom edge does not), so
    // rectangles that tile in logical units tile in pixels. The pointers'.
    Centros,
};

// Fills the logical rectangle x, y, w, h with c. Precondition: t.recta().
void rellenar(Imagen& im, const Transformacion& t, double x, double y, double w, double h, Color c,
              Bordes b);
inline void rellenar(Imagen& im, const Transformacion& t, const Rect& r, Color c, Bordes b) {
    rellenar(im, t, r.x, r.y, r.ancho, r.alto, c, b);
}

// A filled disc of diametro logical units centred on centro. Its box is
// snapped to whole device pixels keeping its size, so every disc of a size
// matches, and a device pixel is in when its centre lies strictly inside the
// circle: a 4 px disc is a round 4x4 at scale 1 (corners left out) and a
// round 8x8 at scale 2, never a blurred blot. Precondition: t.recta().
void disco(Imagen& im, const Transformacion& t, PuntoReal centro, double diametro, Color c);

// A bevelled box: borde pixels of luz on top and left, of sombra on bottom
// and right, fondo inside. The two mixed corners are split on the diagonal:
// each run of luz stops one pixel short of the far corner.
void bisel(Imagen& im, const Transformacion& t, const Rect& r, int borde, Color luz, Color sombra,
           Color fondo, Bordes b);

// A face of a tile in the square logical box r, showing valor (a value
// outside 0..6 leaves it blank): grey with a bevel of borde in light grey
// and black, white pips (disco) of diametro whose centres sit at the middle
// of r and paso to either side.
void caraEn(Imagen& im, const Transformacion& t, const Rect& r, int valor, int borde, double paso,
            double diametro, Bordes b);

}  // namespace quindor::vista::arte
