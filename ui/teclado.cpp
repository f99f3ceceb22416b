#include "ui/teclado.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "engine/juego.h"
#include "ui/art/colores.h"
#include "ui/mando.h"
#include "ui/tablero.h"
#include "vista/arte/pinturas.h"

namespace quindor {

namespace {
constexpr int AnchoFicha = 40;
constexpr int Medio = 20;

bool sinModificadores(const QKeyEvent* ev) { return (ev->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier; }
}  // namespace

Teclado::Teclado(const Juego& juego, Mando& mando, Tablero& tablero)
    : QObject(&tablero), juego_(juego), mando_(mando), tablero_(tablero) {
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

int Teclado::seleccion() const {
    const int n = cuantas(juego_.estado().Mano);
    return n == 0 ? 0 : std::clamp(sel_, 1, n);
}

std::pair<bool, bool> Teclado::encaja(int k) const {
    // The engine's own drop test on each end's free pair: what the mouse's
    // accept icon would say there.
    auto en = [&](Lado lado) {
        const auto par = buscarLibres(juego_.estado().linea, lado);
        return par && juego_.retro(k, par->interior) == Retro::Aceptar;
    };
    return {en(Lado::Izquierdo), en(Lado::Derecho)};
}

void Teclado::mostrar() {
    if (visible_) return;
    visible_ = true;
    tablero_.update();
    emit seleccionCambio();
}

void Teclado::ocultar() {
    if (!visible_ && !levantada_) return;
    visible_ = false;
    levantada_.reset();
    tablero_.update();
}

void Teclado::ajustar() {
    // Any change of position puts a lifted tile back: the ends it was
    // offered may be gone.
    levantada_.reset();
    sel_ = std::max(1, seleccion());
}

bool Teclado::tecla(QKeyEvent* ev) {
    if (!sinModificadores(ev)) return false;
    const int k = ev->key();
    const bool oculta = !visible_;
    switch (k) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        mostrar();
        break;
    case Qt::Key_PageUp:
        pulsarFlecha(0);
        return true;
    case Qt::Key_PageDown:
        pulsarFlecha(1);
        return true;
    case Qt::Key_Escape:
        if (!levantada_) return false;
        levantada_.reset();
        tablero_.update();
        emit seleccionCambio();
        return true;
    default:
        return false;
    }

    if (levantada_) {
        if (k == Qt::Key_Left || k == Qt::Key_Right) {
            levantada_ = k == Qt::Key_Left ? Lado::Izquierdo : Lado::Derecho;
            tablero_.update();
            emit seleccionCambio();
        } else if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) {
            colocar(*levantada_);
        }
        return true;
    }

    const int n = cuantas(juego_.estado().Mano);
    switch (k) {
    case Qt::Key_Left: mover(seleccion() - 1); break;
    case Qt::Key_Right: mover(seleccion() + 1); break;
    case Qt::Key_Home: mover(1); break;
    case Qt::Key_End: mover(n); break;
    default:
        // A lay key that only brought the selection up lays nothing: the
        // player has not seen which tile it would be.
        if (!oculta) poner();
    }
    return true;
}

bool Teclado::mover(int destino) {
    const int n = cuantas(juego_.estado().Mano);
    if (n == 0 || destino < 1 || destino > n) return false;
    if (destino != sel_) {
        sel_ = destino;
        tablero_.update();
    }
    emit seleccionCambio();
    return true;
}

void Teclado::poner() {
    const int k = seleccion();
    if (k == 0 || !juego_.aceptaJugador()) {
        QApplication::beep();
        return;
    }
    const auto [izquierda, derecha] = encaja(k);
    if (izquierda && derecha) {
        levantada_ = Lado::Izquierdo;
        tablero_.update();
        emit seleccionCambio();
    } else if (izquierda || derecha) {
        colocar(izquierda ? Lado::Izquierdo : Lado::Derecho);
    } else {
        QApplication::beep();
    }
}

bool Teclado::colocar(Lado lado) {
    const auto par = buscarLibres(juego_.estado().linea, lado);
    const int k = seleccion();
    levantada_.reset();
    if (!par || !mando_.soltar(k, par->interior)) {
        QApplication::beep();
        tablero_.update();
        return false;
    }
    tablero_.update();
    emit seleccionCambio();
    return true;
}

void Teclado::pulsarFlecha(int i) {
    QPushButton* f = flechas_[i];
    if (f && f->isVisible())
        f->click();
    else
        QApplication::beep();
}

bool Teclado::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::MouseButtonPress) {
        ocultar();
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
                pulsarFlecha(0);
                return true;
            case Qt::Key_PageDown:
                pulsarFlecha(1);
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
