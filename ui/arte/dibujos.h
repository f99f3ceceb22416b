// The windows' pictures and the window icon on Qt. Every one is the board
// layer's (vista/arte), drawn at the screen's device pixel ratio.
#pragma once

#include <QIcon>

#include "vista/arte/imagen.h"
#include "vista/ventanas/descripcion.h"

namespace quindor::arte {

// Picture d at escala device pixels per logical pixel; an empty Imagen for
// Dibujo::Ninguno.
vista::Imagen dibujo(vista::ventanas::Dibujo d, double escala);

// The window icon at whatever size is asked for, drawn when it is asked for.
QIcon iconoVentana();

}  // namespace quindor::arte
