// A described control (vista/ventanas/descripcion.h) as a Win32 child window:
// its window class and styles, its text and its colour. The dialogs and the
// main window make their controls from these, so one kind of control is the
// same window in every one of them. Where a control goes, its font, its
// tab stop and its group are the window's: they depend on the other
// controls and on the DPI.
#pragma once

#include <windows.h>

#include <string>

#include "vista/ventanas/descripcion.h"

namespace quindor::win {

constexpr COLORREF ref(vista::Color c) { return RGB(c.r, c.g, c.b); }

// A push button or an option button: what the keyboard can reach.
bool enfocable(const vista::ventanas::Control& c);

// The control's text as a window holds it: UTF-16, "\r\n" line breaks.
std::wstring textoNativo(const vista::ventanas::Control& c);

// Makes control c as a child of padre with the given id, at lugar (device
// pixels in padre; at no place yet without one), with its class's styles,
// extra and WS_VISIBLE as the description says; an option button comes
// selected when it is. Null for a picture or a panel, which are no window
// (the window paints them), or when the system refuses.
HWND crearControl(HWND padre, const vista::ventanas::Control& c, int id, DWORD extra = 0,
                  const RECT* lugar = nullptr);

}  // namespace quindor::win
