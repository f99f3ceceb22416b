/*
 * Translates Qt key events into the board layer's keys, and routes keys and mouse presses on the
 * draw/pass button and the two scroll arrows through that layer. tecla() serves keys that reach
 * the board itself. eventFilter() serves keys on the linked buttons, asking the layer whether the
 * button clicks, the board takes the key, or the button keeps it.
 */
#include "ui/teclado.h"

#include <QKeyEvent>
#include <QPushButton>

namespace quindor {

namespace {

// Keypad keys carry KeypadModifier, so it is masked off: keypad Enter counts as plain, while Ctrl,
// Alt or Shift with any key does not.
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

Teclado::Teclado(vista::Tablero& vista) : vista_(vista) {}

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
    return t && vista_.tecla(*t);
}

bool Teclado::pulsarFlecha(int i) {
    QPushButton* f = flechas_[i];
    // flechas_ holds QPointers, so an arrow already destroyed reads as null and the press is
    // refused.
    if (!f || !f->isVisible()) return false;
    f->click();
    return true;
}

bool Teclado::eventFilter(QObject* obj, QEvent* ev) {
    // A press on any linked button is reported to the layer first and is then still passed on to
    // Qt.
    if (ev->type() == QEvent::MouseButtonPress) {
        vista_.presionEnBoton();
    } else if (ev->type() == QEvent::KeyPress) {
        auto* tk = static_cast<QKeyEvent*>(ev);
        auto* b = qobject_cast<QPushButton*>(obj);
        const auto t = teclaDe(tk->key());
        if (b && t && sinModificadores(tk)) {
            switch (vista_.teclaEnBoton(*t)) {
            case vista::Tablero::TeclaBoton::Pulsar: b->click(); return true;
            case vista::Tablero::TeclaBoton::DelTablero: vista_.tecla(*t); return true;
            case vista::Tablero::TeclaBoton::Propia: break;
            }
        }
    }
    return QObject::eventFilter(obj, ev);
}

}  // namespace quindor
