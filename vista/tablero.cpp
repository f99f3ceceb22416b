/*
 * Hit-tests the line and the hand, and routes the board's pointer, key and focus events to the
 * drag and the keyboard selection it owns. A mouse press, or any press with another button, goes
 * straight to the drag and hides the selection. A pen's or finger's press is kept as a pending tap
 * with its target and start point, until a move or a release settles whether it is a drag or a
 * tap.
 */
#include "vista/tablero.h"

#include <algorithm>
#include <cstdlib>

#include "engine/juego.h"
#include "vista/mando.h"
#include "vista/disposicion.h"

namespace quindor::vista {

int slotEn(const Estado& e, Punto p, const Frente& frente) {
    // A scroll arrow or a panel lies on top of the line and takes the pointer
    // itself: the slot beneath it can be neither hovered nor dropped on.
    if (frente.cubierto(p)) return -1;
    const auto& j = e.linea.Jugada;
    // Slots are tried in index order, so where boxes overlap the lowest index wins.
    for (int s = 0; s < static_cast<int>(j.size()); ++s)
        if (j[s].Visible && Rect{j[s].Left, j[s].Top, Medio, Medio}.contiene(p)) return s;
    return -1;
}

int elementoEn(const Estado& e, Punto p) {
    // Index 0 is skipped and returned for no hit, so 0 never names an element; empty entries are
    // passed over.
    for (int i = 1; i < static_cast<int>(e.Image2.size()); ++i) {
        const auto& el = e.Image2[i];
        if (el && el->Visible && Rect{el->Left, el->Top, Medio, Medio}.contiene(p)) return i;
    }
    return 0;
}

Tablero::Tablero(const Juego& juego, Mando& mando, Frente& frente)
    : juego_(juego), mando_(mando), frente_(frente), arrastre_(juego, mando, frente), seleccion_(juego, mando, frente) {}

void Tablero::presionar(Punto p, bool otroBoton, Dispositivo d) {
    if (d == Dispositivo::Raton || otroBoton) {
        // A second contact makes the gesture no tap.
        toque_.reset();
        seleccion_.ocultar();
        arrastre_.presionar(p, otroBoton);
        return;
    }
    const Objetivo o = objetivoEn(juego_.estado(), p, d);
    toque_ = Toque{o, p};
    // Under a tap only a hand tile starts a drag; a press anywhere else ends a drag still under
    // way, so that drag cannot outlive the new gesture.
    if (o.tipo == Objetivo::Tipo::Ficha) arrastre_.presionar(p, false, o.indice);
    else if (arrastre_.activo()) arrastre_.cancelar();
}

void Tablero::mover(Punto p, bool botones) {
    // Distance is the larger axis offset: a move of (6, 11) from the start exceeds 10 and ends the
    // tap, while (10, 10) does not.
    if (toque_ && std::max(std::abs(p.x - toque_->inicio.x), std::abs(p.y - toque_->inicio.y)) > DesvioToque) {
        // A drag after all: it hides the selection, as a mouse's press does.
        toque_.reset();
        seleccion_.ocultar();
    }
    arrastre_.mover(p, botones);
}

void Tablero::soltar(Punto p, bool botones) {
    // A release with buttons still held does not end the tap and goes to the drag alone.
    if (toque_ && !botones) {
        const Toque t = *toque_;
        toque_.reset();
        if (std::max(std::abs(p.x - t.inicio.x), std::abs(p.y - t.inicio.y)) <= DesvioToque) {
            // The tile's drag begun at the press is cancelled without landing, so the tap alone
            // decides what happens.
            if (arrastre_.activo()) arrastre_.cancelar();
            tocar(t.objetivo);
            return;
        }
        seleccion_.ocultar();
    }
    arrastre_.soltar(p, botones);
}

void Tablero::cancelarArrastre() {
    toque_.reset();
    arrastre_.cancelar();
}

void Tablero::tocar(const Objetivo& o) {
    using T = Objetivo::Tipo;
    switch (o.tipo) {
    case T::Ficha:
        // Only a second tap on the tile already selected, and not lifted, deselects it; any other
        // tile, or a lifted selection, chooses the tapped tile.
        if (seleccion_.visible() && !seleccion_.levantada() && seleccion_.manoSlot() == o.indice) seleccion_.ocultar();
        else seleccion_.elegir(o.indice);
        break;
    case T::Extremo:
        // Without a selection, a tapped end does nothing.
        if (seleccion_.visible()) seleccion_.ponerEn(o.indice == 0 ? Lado::Izquierdo : Lado::Derecho);
        break;
    case T::Boton:
        seleccion_.ocultar();
        mando_.pulsarBoton();
        break;
    case T::Flecha:
        seleccion_.ocultar();
        frente_.pulsarFlecha(o.indice);
        break;
    case T::Nada: seleccion_.ocultar(); break;
    }
}

void Tablero::focoEntra(bool porTabulador) {
    if (porTabulador) seleccion_.mostrar();
}

int Tablero::slotEn(Punto p) const { return vista::slotEn(juego_.estado(), p, frente_); }
int Tablero::elementoEn(Punto p) const { return vista::elementoEn(juego_.estado(), p); }

Tablero::TeclaBoton Tablero::teclaEnBoton(Tecla t) {
    switch (t) {
    case Tecla::Intro: return TeclaBoton::Pulsar;
    case Tecla::RePag:
    case Tecla::AvPag: return TeclaBoton::DelTablero;
    default: return TeclaBoton::Propia;
    }
}

}  // namespace quindor::vista
