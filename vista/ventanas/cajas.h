// The message boxes described once: the caption is the main window's, the
// buttons speak the game's language, and a box closed without a button
// (Escape, the close box) answers as its cancelling button would.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/puertos.h"

namespace quindor::vista::ventanas {

enum class IconoCaja : std::uint8_t { Pregunta, Exclamacion };

struct BotonCaja {
    Respuesta respuesta;
    std::string texto;
};

struct DescripcionCaja {
    std::string titulo;
    std::string texto;
    IconoCaja icono = IconoCaja::Exclamacion;
    std::vector<BotonCaja> botones;  // in the order they stand, left to right
    int predeterminado = 0;           // the button Enter presses
    Respuesta alCerrar = Respuesta::Cancelar;
};

DescripcionCaja caja(std::string_view titulo, std::string_view texto, Caja tipo, bool ingles);

// The caption of the native button that answers r, in the game's language,
// for a toolkit whose own boxes only need their buttons renamed.
std::string_view rotulo(Respuesta r, bool ingles);

}  // namespace quindor::vista::ventanas
