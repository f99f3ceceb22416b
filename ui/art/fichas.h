// The tile pictures of the board and the pointers of a drag. Every function
// paints at the painter's origin in logical pixels, so a picture stays crisp
// at any device pixel ratio and under any scale the caller sets on the
// painter.
#pragma once

#include <QSize>

class QPainter;

namespace quindor::art {

// Logical sizes of the pictures below.
inline constexpr QSize TamCara{20, 20};
inline constexpr QSize TamDorso{40, 20};
inline constexpr QSize TamLibre{20, 20};
inline constexpr QSize TamPuntero{32, 32};  // ficPic, aceptar, rechazar

// One half of a face-up tile: grey, bevelled, with 0..6 round white pips.
void cara(QPainter& p, int valor);
// A face-down tile, 40x20.
void dorso(QPainter& p);
// Half of a free slot on the board: mitad 1 is the left half, 2 the right.
// The dashed outline runs on the outer three sides only, so two halves side
// by side read as one open slot.
void libre(QPainter& p, int mitad);
// Drag pointer: tile a-b standing upright, a on top, transparent around.
// Its middle (16, 16) is the natural hot spot.
void ficPic(QPainter& p, int a, int b);
// Pointer over a place that takes the dragged tile: an arrow onto a tile.
// Hot spot: the arrow's tip, (16, 19).
void aceptar(QPainter& p);
// Pointer over a place that refuses it: a no-entry sign over a tile.
// Hot spot: the middle, (16, 16).
void rechazar(QPainter& p);

}  // namespace quindor::art
