// Drawing pieces the pictures share, the pixmap every picture is painted
// into, and the bridge from the board layer's pixels (vista::Imagen) to Qt.
// Like the pictures, each piece paints in the painter's logical pixels.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>

#include <functional>

#include "vista/imagen.h"

class QPainter;

namespace quindor::art {

// A transparent pixmap of logico * dpr device pixels, tagged with dpr, that
// pinta fills in logical coordinates.
QPixmap pixmap(QSize logico, qreal dpr, const std::function<void(QPainter&)>& pinta);

// The board layer's pixels as a Qt image (a copy, Format_ARGB32_Premultiplied)
// or pixmap, tagged with dpr: the scale im was drawn at.
QImage imagen(const vista::Imagen& im, qreal dpr);
QPixmap pixmap(const vista::Imagen& im, qreal dpr);

// A face of a tile in box r (square) on the pixel grid, showing valor (a
// value outside 0..6 leaves it blank), as vista::arte::caraEn draws it: paso
// is the distance between pip centres, which sit at the middle of r and paso
// to either side. The painter may scale and translate, never turn or shear:
// the face follows the device pixel grid.
void caraEn(QPainter& p, const QRect& r, int valor, int borde, qreal paso, qreal diametro);

// A tile seen from the front, drawn with antialiasing for the pictures that
// tilt or scale it: body w x h with its bottom-right corner at the origin,
// a on the upper half, b on the lower.
void fichaSuave(QPainter& p, qreal w, qreal h, int a, int b, qreal trazo);

}  // namespace quindor::art
