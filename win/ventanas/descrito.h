// A dialog's words for a screen reader: its client object as the system
// makes it, whose description (IAccessible::get_accDescription of the object
// itself) is the window's words (vista::ventanas::descripcion), which a
// screen reader reads as the dialog takes the focus.
#pragma once

#include <windows.h>

#include <string>

namespace quindor::win {

// The answer to WM_GETOBJECT for a window described by descripcion: its
// client object so described, as an LRESULT; 0 for any other object asked
// for, an empty description, or without oleacc (the window then leaves the
// message to the system). COM must be started on the window's thread.
LRESULT objetoDescrito(HWND hwnd, WPARAM w, LPARAM l, const std::wstring& descripcion);

}  // namespace quindor::win
