// A window description's font as a QFont: the faces the board layer names
// for its role on Linux, sized in pixels. The whole layout is in pixels, so a
// point size is converted at 96 dpi (9 pt = 12 px) whatever the screen says.
#pragma once

#include <QFont>

#include "vista/ventanas/descripcion.h"

namespace quindor {

namespace fuentes {

QFont de(const vista::ventanas::Letra& letra);

}  // namespace fuentes

}  // namespace quindor
