// The board's pictures drawn as pixels, toolkit-neutral: the seven pip faces,
// the face-down tile, the two free-slot halves and the keyboard's selection
// rings. Every front-end copies these pixels to the screen and draws none of
// its own, so all of them show the same board.
//
// Pictures are laid out in logical pixels and drawn at a scale (device pixels
// per logical pixel: 1, 1.25, 1.5, 2 ...). Every edge falls on a whole device
// pixel and every pixel is either untouched (transparent) or one opaque
// colour: nothing is antialiased, so a picture stays crisp at any scale.
// They are nitido.h's shapes, their edges Bordes::Cercanos.
#pragma once

#include <vector>

#include "vista/arte/colores.h"
#include "vista/arte/imagen.h"
#include "vista/arte/nitido.h"
#include "vista/geometria.h"

namespace quindor::vista::arte {

// A rectangle of pixels: logical ones where a picture is laid out, device
// ones where a ring is filled (each use says which).
using RectPixeles = Rect;

// Logical sizes of the board's pictures.
inline constexpr RectPixeles TamCara{0, 0, 20, 20};
inline constexpr RectPixeles TamDorso{0, 0, 40, 20};
inline constexpr RectPixeles TamLibre{0, 0, 20, 20};

// Device pixels that hold logico logical pixels at escala: the product
// rounded up, ignoring floating-point dust (20 at 1.1 is 22, not 23).
int enDispositivo(int logico, double escala);

// A transparent Imagen holding a picture of size tam (logical) at escala.
Imagen imagenVacia(const RectPixeles& tam, double escala);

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
