// Modal message boxes in the game's three kinds, their buttons in the
// game's language.
#pragma once

#include <QString>

#include "game/puertos.h"

class QWidget;

quindor::Respuesta mostrarCaja(QWidget* padre, const QString& titulo, const QString& texto,
                               quindor::Caja tipo, bool ingles);
