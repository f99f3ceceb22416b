#include "ui/art/pintura.h"

#include <QFont>
#include <QLinearGradient>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <utility>

namespace art {
namespace {

const QColor Gris(128, 128, 128);
const QColor Luz(192, 192, 192);
const QColor Negro(0, 0, 0);
const QColor Blanco(255, 255, 255);
const QColor Verde(0, 184, 32);
const QColor Rojo(214, 24, 24);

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

// A bevelled box: borde pixels of luz on top and left, of sombra on bottom
// and right, meeting on the diagonal at the two mixed corners. Whole logical
// rectangles without antialiasing, so every edge is a solid colour at any
// ratio.
void bisel(QPainter& p, const QRect& r, int borde, const QColor& luz, const QColor& sombra,
           const QColor& fondo) {
    p.fillRect(r, sombra);
    for (int k = 0; k < borde; ++k) {
        p.fillRect(QRect(r.left() + k, r.top() + k, r.width() - 1 - 2 * k, 1), luz);
        p.fillRect(QRect(r.left() + k, r.top() + k, 1, r.height() - 1 - 2 * k), luz);
    }
    p.fillRect(r.adjusted(borde, borde, -borde, -borde), fondo);
}

// A face of a tile in box r (square). paso is the distance between pip
// centres, which sit at the middle of r and paso to either side.
void caraEn(QPainter& p, const QRect& r, int valor, int borde, qreal paso, qreal diametro) {
    bisel(p, r, borde, Luz, Negro, Gris);
    if (valor < 0 || valor > 6) return;
    const QPointF medio = QRectF(r).center();
    for (int l = 0; l < 7; ++l) {
        if (!(Pips[static_cast<std::size_t>(valor)] & (1u << l))) continue;
        const auto [col, fila] = Rejilla[static_cast<std::size_t>(l)];
        disco(p, medio + QPointF((col - 1) * paso, (fila - 1) * paso), diametro, Blanco);
    }
}

// A dashed run of 1 px along one side, from inicio in steps of paso: dashes
// of 3, gaps of 3, starting with a dash.
void guiones(QPainter& p, QPoint inicio, QPoint paso, int largo) {
    for (int i = 0; i < largo; ++i)
        if ((i / 3) % 2 == 0) p.fillRect(QRect(inicio + paso * i, QSize(1, 1)), Negro);
}

// A tile seen from the front, drawn with antialiasing for the pictures that
// tilt or scale it: body w x h with its bottom-right corner at the origin,
// a on the upper half, b on the lower.
void fichaSuave(QPainter& p, qreal w, qreal h, int a, int b, qreal trazo) {
    const QRectF cuerpo(-w, -h, w, h);
    QLinearGradient g(cuerpo.topLeft(), cuerpo.bottomRight());
    g.setColorAt(0, QColor(160, 160, 160));
    g.setColorAt(1, QColor(112, 112, 112));
    p.setPen(QPen(Negro, trazo, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(g);
    p.drawRect(cuerpo);
    p.drawLine(QPointF(-w, -h / 2), QPointF(0, -h / 2));
    p.setPen(Qt::NoPen);
    p.setBrush(Blanco);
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

// Fills path and outlines it in black over a wider white halo, so a pointer
// stays visible on light and dark ground alike.
void contornoDoble(QPainter& p, const QPainterPath& path, const QColor& relleno) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Blanco, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setBrush(relleno);
    p.setPen(QPen(Negro, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

std::pair<int, int> fichaDeIndice(int indice) {
    for (int a = 0; a <= 6; ++a)
        for (int b = a; b <= 6; ++b)
            if (indiceCanonico(a, b) == indice) return {a, b};
    return {-1, -1};
}

}  // namespace

void cara(QPainter& p, int valor) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    caraEn(p, QRect(QPoint(0, 0), TamCara), valor, 2, 5, 4);
    p.restore();
}

void dorso(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    bisel(p, QRect(QPoint(0, 0), TamDorso), 2, Luz, Gris, Negro);
    p.restore();
}

void libre(QPainter& p, int mitad) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const int w = TamLibre.width();
    const int h = TamLibre.height();
    p.fillRect(QRect(0, 0, w, h), Verde);
    // Horizontal runs start at the outer corner so the two halves mirror.
    if (mitad == 2) {
        guiones(p, QPoint(w - 1, 0), QPoint(-1, 0), w);
        guiones(p, QPoint(w - 1, h - 1), QPoint(-1, 0), w);
        guiones(p, QPoint(w - 1, 0), QPoint(0, 1), h);
    } else {
        guiones(p, QPoint(0, 0), QPoint(1, 0), w);
        guiones(p, QPoint(0, h - 1), QPoint(1, 0), w);
        guiones(p, QPoint(0, 0), QPoint(0, 1), h);
    }
    p.restore();
}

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
    p.setPen(QPen(Blanco, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(ficha);
    p.setPen(QPen(Negro, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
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
    p.setPen(QPen(Blanco, 6, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(aro);
    p.drawLine(-e, e);
    p.setPen(QPen(Rojo, 3.5, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(aro);
    p.drawLine(-e, e);
    p.restore();
}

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
    p.setPen(QPen(Negro, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(forma);
    p.restore();
}

QRect burbujaTexto() { return QRect(8, 4, 129, 32); }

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

QPixmap pixmap(QSize logico, qreal dpr, const std::function<void(QPainter&)>& pinta) {
    QPixmap pm(QSize(static_cast<int>(std::ceil(logico.width() * dpr)),
                     static_cast<int>(std::ceil(logico.height() * dpr))));
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    pinta(p);
    return pm;
}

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

QIcon iconoVentana() { return QIcon(new MotorIcono); }  // QIcon takes ownership

const QPixmap& Stock::cara(int valor, qreal dpr) {
    QPixmap& pm = juegos_[dpr].caras.at(static_cast<std::size_t>(valor));
    if (pm.isNull()) pm = pixmap(TamCara, dpr, [valor](QPainter& p) { art::cara(p, valor); });
    return pm;
}

const QPixmap& Stock::dorso(qreal dpr) {
    QPixmap& pm = juegos_[dpr].dorso;
    if (pm.isNull()) pm = pixmap(TamDorso, dpr, [](QPainter& p) { art::dorso(p); });
    return pm;
}

const QPixmap& Stock::libre(int mitad, qreal dpr) {
    QPixmap& pm = juegos_[dpr].libres.at(static_cast<std::size_t>(mitad - 1));
    if (pm.isNull()) pm = pixmap(TamLibre, dpr, [mitad](QPainter& p) { art::libre(p, mitad); });
    return pm;
}

const QPixmap& Stock::ficPic(int indice, qreal dpr) {
    QPixmap& pm = juegos_[dpr].fichas.at(static_cast<std::size_t>(indice));
    if (pm.isNull()) {
        const auto [a, b] = fichaDeIndice(indice);
        pm = pixmap(TamPuntero, dpr, [a, b](QPainter& p) { art::ficPic(p, a, b); });
    }
    return pm;
}

const QPixmap& Stock::aceptar(qreal dpr) {
    QPixmap& pm = juegos_[dpr].acepta;
    if (pm.isNull()) pm = pixmap(TamPuntero, dpr, [](QPainter& p) { art::aceptar(p); });
    return pm;
}

const QPixmap& Stock::rechazar(qreal dpr) {
    QPixmap& pm = juegos_[dpr].rechaza;
    if (pm.isNull()) pm = pixmap(TamPuntero, dpr, [](QPainter& p) { art::rechazar(p); });
    return pm;
}

}  // namespace art
