// Modal message boxes in the game's three kinds.
#pragma once

#include <QString>

#include "game/puertos.h"

class QWidget;

quindor::Respuesta mostrarCaja(QWidget* padre, const QString& titulo, const QString& texto,
                               quindor::Caja tipo);
