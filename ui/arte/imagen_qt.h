// The board layer's pixels on Qt: the one bridge every picture crosses. A
// vista::Imagen is premultiplied 0xAARRGGBB with no row padding, the very
// layout of QImage::Format_ARGB32_Premultiplied, so its pixels go to the
// screen as they are, never converted nor scaled.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QPoint>

#include "vista/arte/imagen.h"

class QPainter;

namespace quindor::arte {

// A copy of im's pixels, tagged with dpr: the device pixels per logical
// pixel im was drawn at.
QImage imagen(const vista::Imagen& im, qreal dpr);
QPixmap pixmap(const vista::Imagen& im, qreal dpr);

// Draws im, drawn at dpr, with its top-left corner at the logical point en,
// straight from its pixels.
void pintar(QPainter& p, QPoint en, const vista::Imagen& im, qreal dpr);

}  // namespace quindor::arte
