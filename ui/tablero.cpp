#include "ui/tablero.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QPainter>

#include "engine/juego.h"
#include "ui/arte/imagen_qt.h"
#include "ui/teclado.h"
#include "vista/composicion.h"
#include "vista/cursor.h"

namespace quindor {

namespace {
vista::Punto punto(const QMouseEvent* ev) {
    const QPoint p = ev->position().toPoint();
    return {p.x(), p.y()};
}
}  // namespace

Tablero::Tablero(const Juego& juego, vista::Mando& mando, QWidget* padre)
    : QWidget(padre),
      juego_(juego),
      vista_(juego, mando, *this),
      teclado_(std::make_unique<Teclado>(vista_)) {
    setFixedSize(Ancho, Alto);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

Tablero::~Tablero() = default;

void Tablero::paintEvent(QPaintEvent*) {
    // The whole board, the keyboard's frames included while the board has
    // the focus, is the layer's one picture at the screen's ratio.
    const qreal dpr = devicePixelRatioF();
    const std::vector<vista::Marco> marcos = hasFocus() ? vista_.seleccion().marcos() : std::vector<vista::Marco>{};
    QPainter p(this);
    arte::pintar(p, QPoint(0, 0), vista::componerTablero(juego_.estado(), marcos, dpr), dpr);
}

// ---- the mouse: the drag is the board layer's

namespace {

// Qt gives a finger's or a pen's touch to a widget that takes no touch
// events as mouse events, with the device that made them.
vista::Dispositivo dispositivo(const QMouseEvent* ev) {
    switch (ev->pointerType()) {
    case QPointingDevice::PointerType::Finger: return vista::Dispositivo::Dedo;
    case QPointingDevice::PointerType::Pen:
    case QPointingDevice::PointerType::Eraser: return vista::Dispositivo::Lapiz;
    default: return vista::Dispositivo::Raton;
    }
}

}  // namespace

void Tablero::mousePressEvent(QMouseEvent* ev) {
    vista_.presionar(punto(ev), (ev->buttons() & ~ev->button()) != Qt::NoButton, dispositivo(ev));
}

void Tablero::mouseMoveEvent(QMouseEvent* ev) {
    // In Qt 6 a move carries the held buttons in buttons(), never button().
    vista_.mover(punto(ev), ev->buttons() != Qt::NoButton);
}

void Tablero::mouseReleaseEvent(QMouseEvent* ev) { vista_.soltar(punto(ev), ev->buttons() != Qt::NoButton); }

// ---- vista::Frente

bool Tablero::cubierto(vista::Punto p) const { return childAt(QPoint(p.x, p.y)) != nullptr; }

void Tablero::puntero(const vista::PunteroArrastre& icono) {
    icono_ = icono;
    ponerCursor();
}

void Tablero::espera(bool espera) {
    espera_ = espera;
    ponerCursor();
}

void Tablero::ponerCursor() {
    const vista::Cursor c = vista::cursorDe(icono_, espera_);
    switch (c.forma) {
    case vista::FormaCursor::Flecha: unsetCursor(); return;
    case vista::FormaCursor::Espera: setCursor(Qt::WaitCursor); return;
    case vista::FormaCursor::Propia: break;
    }
    // The hot spot in logical pixels, as the pixmap's size is.
    const qreal dpr = devicePixelRatioF();
    setCursor(QCursor(arte::pixmap(vista::imagenDe(c, dpr), dpr), c.punta.x, c.punta.y));
}

void Tablero::repintar() { update(); }

void Tablero::seleccionCambio() { emit seleccionMovida(); }

void Tablero::pitido() { QApplication::beep(); }

bool Tablero::pulsarFlecha(int flecha) { return teclado_->pulsarFlecha(flecha); }

// ---- keyboard and screen reader

void Tablero::keyPressEvent(QKeyEvent* ev) {
    if (!teclado_->tecla(ev)) QWidget::keyPressEvent(ev);
}

void Tablero::focusInEvent(QFocusEvent* ev) {
    vista_.focoEntra(ev->reason() == Qt::TabFocusReason || ev->reason() == Qt::BacktabFocusReason);
    QWidget::focusInEvent(ev);
    update();
}

void Tablero::focusOutEvent(QFocusEvent* ev) {
    vista_.focoSale();  // a lifted tile goes back
    QWidget::focusOutEvent(ev);
    update();
}

void Tablero::posicionCambio() {
    vista_.posicionCambio();
    emit posicionCambiada();
}

}  // namespace quindor
