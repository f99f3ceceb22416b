// Message boxes as the board layer describes them (vista/ventanas/cajas.h):
// titled with the main window's caption, the buttons of the kind in the
// game's language, the question or exclamation icon, and the answer of a box
// closed without a button.
#pragma once

#include <windows.h>

#include <string_view>

#include "engine/puertos.h"

namespace quindor::win {

// Modal to dueno (which may be null); returns once the box is closed. A box
// closed without a button answers as the description says (No, Cancelar).
Respuesta mostrarCaja(HWND dueno, std::wstring_view titulo, std::string_view texto, Caja tipo, bool ingles);

}  // namespace quindor::win
