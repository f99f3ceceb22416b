// The logo's word as an outline, the same on every system.
#pragma once

#include "vista/arte/trazado.h"

namespace quindor::vista::arte {

// "Quindor" (PalabraLogo) in a bold serif, in pixels of a 256-pixel em with
// the baseline at y = 0; logo() fits it to its box.
Trazado palabraLogo();

}  // namespace quindor::vista::arte
