// Modal message boxes in the game's three kinds, their buttons in the
// game's language.
#pragma once

#include <QString>

#include "engine/puertos.h"

class QWidget;

namespace quindor {

Respuesta mostrarCaja(QWidget* padre, const QString& titulo, const QString& texto,
                               Caja tipo, bool ingles);

}  // namespace quindor
