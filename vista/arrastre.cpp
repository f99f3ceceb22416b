/*
 * Follows one drag of a hand tile: the hand slot held, the tile's place in the set, the last
 * pointer point, the line slot under it, and the icon shown with the one it replaced. presionar
 * starts the drag. mover and ajustar keep the icon in step through sobreSlot, and soltar or
 * cancelar end it through terminar.
 */
#include "vista/arrastre.h"

#include "engine/juego.h"
#include "vista/mando.h"
#include "vista/tablero.h"

namespace quindor::vista {

Arrastre::Arrastre(const Juego& juego, Mando& mando, Frente& frente) : juego_(juego), mando_(mando), frente_(frente) {}

void Arrastre::presionar(Punto p, bool otroBoton) {
    const int i = elementoEn(juego_.estado(), p);
    // The element index is halved rounding up, so 1 and 2 both give hand slot 1, and 0 or below
    // gives a slot that starts nothing.
    presionar(p, otroBoton, (i + 1) / 2);
}

void Arrastre::presionar(Punto p, bool otroBoton, int manoSlot) {
    if (activo() && otroBoton) return;
    if (activo()) terminar();
    if (!juego_.aceptaJugador()) return;
    if (manoSlot <= 0) return;
    manoSlot_ = manoSlot;
    const Ficha& f = juego_.estado().Mano[manoSlot_];
    ficha_ = indiceCanonico(f.A, f.B);
    icono_ = PunteroArrastre{Puntero::Ficha, ficha_};
    punto_ = p;
    // Set to none first, so sobreSlot saves the tile's icon into buff_ rather than restoring an
    // old one.
    slotActual_ = -1;
    frente_.puntero(icono_);
    sobreSlot(slotEn(juego_.estado(), p, frente_));
}

void Arrastre::mover(Punto p, bool botones) {
    if (!activo()) return;
    if (!botones) {
        terminar();
        return;
    }
    punto_ = p;
    sobreSlot(slotEn(juego_.estado(), p, frente_));
}

void Arrastre::sobreSlot(int s) {
    if (s == slotActual_) return;
    if (slotActual_ >= 0) icono_ = buff_;  // leaving: put back the tile's icon
    slotActual_ = s;
    if (s >= 0) {
        buff_ = icono_;
        icono_ = retroEn(s);
    }
    frente_.puntero(icono_);
}

PunteroArrastre Arrastre::retroEn(int s) const {
    return PunteroArrastre{juego_.retro(manoSlot_, s) == Retro::Aceptar ? Puntero::Aceptar : Puntero::Rechazar, 0};
}

void Arrastre::ajustar() {
    if (!activo()) return;
    // Tiles laid from before it moved it up; laid itself, it is gone.
    const ManoFichas& mano = juego_.estado().Mano;
    int k = 1;
    while (k < SlotsMano && mano[k].A != Vacio && indiceCanonico(mano[k].A, mano[k].B) != ficha_) ++k;
    if (k == SlotsMano || mano[k].A == Vacio) {
        terminar();
        return;
    }
    manoSlot_ = k;
    const int s = slotEn(juego_.estado(), punto_, frente_);
    if (s != slotActual_) {
        sobreSlot(s);
    } else if (s >= 0 && retroEn(s) != icono_) {
        icono_ = retroEn(s);
        frente_.puntero(icono_);
    }
}

void Arrastre::terminar() {
    manoSlot_ = 0;
    slotActual_ = -1;
    icono_ = PunteroArrastre{};
    frente_.puntero(icono_);
}

void Arrastre::cancelar() { terminar(); }

void Arrastre::soltar(Punto p, bool botones) {
    if (!activo() || botones) return;
    // Read before terminar, which zeroes manoSlot_.
    const int k = manoSlot_;
    const int s = slotEn(juego_.estado(), p, frente_);
    // The pointer is restored before the drop, which may open windows.
    terminar();
    if (s >= 0) mando_.soltar(k, s);
    frente_.repintar();
}

}  // namespace quindor::vista
