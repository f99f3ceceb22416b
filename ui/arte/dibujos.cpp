#include "ui/arte/dibujos.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

#include "ui/arte/imagen_qt.h"
#include "vista/arte/iconos.h"

namespace quindor::arte {

namespace {

// The icon for a square of lado device pixels.
vista::Imagen icono(int lado) { return vista::arte::icono(lado / static_cast<double>(vista::arte::TamIcono)); }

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

QIcon iconoVentana() { return QIcon(new MotorIcono); }  // QIcon takes ownership

}  // namespace quindor::arte
