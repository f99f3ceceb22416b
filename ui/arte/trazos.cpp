#include "ui/arte/trazos.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTransform>

#include <cmath>

#include "ui/arte/colores.h"
#include "vista/arte/pinturas.h"

namespace quindor::art {
QPixmap pixmap(QSize logico, qreal dpr, const std::function<void(QPainter&)>& pinta) {
    QPixmap pm(QSize(static_cast<int>(std::ceil(logico.width() * dpr)),
                     static_cast<int>(std::ceil(logico.height() * dpr))));
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    pinta(p);
    return pm;
}

QImage imagen(const vista::Imagen& im, qreal dpr) {
    // Imagen's pixels are native 32-bit premultiplied ARGB with no row
    // padding: the very layout of Format_ARGB32_Premultiplied.
    const QImage sobre(reinterpret_cast<const uchar*>(im.px.data()), im.ancho, im.alto,
                       static_cast<qsizetype>(im.ancho) * 4, QImage::Format_ARGB32_Premultiplied);
    QImage copia = sobre.copy();
    copia.setDevicePixelRatio(dpr);
    return copia;
}

QPixmap pixmap(const vista::Imagen& im, qreal dpr) { return QPixmap::fromImage(imagen(im, dpr)); }

void caraEn(QPainter& p, const QRect& r, int valor, int borde, qreal paso, qreal diametro) {
    const QTransform d = p.deviceTransform();
    // The device pixels r covers, whole, and the face drawn into them at the
    // painter's scale and place.
    const QRectF dispositivo = d.mapRect(QRectF(r));
    const int x0 = static_cast<int>(std::floor(dispositivo.left()));
    const int y0 = static_cast<int>(std::floor(dispositivo.top()));
    vista::Imagen im(static_cast<int>(std::ceil(dispositivo.right())) - x0 + 1,
                     static_cast<int>(std::ceil(dispositivo.bottom())) - y0 + 1);
    vista::arte::caraEn(im, vista::arte::Plano{d.m11(), d.dx() - x0, d.dy() - y0},
                        vista::arte::Caja{r.x(), r.y(), r.width(), r.height()}, valor, borde, paso,
                        diametro);
    p.save();
    // From here on one unit is one device pixel; the pixels are copied as
    // they are (what the face leaves transparent shows the ground).
    p.setWorldTransform(d.inverted() * p.worldTransform());
    p.drawImage(QPoint(x0, y0), imagen(im, 1));
    p.restore();
}

void fichaSuave(QPainter& p, qreal w, qreal h, int a, int b, qreal trazo) {
    const QRectF cuerpo(-w, -h, w, h);
    QLinearGradient g(cuerpo.topLeft(), cuerpo.bottomRight());
    g.setColorAt(0, QColor(160, 160, 160));
    g.setColorAt(1, QColor(112, 112, 112));
    p.setPen(QPen(colores::Negro, trazo, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(g);
    p.drawRect(cuerpo);
    p.drawLine(QPointF(-w, -h / 2), QPointF(0, -h / 2));
    p.setPen(Qt::NoPen);
    p.setBrush(colores::Blanco);
    const qreal paso = w * 0.27;
    const qreal rp = w * 0.11;
    const int valores[2] = {a, b};
    for (int mitad = 0; mitad < 2; ++mitad) {
        const int v = valores[mitad];
        if (v < 0 || v > 6) continue;
        const QPointF medio(-w / 2, -h + h / 4 + mitad * h / 2);
        for (int l = 0; l < 7; ++l) {
            if (!(vista::arte::Pips[static_cast<std::size_t>(v)] & (1u << l))) continue;
            const auto [col, fila] = vista::arte::Rejilla[static_cast<std::size_t>(l)];
            p.drawEllipse(medio + QPointF((col - 1) * paso, (fila - 1) * paso), rp, rp);
        }
    }
}

}  // namespace quindor::art
