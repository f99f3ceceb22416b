#pragma once

#include <cstdint>

#include "vista/arte/imagen.h"
#include "vista/frente.h"

namespace quindor::vista {

// What the pointer shows over the board: the drag's icon while there is one;
// otherwise the hourglass while the computer is to move; otherwise the
// window's own arrow.
enum class FormaCursor : std::uint8_t { Flecha, Espera, Propia };

struct Cursor {
    FormaCursor forma = FormaCursor::Flecha;
    // For FormaCursor::Propia, which picture: one key per picture, whatever
    // the scale, so that a front-end may keep the native pointer it made of
    // it (until the scale changes). 0 otherwise.
    int clave = 0;
    // The hot spot, in logical pixels.
    Punto punta;
    bool operator==(const Cursor&) const = default;
};

// An icon of a tile outside the set (PunteroArrastre::ficha not in 1..28) shows the
// window's arrow.
Cursor cursorDe(const PunteroArrastre& icono, bool espera);

// The picture of a FormaCursor::Propia at the device's scale; empty for the
// others, which are the system's own.
Imagen imagenDe(const Cursor& cursor, double escala);

}  // namespace quindor::vista
