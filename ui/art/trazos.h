// Drawing pieces the pictures share, and the pixmap every picture is painted
// into. Like the pictures, each piece paints in the painter's logical pixels.
#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>

#include <functional>

class QColor;
class QPainter;

namespace quindor::art {

// A transparent pixmap of logico * dpr device pixels, tagged with dpr, that
// pinta fills in logical coordinates.
QPixmap pixmap(QSize logico, qreal dpr, const std::function<void(QPainter&)>& pinta);

// A bevelled box: borde pixels of luz on top and left, of sombra on bottom
// and right, fondo inside. Whole logical rectangles without antialiasing, so
// every edge is a solid colour at any ratio.
void bisel(QPainter& p, const QRect& r, int borde, const QColor& luz, const QColor& sombra,
           const QColor& fondo);

// A face of a tile in box r (square) on the pixel grid, showing valor (a
// value outside 0..6 leaves it blank). paso is the distance between pip
// centres, which sit at the middle of r and paso to either side.
void caraEn(QPainter& p, const QRect& r, int valor, int borde, qreal paso, qreal diametro);

// A tile seen from the front, drawn with antialiasing for the pictures that
// tilt or scale it: body w x h with its bottom-right corner at the origin,
// a on the upper half, b on the lower.
void fichaSuave(QPainter& p, qreal w, qreal h, int a, int b, qreal trazo);

}  // namespace quindor::art
