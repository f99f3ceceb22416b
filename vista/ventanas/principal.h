// Form1 described once: the caption, the client area, and the native
// controls over the board picture (the draw/pass button, the scroll arrows,
// the totals' names and figures) as the game's state has them now. A
// front-end builds the controls from the first description and, at every
// refresh, copies each control's text, visibility and accessible name from
// a fresh one.
#pragma once

#include "vista/ventanas/descripcion.h"

namespace quindor {
class Juego;
}

namespace quindor::vista::ventanas {

Ventana principal(const Juego& juego);

}  // namespace quindor::vista::ventanas
