// A child window of the board under the name the board layer gives it (an
// arrow "->" is "Mover la línea a la derecha"): its window and client objects
// are the system's own, answering for it, but for the name.
#pragma once

#include <windows.h>

namespace quindor::win::accesible {

struct Contexto;

// From now on hija answers WM_GETOBJECT for its window and client objects
// with the renamed ones, whose name is ctx.nombradas[hija] (read at each
// question); until quitarNombre(hija), or the window's end, which drops hija
// from ctx.nombradas. ctx must outlive that.
void renombrar(HWND hija, Contexto& ctx);
void quitarNombre(HWND hija);

}  // namespace quindor::win::accesible
