// Form1 described once: the caption, the client area, and the native
// controls over the board picture (the two panels, Frame1 with the draw/pass
// button and Frame2 with the totals' names and figures, and the scroll
// arrows) as the game's state has them now. A
// front-end builds the controls from the first description and, at every
// refresh, copies each control's text, visibility and accessible name from
// a fresh one.
#pragma once

#include <string_view>

#include "vista/ventanas/descripcion.h"

namespace quindor {
class Juego;
}

namespace quindor::vista::ventanas {

Ventana principal(const Juego& juego);
// Its caption in the game's language, for a window not yet on a game.
std::string_view titulo(bool ingles);
// The question the exit asks (the menu, Ctrl+S, the close box), in a Yes/No
// message box with the main window's caption.
std::string_view preguntaSalir(bool ingles);

}  // namespace quindor::vista::ventanas
