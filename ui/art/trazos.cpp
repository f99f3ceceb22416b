#include "ui/art/trazos.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "ui/art/colores.h"

namespace quindor::art {
namespace {

// Pip places on a face, in reading order: top row, centre, bottom row.
enum Lugar { ArribaIzq, ArribaMedio, ArribaDer, Centro, AbajoIzq, AbajoMedio, AbajoDer };

constexpr unsigned bit(Lugar l) { return 1u << l; }

// Which places carry a pip for each value.
constexpr std::array<unsigned, 7> Pips{
    0u,
    bit(Centro),
    bit(ArribaDer) | bit(AbajoIzq),
    bit(ArribaDer) | bit(Centro) | bit(AbajoIzq),
    bit(ArribaIzq) | bit(ArribaDer) | bit(AbajoIzq) | bit(AbajoDer),
    bit(ArribaIzq) | bit(ArribaDer) | bit(Centro) | bit(AbajoIzq) | bit(AbajoDer),
    bit(ArribaIzq) | bit(ArribaMedio) | bit(ArribaDer) | bit(AbajoIzq) | bit(AbajoMedio) |
        bit(AbajoDer),
};

// Column and row (0, 1, 2) of each place.
constexpr std::array<std::pair<int, int>, 7> Rejilla{{
    {0, 0}, {1, 0}, {2, 0}, {1, 1}, {0, 2}, {1, 2}, {2, 2},
}};

// A filled disc whose edge falls on whole device pixels. The disc's box is
// snapped to whole device pixels, keeping its size (so all pips of a face
// match even when the ratio puts some centres on a pixel and some between
// two), then a device pixel is in when its centre lies strictly inside the
// circle. Antialiasing would leave the pip's middle less than white at some
// ratios and blur small pips into grey blots; this keeps a 4 px pip a clean
// round 4x4 at ratio 1 and a round 8x8 at ratio 2. Under rotation or shear
// there is no pixel grid to follow, so a smooth ellipse is drawn instead.
void disco(QPainter& p, QPointF centro, qreal diametro, const QColor& color) {
    const QTransform d = p.deviceTransform();
    const bool recto = d.type() <= QTransform::TxScale && d.m11() > 0 &&
                       qFuzzyCompare(d.m11(), d.m22());
    p.save();
    p.setPen(Qt::NoPen);
    if (!recto) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setBrush(color);
        p.drawEllipse(centro, diametro / 2, diametro / 2);
        p.restore();
        return;
    }
    const qreal lado = std::max<qreal>(1, std::round(diametro * d.m11()));
    const QPointF esquina = d.map(centro) - QPointF(lado / 2, lado / 2);
    const QPointF c(std::floor(esquina.x() + 0.5) + lado / 2,
                    std::floor(esquina.y() + 0.5) + lado / 2);
    const qreal r = lado / 2;
    // From here on one unit is one device pixel.
    p.setWorldTransform(d.inverted() * p.worldTransform());
    p.setRenderHint(QPainter::Antialiasing, false);
    const int y0 = static_cast<int>(std::floor(c.y() - r));
    const int y1 = static_cast<int>(std::ceil(c.y() + r));
    for (int y = y0; y <= y1; ++y) {
        const qreal dy = y + 0.5 - c.y();
        const qreal h2 = r * r - dy * dy;
        if (h2 <= 0) continue;
        const qreal h = std::sqrt(h2);
        const int x0 = static_cast<int>(std::floor(c.x() - h - 0.5)) + 1;
        const int x1 = static_cast<int>(std::ceil(c.x() + h - 0.5)) - 1;
        if (x1 >= x0) p.fillRect(QRect(x0, y, x1 - x0 + 1, 1), color);
    }
    p.restore();
}

}  // namespace

QPixmap pixmap(QSize logico, qreal dpr, const std::function<void(QPainter&)>& pinta) {
    QPixmap pm(QSize(static_cast<int>(std::ceil(logico.width() * dpr)),
                     static_cast<int>(std::ceil(logico.height() * dpr))));
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    pinta(p);
    return pm;
}

// The two mixed corners are split on the diagonal: each run of luz stops one
// pixel short of the far corner.
void bisel(QPainter& p, const QRect& r, int borde, const QColor& luz, const QColor& sombra,
           const QColor& fondo) {
    p.fillRect(r, sombra);
    for (int k = 0; k < borde; ++k) {
        p.fillRect(QRect(r.left() + k, r.top() + k, r.width() - 1 - 2 * k, 1), luz);
        p.fillRect(QRect(r.left() + k, r.top() + k, 1, r.height() - 1 - 2 * k), luz);
    }
    p.fillRect(r.adjusted(borde, borde, -borde, -borde), fondo);
}

void caraEn(QPainter& p, const QRect& r, int valor, int borde, qreal paso, qreal diametro) {
    bisel(p, r, borde, colores::GrisClaro, colores::Negro, colores::Gris);
    if (valor < 0 || valor > 6) return;
    const QPointF medio = QRectF(r).center();
    for (int l = 0; l < 7; ++l) {
        if (!(Pips[static_cast<std::size_t>(valor)] & (1u << l))) continue;
        const auto [col, fila] = Rejilla[static_cast<std::size_t>(l)];
        disco(p, medio + QPointF((col - 1) * paso, (fila - 1) * paso), diametro, colores::Blanco);
    }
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
            if (!(Pips[static_cast<std::size_t>(v)] & (1u << l))) continue;
            const auto [col, fila] = Rejilla[static_cast<std::size_t>(l)];
            p.drawEllipse(medio + QPointF((col - 1) * paso, (fila - 1) * paso), rp, rp);
        }
    }
}

}  // namespace quindor::art
