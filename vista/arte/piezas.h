// The smooth tile the antialiased pictures share, that tilts and scales (the
// sharp one on the pixel grid is nitido.h's caraEn).
#pragma once

#include "vista/arte/lienzo.h"
#include "vista/arte/pintura.h"

namespace quindor::vista::arte {

// A tile seen from the front, antialiased, for the pictures that tilt or
// scale it: body w x h with its bottom-right corner at the origin, a on the
// upper half, b on the lower, a black outline of width trazo.
void fichaSuave(Lienzo& l, double w, double h, int a, int b, double trazo);

}  // namespace quindor::vista::arte
