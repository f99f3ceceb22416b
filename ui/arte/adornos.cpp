#include "ui/arte/adornos.h"

#include <QFont>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <array>
#include <utility>

#include "ui/arte/colores.h"
#include "ui/arte/trazos.h"

namespace quindor::art {
namespace {

// Paints the window icon at whatever size and ratio is asked for, when it is
// asked for: nothing is drawn ahead of need.
class MotorIcono : public QIconEngine {
public:
    void paint(QPainter* p, const QRect& r, QIcon::Mode, QIcon::State) override {
        p->save();
        p->translate(r.topLeft());
        p->scale(r.width() / 32.0, r.height() / 32.0);
        icono(*p);
        p->restore();
    }
    QPixmap pixmap(const QSize& tam, QIcon::Mode, QIcon::State) override {
        return art::pixmap(tam, 1, [tam](QPainter& p) {
            p.scale(tam.width() / 32.0, tam.height() / 32.0);
            icono(p);
        });
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    }
    // QIcon owns its engine and copies it through clone().
    QIconEngine* clone() const override { return new MotorIcono(*this); }
};

}  // namespace

void icono(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // Tiles stand on the ground and fall to the right, each pivoting on its
    // bottom-right corner, its top leaning on the next one; the rightmost
    // still stands. Each leaning top tucks a little behind its neighbour, as
    // if the row ran slightly away from the eye: that keeps the tiles large
    // enough to read at 16 px.
    constexpr qreal w = 9;
    constexpr qreal h = 20;
    constexpr qreal apoyo = 0.5 * w;  // how far a top tucks behind the next tile
    constexpr std::array<qreal, 3> grados{55, 28, 0};
    const std::array<std::pair<int, int>, 3> valores{{{1, 3}, {2, 5}, {4, 6}}};
    const std::size_t n = grados.size();
    auto giro = [](qreal g) { return QTransform().rotate(g); };
    std::array<qreal, 3> x{};  // pivot of each tile on the ground line y = 0
    for (std::size_t i = n - 1; i-- > 0;) {
        // The line the leaning top rests on: the next tile's left side,
        // moved apoyo into the tile.
        const QTransform tn = giro(grados[i + 1]);
        const QPointF base = QPointF(x[i + 1], 0) + tn.map(QPointF(-w + apoyo, 0));
        const QPointF arriba = tn.map(QPointF(0, -1));
        const QPointF tope = giro(grados[i]).map(QPointF(0, -h));
        const qreal s = (tope.y() - base.y()) / arriba.y();
        x[i] = base.x() + s * arriba.x() - tope.x();
    }
    // Fit the whole row in the box, 1 px from its edges.
    QRectF caja;
    for (std::size_t i = 0; i < n; ++i) {
        QTransform t = giro(grados[i]) * QTransform::fromTranslate(x[i], 0);
        caja |= t.mapRect(QRectF(-w, -h, w, h));
    }
    const qreal k = 30 / std::max(caja.width(), caja.height());
    p.translate(16, 16);
    p.scale(k, k);
    p.translate(-caja.center());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QRectF(caja.left() - 1, -1.5, caja.width() + 2, 3));
    for (std::size_t i = 0; i < n; ++i) {
        p.save();
        p.translate(x[i], 0);
        p.rotate(grados[i]);
        fichaSuave(p, w, h, valores[i].first, valores[i].second, 1.4);
        p.restore();
    }
    p.restore();
}

QIcon iconoVentana() { return QIcon(new MotorIcono); }  // QIcon takes ownership

