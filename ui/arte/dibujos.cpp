#include "ui/arte/dibujos.h"

#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>

#include "ui/arte/imagen.h"
#include "ui/fuentes.h"
#include "vista/trazo/adornos.h"
#include "vista/trazo/iconos.h"

namespace quindor::arte {

namespace trazo = vista::trazo;
using vista::ventanas::Dibujo;

namespace {

// The font size the word's outline is taken at: the logo fits the word to
// its box, so this only sets how finely the outline follows the glyphs.
constexpr int PixelesPalabra = 256;

// The icon for a square of lado device pixels.
vista::Imagen icono(int lado) { return trazo::icono(lado / static_cast<double>(trazo::TamIcono)); }

// Draws the window icon at the size and ratio asked for, when asked for:
// nothing is drawn ahead of need.
class MotorIcono : public QIconEngine {
public:
    void paint(QPainter* p, const QRect& r, QIcon::Mode, QIcon::State) override {
        const int lado = std::min(r.width(), r.height());
        if (lado <= 0) return;
        const qreal dpr = p->device() ? p->device()->devicePixelRatioF() : 1;
        const QPoint esquina = r.topLeft() + QPoint((r.width() - lado) / 2, (r.height() - lado) / 2);
        pintar(*p, esquina, icono(static_cast<int>(std::lround(lado * dpr))), dpr);
    }
    QPixmap pixmap(const QSize& tam, QIcon::Mode, QIcon::State) override {
        const int lado = std::min(tam.width(), tam.height());
        if (lado <= 0) return {};
        return arte::pixmap(icono(lado), 1);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    }
    // QIcon owns its engine and copies it through clone().
    QIconEngine* clone() const override { return new MotorIcono(*this); }
};

}  // namespace

vista::Imagen dibujo(Dibujo d, double escala) {
    switch (d) {
    case Dibujo::Ninguno: break;
    case Dibujo::Burbuja: return trazo::burbuja(escala);
    case Dibujo::Computadora: return trazo::computadora(escala);
    case Dibujo::CaraFeliz: return trazo::carita(true, escala);
    case Dibujo::CaraTriste: return trazo::carita(false, escala);
    case Dibujo::Icono: return trazo::icono(escala);
    case Dibujo::Logo:
        return trazo::logo(contornoPalabra(QString::fromUtf8(trazo::PalabraLogo.data(),
                                                              static_cast<qsizetype>(trazo::PalabraLogo.size()))),
                           escala);
    }
    return {};
}

trazo::Trazado contornoPalabra(const QString& palabra) {
    QFont f = fuentes::times(9, true);
    f.setPixelSize(PixelesPalabra);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    QPainterPath camino;
    camino.addText(QPointF(0, 0), f, palabra);
    return trazado(camino);
}

trazo::Trazado trazado(const QPainterPath& camino) {
    trazo::Trazado t;
    bool abierto = false;
    const auto punto = [](const QPainterPath::Element& e) { return trazo::Punto{e.x, e.y}; };
    for (int i = 0; i < camino.elementCount(); ++i) {
        const QPainterPath::Element e = camino.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            if (abierto) t.cerrar();
            t.moverA(punto(e));
            abierto = true;
            break;
        case QPainterPath::LineToElement: t.lineaA(punto(e)); break;
        case QPainterPath::CurveToElement:
            // A cubic is its first control point here and two data elements
            // after it: the second control point and the end.
            if (i + 2 >= camino.elementCount()) return {};
            t.cubicaA(punto(e), punto(camino.elementAt(i + 1)), punto(camino.elementAt(i + 2)));
            i += 2;
            break;
        case QPainterPath::CurveToDataElement: return {};  // only ever after a CurveToElement
        }
    }
    if (abierto) t.cerrar();
    return t;
}

QIcon iconoVentana() { return QIcon(new MotorIcono); }  // QIcon takes ownership

}  // namespace quindor::arte
