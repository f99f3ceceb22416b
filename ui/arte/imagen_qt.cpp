#include "ui/arte/imagen_qt.h"

#include <QPainter>

namespace quindor::arte {

namespace {

// A view on im's pixels, valid while im lives and is not changed.
QImage sobre(const vista::Imagen& im, qreal dpr) {
    QImage v(reinterpret_cast<const uchar*>(im.px.data()), im.ancho, im.alto, static_cast<qsizetype>(im.ancho) * 4,
             QImage::Format_ARGB32_Premultiplied);
    v.setDevicePixelRatio(dpr);
    return v;
}

}  // namespace

QImage imagen(const vista::Imagen& im, qreal dpr) {
    QImage copia = sobre(im, dpr).copy();
    copia.setDevicePixelRatio(dpr);
    return copia;
}

QPixmap pixmap(const vista::Imagen& im, qreal dpr) { return QPixmap::fromImage(imagen(im, dpr)); }

void pintar(QPainter& p, QPoint en, const vista::Imagen& im, qreal dpr) {
    if (im.px.empty()) return;
    p.drawImage(en, sobre(im, dpr));
}

}  // namespace quindor::arte
