// COM, OLE Automation and Active Accessibility for the board's screen-reader
// objects, from ole32, oleaut32 and oleacc loaded at run time. quindor.exe
// imports none of the three: they are loaded, and COM is started, only when
// a screen reader first asks the board for its objects (win/accesible_win.h),
// so a player without one never pays for them at start-up.
//
// The three are loaded together on the first call of any function here, once
// for the process, and freed when it ends: oleacc first, then oleaut32, then
// ole32, each before what it uses. Where the system lacks one of them, every
// call fails as stated and nothing is loaded.
#pragma once

#include <windows.h>

#include <oleauto.h>

namespace quindor::win::ole {

// CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); an error when ole32
// cannot be loaded. Balance every success with terminarCom on the same
// thread.
HRESULT iniciarCom();
void terminarCom();

// SysAllocStringLen, SysFreeString, SysStringLen. nuevoBstr gives null when
// out of memory or without oleaut32; liberarBstr takes null.
BSTR nuevoBstr(const OLECHAR* texto, UINT largo);
void liberarBstr(BSTR b);
UINT largoBstr(BSTR b);

// VariantInit: an empty VARIANT, whatever v held (nothing is released).
inline void iniciarVariante(VARIANT* v) { v->vt = VT_EMPTY; }
// VariantClear: releases what v holds and empties it.
HRESULT limpiarVariante(VARIANT* v);

// CreateStdAccessibleObject, LresultFromObject (0 when oleacc is missing:
// the window then leaves WM_GETOBJECT to DefWindowProc),
// AccessibleObjectFromWindow.
HRESULT accesibleEstandar(HWND ventana, LONG objeto, REFIID iid, void** salida);
LRESULT lresultDeObjeto(REFIID iid, WPARAM w, IUnknown* objeto);
HRESULT accesibleDeVentana(HWND ventana, DWORD objeto, REFIID iid, void** salida);

}  // namespace quindor::win::ole
