#include "ui/teclado.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "engine/juego.h"
#include "ui/tablero.h"

namespace quindor {

namespace {
constexpr int AnchoFicha = 40;
constexpr int Medio = 20;

// A band t device pixels wide along the inside of r.
void banda(QPainter& p, const QRect& r, int t, const QColor& c) {
    p.fillRect(QRect(r.left(), r.top(), r.width(), t), c);
    p.fillRect(QRect(r.left(), r.bottom() - t + 1, r.width(), t), c);
    p.fillRect(QRect(r.left(), r.top() + t, t, r.height() - 2 * t), c);
    p.fillRect(QRect(r.right() - t + 1, r.top() + t, t, r.height() - 2 * t), c);
}

// A white ring lined with black, in whole device pixels so that it stays
// sharp at any ratio: around the box (fuera) or just inside it. White and
// black together read on the green cloth, on the grey faces and on the
// dashed free halves alike.
void anillo(QPainter& p, const QRect& caja, qreal dpr, int blanco, bool fuera) {
    const auto d = [dpr](int v) { return static_cast<int>(std::lround(v * dpr)); };
    const QRect r(QPoint(d(caja.left()), d(caja.top())),
                  QPoint(d(caja.left() + caja.width()) - 1, d(caja.top() + caja.height()) - 1));
    const int tb = std::max(1, d(blanco));
    const int tn = std::max(1, d(1));
    if (fuera) {
        banda(p, r.adjusted(-tb, -tb, tb, tb), tb, Qt::white);
        banda(p, r.adjusted(-tb - tn, -tb - tn, tb + tn, tb + tn), tn, Qt::black);
    } else {
        banda(p, r, tb, Qt::white);
        banda(p, r.adjusted(tb, tb, -tb, -tb), tn, Qt::black);
    }
}

bool sinModificadores(const QKeyEvent* ev) { return (ev->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier; }

// The board layer's key for a Qt key; nothing for a key the board leaves alone.
std::optional<vista::Tecla> teclaDe(int k) {
    switch (k) {
    case Qt::Key_Left: return vista::Tecla::Izquierda;
    case Qt::Key_Right: return vista::Tecla::Derecha;
    case Qt::Key_Home: return vista::Tecla::Inicio;
    case Qt::Key_End: return vista::Tecla::Fin;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vista::Tecla::Intro;
    case Qt::Key_Space: return vista::Tecla::Espacio;
    case Qt::Key_Escape: return vista::Tecla::Escape;
    case Qt::Key_PageUp: return vista::Tecla::RePag;
    case Qt::Key_PageDown: return vista::Tecla::AvPag;
    default: return std::nullopt;
    }
}
}  // namespace

Teclado::Teclado(const Juego& juego, vista::Seleccion& seleccion, Tablero& tablero)
    : juego_(juego),
      sel_(seleccion),
      tablero_(tablero),
      visible_(seleccion.visible()),
      levantada_(seleccion.levantada()) {
    tablero_.setFocusPolicy(Qt::StrongFocus);
}

void Teclado::enlazar(QPushButton* boton, QPushButton* flechaDerecha, QPushButton* flechaIzquierda) {
    boton_ = boton;
    flechas_[0] = flechaDerecha;
    flechas_[1] = flechaIzquierda;
    for (QPushButton* b : {boton, flechaDerecha, flechaIzquierda}) {
        b->setFocusPolicy(Qt::TabFocus);
        b->installEventFilter(this);
    }
}

bool Teclado::tecla(QKeyEvent* ev) {
    if (!sinModificadores(ev)) return false;
    const auto t = teclaDe(ev->key());
    return t && sel_.tecla(*t);
}

bool Teclado::pulsarFlecha(int i) {
    QPushButton* f = flechas_[i];
    if (!f || !f->isVisible()) return false;
    f->click();
    return true;
}

bool Teclado::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::MouseButtonPress) {
        sel_.ocultar();
    } else if (ev->type() == QEvent::KeyPress) {
        auto* tk = static_cast<QKeyEvent*>(ev);
        auto* b = qobject_cast<QPushButton*>(obj);
        if (b && sinModificadores(tk)) {
            switch (tk->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                b->click();
                return true;
            case Qt::Key_PageUp:
                sel_.pulsarFlecha(0);
                return true;
            case Qt::Key_PageDown:
                sel_.pulsarFlecha(1);
                return true;
            default: break;
            }
        }
    }
    return QObject::eventFilter(obj, ev);
}

void Teclado::pintar(QPainter& p, qreal dpr) const {
    const int k = seleccion();
    if (!visible_ || k == 0 || !tablero_.hasFocus()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.scale(1 / dpr, 1 / dpr);
    if (const auto& e = juego_.estado().Image2[2 * k - 1]; e && e->Visible)
        anillo(p, QRect(e->Left, e->Top, AnchoFicha, Medio), dpr, 2, true);
    const auto [izquierda, derecha] = encaja(k);
    for (Lado lado : {Lado::Izquierdo, Lado::Derecho}) {
        if (!(lado == Lado::Izquierdo ? izquierda : derecha)) continue;
        const auto par = buscarLibres(juego_.estado().linea, lado);
        if (!par) continue;
        // The lower-numbered slot of a pair is the one further left.
        const Slot& a = juego_.estado().linea.Jugada[std::min(par->interior, par->exterior)];
        const Slot& b = juego_.estado().linea.Jugada[std::max(par->interior, par->exterior)];
        if (!a.Visible && !b.Visible) continue;
        const QRect caja = QRect(a.Left, a.Top, Medio, Medio).united(QRect(b.Left, b.Top, Medio, Medio));
        const QRect visible = a.Visible && b.Visible ? caja : QRect(a.Visible ? a.Left : b.Left, a.Top, Medio, Medio);
        // The end the tile would go to gets the thick ring; the other end a
        // tile that fits both could take, a thin one.
        const bool elegida = levantada_ ? *levantada_ == lado : !(izquierda && derecha);
        anillo(p, visible, dpr, elegida ? 3 : 1, false);
    }
    p.restore();
}

}  // namespace quindor
