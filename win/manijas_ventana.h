// Owning wrappers for the handles the main window makes besides those of
// win/manijas.h: pointers and icons made from pixels, the accelerator table,
// a menu not yet given to a window.
#pragma once

#include <windows.h>

#include "win/manijas.h"

namespace quindor::win {

namespace detalle {
struct BorrarIcono {
    // CreateIconIndirect's icons and pointers alike go back through DestroyIcon.
    void operator()(HICON i) const noexcept { DestroyIcon(i); }
};
struct BorrarAceleradores {
    void operator()(HACCEL a) const noexcept { DestroyAcceleratorTable(a); }
};
struct BorrarMenu {
    void operator()(HMENU m) const noexcept { DestroyMenu(m); }
};
}  // namespace detalle

// An icon or a pointer made from pixels (vista::PunteroArrastre is the pointer the
// board layer asks for, not a handle).
using IconoPropio = Manija<HICON, detalle::BorrarIcono>;
using Aceleradores = Manija<HACCEL, detalle::BorrarAceleradores>;
// A menu owned until SetMenu gives it to a window (release() then), which
// destroys it with itself.
using MenuPropio = Manija<HMENU, detalle::BorrarMenu>;

}  // namespace quindor::win
