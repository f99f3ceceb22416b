// Pointers and icons from vista pixels: the drag pointers of the board and
// the window icon, made at the window's DPI with their hot spots scaled.
#pragma once

#include <windows.h>

#include "vista/arte/iconos.h"
#include "vista/arte/imagen.h"
#include "win/manijas_ventana.h"

namespace quindor::win {

// A colour pointer (or icon, when punta is empty) holding imagen's pixels
// with their alpha; a null handle when the system refuses it.
IconoPropio crearPuntero(const vista::Imagen& imagen, vista::arte::Punta punta);
IconoPropio crearIcono(const vista::Imagen& imagen);

}  // namespace quindor::win
