#include "ui/teclado.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "engine/juego.h"
#include "ui/art/colores.h"
#include "ui/tablero.h"
#include "vista/arte/pinturas.h"

namespace quindor {

namespace {
constexpr int AnchoFicha = 40;
constexpr int Medio = 20;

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
    // The rings are whole device pixels (vista::arte::anillo): they are
    // filled as they come, with one unit of the painter one device pixel.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.scale(1 / dpr, 1 / dpr);
    const auto anillo = [&p, dpr](const QRect& caja, int blanco, bool fuera) {
        for (const vista::arte::Relleno& r :
             vista::arte::anillo(vista::arte::Caja{caja.x(), caja.y(), caja.width(), caja.height()}, dpr, blanco, fuera))
            p.fillRect(QRect(r.caja.x, r.caja.y, r.caja.ancho, r.caja.alto), colores::qcolor(r.color));
    };
    if (const auto& e = juego_.estado().Image2[2 * k - 1]; e && e->Visible)
        anillo(QRect(e->Left, e->Top, AnchoFicha, Medio), 2, true);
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
        anillo(visible, elegida ? 3 : 1, false);
    }
    p.restore();
}

}  // namespace quindor
