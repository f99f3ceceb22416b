// Message boxes in the game's three kinds: titled with the main window's
// caption, with the game's buttons in its language ("Sí"/"No",
// "Aceptar"/"Cancelar", "Aceptar"; "Yes"/"No", "OK"/"Cancel", "OK") and the
// question or exclamation icon.
#pragma once

#include <windows.h>

#include <string_view>

#include "engine/puertos.h"

namespace quindor::win {

// Modal to dueno (which may be null); returns once the box is closed. A box
// closed without choosing answers No or Cancelar, as its kind allows.
Respuesta mostrarCaja(HWND dueno, std::wstring_view titulo, std::string_view texto, Caja tipo, bool ingles);

}  // namespace quindor::win
