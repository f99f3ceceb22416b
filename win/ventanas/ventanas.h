// The secondary windows that only show something: the computer's notice, the
// result of a game, the score sheet and About. Each is its description
// (vista/ventanas/ventanas.h) shown as a modal dialog over dueno, and built
// afresh at each showing, so it speaks the language of the moment; the call
// returns once it is closed. OK, Enter, Escape and the close box close them.
#pragma once

#include <windows.h>

#include <string_view>

#include "win/ventanas/dibujos.h"

namespace quindor {
struct HojaPuntaje;
}

namespace quindor::win {

// titulo is the main window's current caption; ingles picks the buttons'
// language.
void mostrarAviso(HWND dueno, std::string_view texto, std::wstring_view titulo, bool ingles,
                  const Dibujos& dibujos);
// marcador is the final score, the player's total first ("151 - 87").
void mostrarResultado(HWND dueno, bool gano, std::string_view marcador, std::wstring_view titulo, bool ingles,
                      const Dibujos& dibujos);
void mostrarHoja(HWND dueno, const HojaPuntaje& hoja, bool ingles);
// Centred on the screen of the window that opened it.
void mostrarAcerca(HWND dueno, bool ingles, const Dibujos& dibujos);

}  // namespace quindor::win