void burbuja(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF cuerpo(1, 1, 143, 38);
    QPainterPath forma;
    forma.addRoundedRect(cuerpo, 11, 11);
    QPainterPath cola;
    cola.moveTo(20, 37);
    cola.quadTo(20, 44, 8, 50);
    cola.quadTo(28, 47, 36, 37);
    cola.closeSubpath();
    forma = forma.united(cola);
    p.setPen(QPen(colores::Negro, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colores::Blanco);
    p.drawPath(forma);
    p.restore();
}

void computadora(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor caja(222, 216, 196);
    const QColor linea(60, 56, 48);
    p.setPen(QPen(linea, 1));
    // System unit lying under the monitor.
    p.setBrush(caja);
    p.drawRoundedRect(QRectF(2.5, 20.5, 27, 7), 1.5, 1.5);
    p.fillRect(QRectF(15, 23, 10, 1.5), linea);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 220, 60));
    p.drawEllipse(QPointF(6.5, 24), 1.1, 1.1);
    // Monitor: the neck, then the case and the screen with a soft glare.
    p.setPen(QPen(linea, 1));
    p.setBrush(caja.darker(115));
    p.drawRect(QRectF(12.5, 17.5, 7, 3));
    p.setBrush(caja);
    p.drawRoundedRect(QRectF(4.5, 0.5, 23, 18), 2, 2);
    QLinearGradient g(QPointF(8, 3), QPointF(24, 16));
    g.setColorAt(0, QColor(70, 120, 220));
    g.setColorAt(1, QColor(16, 36, 110));
    p.setBrush(g);
    p.drawRect(QRectF(7.5, 3.5, 17, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawPolygon(QPolygonF({QPointF(8, 4), QPointF(16, 4), QPointF(8, 11)}));
    // Keyboard in front.
    p.setPen(QPen(linea, 1));
    p.setBrush(caja);
    p.drawPolygon(QPolygonF({QPointF(5.5, 28.5), QPointF(26.5, 28.5), QPointF(28.5, 31.5),
                             QPointF(3.5, 31.5)}));
    p.setPen(QPen(linea.lighter(180), 0.8));
    p.drawLine(QPointF(6.5, 30), QPointF(25.5, 30));
    p.restore();
}

void carita(QPainter& p, bool sonrie) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QRadialGradient g(QPointF(12, 10), 20);
    g.setColorAt(0, QColor(255, 246, 150));
    g.setColorAt(0.6, QColor(255, 214, 0));
    g.setColorAt(1, QColor(230, 160, 0));
    p.setPen(QPen(QColor(110, 70, 0), 1.2));
    p.setBrush(g);
    p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 24, 0));
    p.drawEllipse(QPointF(11, 12), 2, 3);
    p.drawEllipse(QPointF(21, 12), 2, 3);
    QPainterPath boca;
    if (sonrie) {
        boca.moveTo(9, 19);
        boca.cubicTo(11, 26, 21, 26, 23, 19);
    } else {
        boca.moveTo(9.5, 25);
        boca.cubicTo(12, 19, 20, 19, 22.5, 25);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 24, 0), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(boca);
    p.restore();
}

void logo(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The motif: a small tile leaning on the first letter.
    p.save();
    p.translate(14, 28);
    p.rotate(-8);
    fichaSuave(p, 10, 20, 5, 0, 1.2);
    p.restore();
    // The word is built as a path and fitted to its box, so whatever serif
    // face the system offers, the logo keeps its size and place.
    QFont fuente;
    fuente.setFamily(QStringLiteral("Serif"));
    fuente.setStyleHint(QFont::Serif);
    fuente.setBold(true);
    fuente.setPixelSize(40);
    QPainterPath texto;
    texto.addText(QPointF(0, 0), fuente, QStringLiteral("Quindor"));
    const QRectF caja(17, 3, 81, 25);
    const QRectF bb = texto.boundingRect();
    if (!bb.isEmpty()) {
        const qreal k = std::min(caja.width() / bb.width(), caja.height() / bb.height());
        QTransform t;
        t.translate(caja.left() + (caja.width() - bb.width() * k) / 2,
                    caja.top() + (caja.height() - bb.height() * k) / 2);
        t.scale(k, k);
        t.translate(-bb.left(), -bb.top());
        texto = t.map(texto);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawPath(texto.translated(1, 1));
        QLinearGradient g(QPointF(0, caja.top()), QPointF(0, caja.bottom()));
        g.setColorAt(0, QColor(40, 170, 70));
        g.setColorAt(1, QColor(0, 90, 30));
        p.setBrush(g);
        p.setPen(QPen(QColor(0, 40, 10), 0.8));
        p.drawPath(texto);
    }
    p.restore();
}

}  // namespace quindor::art
