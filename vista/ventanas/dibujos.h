// Which of the layer's pictures each Dibujo of a window's description
// means, for every front-end.
#pragma once

#include "vista/arte/imagen.h"
#include "vista/ventanas/descripcion.h"

namespace quindor::vista::ventanas {

// Picture d at escala device pixels per logical pixel; an empty Imagen for
// Dibujo::Ninguno.
Imagen dibujo(Dibujo d, double escala);

}  // namespace quindor::vista::ventanas
