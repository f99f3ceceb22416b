#include "vista/tablero.h"

#include "engine/juego.h"
#include "vista/disposicion.h"

namespace quindor::vista {

int slotEn(const Estado& e, Punto p, const Frente& frente) {
    // A scroll arrow or a panel lies on top of the line and takes the pointer
    // itself: the slot beneath it can be neither hovered nor dropped on.
    if (frente.cubierto(p)) return -1;
    const auto& j = e.linea.Jugada;
    for (int s = 0; s < static_cast<int>(j.size()); ++s)
        if (j[s].Visible && Rect{j[s].Left, j[s].Top, Medio, Medio}.contiene(p)) return s;
    return -1;
}

int elementoEn(const Estado& e, Punto p) {
    for (int i = 1; i < static_cast<int>(e.Image2.size()); ++i) {
        const auto& el = e.Image2[i];
        if (el && el->Visible && Rect{el->Left, el->Top, Medio, Medio}.contiene(p)) return i;
    }
    return 0;
}

Tablero::Tablero(const Juego& juego, Mando& mando, Frente& frente)
    : juego_(juego), frente_(frente), arrastre_(juego, mando, frente), seleccion_(juego, mando, frente) {}

void Tablero::presionar(Punto p, bool otroBoton) {
    seleccion_.ocultar();
    arrastre_.presionar(p, otroBoton);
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
