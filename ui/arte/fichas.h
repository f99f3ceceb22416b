// The pointers of a drag, and the logical sizes of the board's pictures.
// The board's pictures themselves (faces, face-down tile, free halves) are
// pixels drawn by the board layer, vista/arte/pinturas.h; art::Stock turns
// them into pixmaps. Every function here paints at the painter's origin in
// logical pixels, so a pointer stays crisp at any device pixel ratio.
#pragma once

#include <QSize>

#include "vista/arte/pinturas.h"

class QPainter;

namespace quindor::art {

// Logical sizes of the pictures below.
inline constexpr QSize TamCara{vista::arte::TamCara.ancho, vista::arte::TamCara.alto};
inline constexpr QSize TamDorso{vista::arte::TamDorso.ancho, vista::arte::TamDorso.alto};
inline constexpr QSize TamLibre{vista::arte::TamLibre.ancho, vista::arte::TamLibre.alto};
inline constexpr QSize TamPuntero{32, 32};  // ficPic, aceptar, rechazar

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
