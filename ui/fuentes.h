// The named font families, sized in pixels: the whole layout is in pixels, so
// a point size is converted at 96 dpi (9 pt = 12 px) whatever the screen says.
#pragma once

#include <QFont>
#include <QString>

#include "vista/ventanas/descripcion.h"

namespace quindor {

namespace fuentes {

QFont arial(double puntos, bool negrita = false);
QFont times(double puntos, bool negrita = false);
QFont msSans(double puntos, bool negrita = false);
// The face a window's description names, at its size.
QFont de(const vista::ventanas::Letra& letra);

}  // namespace fuentes

}  // namespace quindor
