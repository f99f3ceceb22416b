// The signs of the message boxes where a front-end draws them itself (the
// page): a question's blue disc with a white "?", a warning's amber rounded
// square with a white "!". Qt and Win32 show the system's own. Drawn at
// escala device pixels per logical pixel: ceil(32 * escala) pixels square,
// transparent around the figure.
#pragma once

#include "vista/arte/imagen.h"
#include "vista/ventanas/cajas.h"

namespace quindor::vista::arte {

// Logical size of a sign.
inline constexpr int TamSigno = 32;

Imagen signo(ventanas::IconoCaja icono, double escala);

}  // namespace quindor::vista::arte
