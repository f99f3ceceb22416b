// The board's pictures drawn as pixels, toolkit-neutral: the seven pip faces,
// the face-down tile, the two free-slot halves and the keyboard's selection
// rings. Every front-end copies these pixels to the screen and draws none of
// its own, so all of them show the same board.
//
// Pictures are laid out in logical pixels and drawn at a scale (device pixels
// per logical pixel: 1, 1.25, 1.5, 2 ...). Every edge falls on a whole device
// pixel and every pixel is either untouched (transparent) or one opaque
// colour: nothing is antialiased, so a picture stays crisp at any scale.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "vista/arte/colores.h"
#include "vista/arte/imagen.h"
#include "vista/geometria.h"

namespace quindor::vista::arte {

// A rectangle of pixels: logical ones where a picture is laid out, device
// ones where a ring is filled (each use says which).
using RectPixeles = Rect;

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

// Logical sizes of the board's pictures.
inline constexpr RectPixeles TamCara{0, 0, 20, 20};
inline constexpr RectPixeles TamDorso{0, 0, 40, 20};
inline constexpr RectPixeles TamLibre{0, 0, 20, 20};

// How logical pixels land on an Imagen: device = escala * logical + (dx, dy).
// Only scale and translation: a picture is never turned, so there is always
// a pixel grid to follow.
struct Plano {
    double escala = 1;
    double dx = 0;
    double dy = 0;
};

// Device pixels that hold logico logical pixels at escala: the product
// rounded up, ignoring floating-point dust (20 at 1.1 is 22, not 23).
int enDispositivo(int logico, double escala);

// A transparent Imagen holding a picture of size tam (logical) at escala.
Imagen lienzo(const RectPixeles& tam, double escala);

// Fills logical box r with c. Each edge goes to the nearest device-pixel
// boundary, halves upward: how a toolkit's non-antialiased fill of a scaled
// rectangle lands. Clipped to im.
void rellenar(Imagen& im, const Plano& pl, const RectPixeles& r, Color c);

// A bevelled box: borde pixels of luz on top and left, of sombra on bottom
// and right, fondo inside. The two mixed corners are split on the diagonal:
// each run of luz stops one pixel short of the far corner.
void bisel(Imagen& im, const Plano& pl, const RectPixeles& r, int borde, Color luz,
           Color sombra, Color fondo);

// A face of a tile in the square logical box r, showing valor (a value
// outside 0..6 leaves it blank): grey with a bevel of borde, white round
// pips of diametro whose centres sit at the middle of r and paso to either
// side. A pip's box is snapped to whole device pixels keeping its size, so
// all pips of a face match, and a device pixel is white when its centre lies
// strictly inside the circle: a 4 px pip is a round 4x4 at scale 1 (corners
// left grey) and a round 8x8 at scale 2, never a blurred blot.
void caraEn(Imagen& im, const Plano& pl, const RectPixeles& r, int valor, int borde, double paso,
            double diametro);

// One half of a face-up tile, TamCara: grey, a two-pixel light top/left and
// dark bottom/right edge, 0..6 white 4x4 round pips. valor outside 0..6
// throws std::out_of_range.
Imagen cara(int valor, double escala);
// A face-down tile, TamDorso: black inside a two-pixel light top/left and
// grey bottom/right edge.
Imagen dorso(double escala);
// Half of a free slot, TamLibre: mitad 1 is the left half, 2 the right
// (anything else throws std::out_of_range). Green, with a black outline of
// dashes 3 logical pixels long and 3 apart on the outer three sides only,
// each horizontal run starting at the outer corner, so two halves side by
// side read as one open slot and mirror each other.
Imagen libre(int mitad, double escala);

// A rectangle of device pixels to fill with one colour.
struct Relleno {
    RectPixeles caja;  // device pixels
    Color color;
    bool operator==(const Relleno&) const = default;
};

// The keyboard's selection ring around (fuera) or just inside logical box
// caja at escala: a white band blanco logical pixels wide lined with a black
// one, one logical pixel wide, on the far side from caja's edge (outside
// the white when fuera, inside it otherwise). Widths are whole device pixels,
// at least one; box edges are rounded to the nearest device pixel. White and
// black together read on the cloth, on the faces and on the free halves
// alike. The rectangles do not overlap; fill them in any order.
std::vector<Relleno> anillo(const RectPixeles& caja, double escala, int blanco, bool fuera);

// Fills each rectangle, clipped to im.
void rellenar(Imagen& im, const std::vector<Relleno>& rellenos);

}  // namespace quindor::vista::arte
