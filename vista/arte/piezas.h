// Drawing pieces the pictures share: the bevelled box and the tile face on
// the pixel grid, and the smooth tile that tilts and scales.
#pragma once

#include "vista/arte/lienzo.h"
#include "vista/arte/pintura.h"

namespace quindor::vista::arte {

// A bevelled box on the pixel grid: borde pixels of luz on top and left, of
// sombra on bottom and right, fondo inside. Each run of luz stops one pixel
// short of the far corner, so the mixed corners split on the diagonal.
// Precondition: l.transformacion().recta().
void bisel(Lienzo& l, int x, int y, int w, int h, int borde, Color luz, Color sombra, Color fondo);

// A tile face in the square box (x, y, lado) showing valor (outside 0..6 it
// stays blank): grey, bevelled in light grey and black, with white round pips
// paso apart around its middle. Each pip is snapped to whole device pixels,
// keeping its size, and a pixel is in when its centre is strictly inside the
// circle: a 3 px pip is a clean round 3x3 at scale 1, never a grey blot.
// Precondition: l.transformacion().recta().
void caraEn(Lienzo& l, int x, int y, int lado, int valor, int borde, double paso, double diametro);

// A tile seen from the front, antialiased, for the pictures that tilt or
// scale it: body w x h with its bottom-right corner at the origin, a on the
// upper half, b on the lower, a black outline of width trazo.
void fichaSuave(Lienzo& l, double w, double h, int a, int b, double trazo);

}  // namespace quindor::vista::arte
