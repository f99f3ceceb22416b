#include "ui/tablero.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

#include "engine/juego.h"
#include "ui/arte/colores.h"
#include "ui/tablero_accesible.h"
#include "ui/teclado.h"

namespace quindor {

namespace {
vista::Punto punto(const QMouseEvent* ev) {
    const QPoint p = ev->position().toPoint();
    return {p.x(), p.y()};
}
}  // namespace

Tablero::Tablero(const Juego& juego, vista::Mando& mando, std::shared_ptr<art::Stock> stock, QWidget* padre)
    : QWidget(padre),
      juego_(juego),
      stock_(std::move(stock)),
      vista_(juego, mando, *this),
      teclado_(std::make_unique<Teclado>(juego, vista_.seleccion(), *this)) {
    setFixedSize(Ancho, Alto);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    accesible::seguir(*this);
}

Tablero::~Tablero() = default;

void Tablero::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const qreal dpr = devicePixelRatioF();
    p.fillRect(rect(), colores::Tapete);
    auto pinta = [&](const Elemento& e) {
        if (!e.Visible) return;
        const QPixmap& px = e.Picture == Pic::Dorso ? stock_->dorso(dpr)
                            : esCara(e.Picture)     ? stock_->cara(valorDe(e.Picture), dpr)
                                                    : stock_->libre(e.Picture == Pic::Libre1 ? 1 : 2, dpr);
        p.drawPixmap(e.Left, e.Top, px);
    };
    for (const Slot& s : juego_.estado().linea.Jugada) pinta(Elemento{s.Left, s.Top, s.Picture, s.Visible});
    for (const auto& e : juego_.estado().Image2)
        if (e) pinta(*e);
    for (const auto& e : juego_.estado().Com)
        if (e) pinta(*e);
    for (const auto& e : juego_.estado().Image6)
        if (e) pinta(*e);
    teclado_->pintar(p, dpr);
}

// ---- the mouse: the drag is the board layer's

void Tablero::mousePressEvent(QMouseEvent* ev) {
    vista_.presionar(punto(ev), (ev->buttons() & ~ev->button()) != Qt::NoButton);
}

void Tablero::mouseMoveEvent(QMouseEvent* ev) {
    // In Qt 6 a move carries the held buttons in buttons(), never button().
    vista_.mover(punto(ev), ev->buttons() != Qt::NoButton);
}

void Tablero::mouseReleaseEvent(QMouseEvent* ev) { vista_.soltar(punto(ev), ev->buttons() != Qt::NoButton); }

// ---- vista::Frente

bool Tablero::cubierto(vista::Punto p) const { return childAt(QPoint(p.x, p.y)) != nullptr; }

void Tablero::puntero(const vista::Icono& icono) {
    const qreal dpr = devicePixelRatioF();
    const vista::Punto c = vista::puntoCaliente(icono.puntero);
    switch (icono.puntero) {
    case vista::Puntero::Normal: unsetCursor(); return;
    case vista::Puntero::Ficha: setCursor(QCursor(stock_->ficPic(icono.ficha, dpr), c.x, c.y)); return;
    case vista::Puntero::Aceptar: setCursor(QCursor(stock_->aceptar(dpr), c.x, c.y)); return;
    case vista::Puntero::Rechazar: setCursor(QCursor(stock_->rechazar(dpr), c.x, c.y)); return;
    }
}

void Tablero::repintar() { update(); }

void Tablero::seleccionCambio() { emit teclado_->seleccionCambio(); }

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
    accesible::posicionCambio(*this, juego_);
}

}  // namespace quindor
