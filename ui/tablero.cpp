#include "ui/tablero.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

#include "engine/juego.h"
#include "ui/art/colores.h"
#include "ui/mando.h"
#include "ui/tablero_accesible.h"
#include "ui/teclado.h"

namespace quindor {

namespace {
constexpr int Medio = 20;  // a half tile

QRect caja(const Elemento& e, int ancho) { return QRect(e.Left, e.Top, ancho, Medio); }
}  // namespace

Tablero::Tablero(const Juego& juego, Mando& mando, std::shared_ptr<art::Stock> stock, QWidget* padre)
    : QWidget(padre),
      juego_(juego),
      mando_(mando),
      stock_(std::move(stock)),
      teclado_(new Teclado(juego, mando, *this)) {
    setFixedSize(Ancho, Alto);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    accesible::seguir(*this);
}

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

int Tablero::slotEn(QPoint p) const {
    // A scroll arrow or a panel lies on top of the line and takes the pointer
    // itself: the slot beneath it can be neither hovered nor dropped on.
    if (childAt(p)) return -1;
    const auto& j = juego_.estado().linea.Jugada;
    for (int s = 0; s < static_cast<int>(j.size()); ++s)
        if (j[s].Visible && QRect(j[s].Left, j[s].Top, Medio, Medio).contains(p)) return s;
    return -1;
}

int Tablero::elementoEn(QPoint p) const {
    for (int i = 1; i < static_cast<int>(juego_.estado().Image2.size()); ++i) {
        const auto& e = juego_.estado().Image2[i];
        if (e && e->Visible && caja(*e, Medio).contains(p)) return i;
    }
    return 0;
}

void Tablero::mousePressEvent(QMouseEvent* ev) {
    teclado_->ocultar();
    // A second press during a drag is another button of the same gesture;
    // with no other button held, the drag's release was lost.
    if (arrastrando() && (ev->buttons() & ~ev->button()) != Qt::NoButton) return;
    if (arrastrando()) terminarArrastre();
    if (!juego_.aceptaJugador()) return;
    const int i = elementoEn(ev->position().toPoint());
    if (i == 0) return;
    manoSlot_ = (i + 1) / 2;
    const Ficha& f = juego_.estado().Mano[manoSlot_];
    const qreal dpr = devicePixelRatioF();
    icono_ = QCursor(stock_->ficPic(indiceCanonico(f.A, f.B), dpr), 16, 16);
    slotActual_ = -1;
    setCursor(icono_);
    sobreSlot(slotEn(ev->position().toPoint()));
}

void Tablero::mouseMoveEvent(QMouseEvent* ev) {
    if (!arrastrando()) return;
    if (ev->buttons() == Qt::NoButton) {  // the release went elsewhere
        terminarArrastre();
        return;
    }
    sobreSlot(slotEn(ev->position().toPoint()));
}

void Tablero::sobreSlot(int s) {
    if (s == slotActual_) return;
    if (slotActual_ >= 0) icono_ = buff_;  // leaving: put back the tile's icon
    slotActual_ = s;
    if (s >= 0) {
        buff_ = icono_;
        const qreal dpr = devicePixelRatioF();
        icono_ = juego_.retro(manoSlot_, s) == Retro::Aceptar ? QCursor(stock_->aceptar(dpr), 16, 19)
                                                              : QCursor(stock_->rechazar(dpr), 16, 16);
    }
    setCursor(icono_);
}

void Tablero::terminarArrastre() {
    manoSlot_ = 0;
    slotActual_ = -1;
    unsetCursor();
}

void Tablero::mouseReleaseEvent(QMouseEvent* ev) {
    if (!arrastrando() || ev->buttons() != Qt::NoButton) return;
    const int k = manoSlot_;
    const int s = slotEn(ev->position().toPoint());
    terminarArrastre();
    if (s >= 0) mando_.soltar(k, s);
    update();
}

// ---- keyboard and screen reader

void Tablero::keyPressEvent(QKeyEvent* ev) {
    if (!teclado_->tecla(ev)) QWidget::keyPressEvent(ev);
}

void Tablero::focusInEvent(QFocusEvent* ev) {
    if (ev->reason() == Qt::TabFocusReason || ev->reason() == Qt::BacktabFocusReason) teclado_->mostrar();
    QWidget::focusInEvent(ev);
    update();
}

void Tablero::focusOutEvent(QFocusEvent* ev) {
    teclado_->ajustar();  // a lifted tile goes back
    QWidget::focusOutEvent(ev);
    update();
}

void Tablero::posicionCambio() {
    teclado_->ajustar();
    accesible::posicionCambio(*this, juego_);
}

}  // namespace quindor
