// The windows' pictures and the window icon on Qt. Every one is the board
// layer's (vista/trazo), drawn at the screen's device pixel ratio; Qt adds
// only what the layer cannot have: the outline of the logo's word in the
// system's bold serif face.
#pragma once

#include <QIcon>
#include <QString>

#include "vista/imagen.h"
#include "vista/trazo/trazado.h"
#include "vista/ventanas/descripcion.h"

class QPainterPath;

namespace quindor::arte {

// Picture d at escala device pixels per logical pixel; an empty Imagen for
// Dibujo::Ninguno.
vista::Imagen dibujo(vista::ventanas::Dibujo d, double escala);

// The outline of palabra set in the bold serif face the windows use (Times
// New Roman, or its metric-compatible stand-in), from the font's own glyph
// outlines, unhinted: pixels of a large font, y downwards. Empty when the
// face gives no outline.
vista::trazo::Trazado contornoPalabra(const QString& palabra);

// camino as the layer's path: the same points, its lines and cubic curves,
// every subpath closed, as a shape to fill is.
vista::trazo::Trazado trazado(const QPainterPath& camino);

// The window icon at whatever size is asked for, drawn when it is asked for.
QIcon iconoVentana();

}  // namespace quindor::arte
