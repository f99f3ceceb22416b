#include "ui/arte/fichas.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "ui/arte/colores.h"
#include "ui/arte/trazos.h"

namespace quindor::art {
namespace {

// Fills path and outlines it in black over a wider white halo, so a pointer
// stays visible on light and dark ground alike.
void contornoDoble(QPainter& p, const QPainterPath& path, const QColor& relleno) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colores::Blanco, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setBrush(relleno);
    p.setPen(QPen(colores::Negro, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

}  // namespace

void ficPic(QPainter& p, int a, int b) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // 15x30 upright, centred; each half a 15 px face with 1 px bevel, whose
    // dark and light edges meet in the middle as the dividing line. An odd
    // side puts the middle pip on a pixel, so 3 px pips sit evenly.
    caraEn(p, QRect(8, 1, 15, 15), a, 1, 4, 3);
    caraEn(p, QRect(8, 16, 15, 15), b, 1, 4, 3);
    p.restore();
}

void aceptar(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // Everything is symmetric about x = 16.5 and runs on half pixels, so
    // the 1 px lines stay sharp at ratio 1.
    // The tile the dragged one will join: a hollow outline with a divider.
    QPainterPath ficha;
    ficha.addRect(QRectF(5.5, 20.5, 22, 10));
    ficha.moveTo(16.5, 20.5);
    ficha.lineTo(16.5, 30.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colores::Blanco, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(ficha);
    p.setPen(QPen(colores::Negro, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(ficha);
    // The arrow, tip just above the tile's top edge.
    QPainterPath flecha;
    flecha.addPolygon(QPolygonF({QPointF(13.5, 1.5), QPointF(19.5, 1.5), QPointF(19.5, 10.5),
                                 QPointF(24.5, 10.5), QPointF(16.5, 18.5), QPointF(8.5, 10.5),
                                 QPointF(13.5, 10.5), QPointF(13.5, 1.5)}));
    contornoDoble(p, flecha, QColor(40, 200, 70));
    p.restore();
}

void rechazar(QPainter& p) {
    p.save();
    // A small tile lying across the sign, on the pixel grid like the board's.
    p.setRenderHint(QPainter::Antialiasing, false);
    caraEn(p, QRect(4, 10, 12, 12), 6, 1, 3, 2);
    caraEn(p, QRect(16, 10, 12, 12), 3, 1, 3, 2);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(16, 16);
    const qreal radio = 12;
    QPainterPath aro;
    aro.addEllipse(QPointF(0, 0), radio, radio);
    const QPointF e(radio * 0.7071, radio * 0.7071);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colores::Blanco, 6, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(aro);
    p.drawLine(-e, e);
    p.setPen(QPen(colores::RojoProhibido, 3.5, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(aro);
    p.drawLine(-e, e);
    p.restore();
}

}  // namespace quindor::art
