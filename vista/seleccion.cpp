/*
 * Keeps a keyboard selection in the player's hand and lays tiles through Mando::soltar. sel_ is a
 * 1-based slot, clamped into the hand whenever it is read. levantada_ holds the chosen end while a
 * tile that fits both ends is lifted, and visible_ says whether the selection shows. Keys move the
 * selection, lift or lay the tile, or press a scroll arrow. A visible change calls
 * frente_.repintar, and a move of the selection or of the lifted end calls seleccionCambio;
 * encaja's fit test drives both poner and marcos.
 */
#include "vista/seleccion.h"

#include <algorithm>

#include "engine/juego.h"
#include "vista/disposicion.h"
#include "vista/mando.h"

namespace quindor::vista {

Seleccion::Seleccion(const Juego& juego, Mando& mando, Frente& frente)
    : juego_(juego), mando_(mando), frente_(frente) {}

int Seleccion::manoSlot() const {
    const int n = cuantas(juego_.estado().Mano);
    // sel_ may lag behind the hand's size, so clamping reads it within 1..n: sel_ 5 with three
    // tiles gives 3, and an empty hand gives 0.
    return n == 0 ? 0 : std::clamp(sel_, 1, n);
}

std::pair<bool, bool> Seleccion::encaja(int k) const {
    auto en = [&](Lado lado) {
        const auto par = buscarLibres(juego_.estado().linea, lado);
        // An end fits when it has a free pair and the engine's retro on its inner slot would show
        // the accept icon, the same test as a mouse drop.
        return par && juego_.retro(k, par->interior) == Retro::Aceptar;
    };
    return {en(Lado::Izquierdo), en(Lado::Derecho)};
}

void Seleccion::mostrar() {
    if (visible_) return;
    visible_ = true;
    frente_.repintar();
    frente_.seleccionCambio();
}

void Seleccion::ocultar() {
    // This also runs when only a lifted tile remains, so the lift is dropped and the board
    // repainted.
    if (!visible_ && !levantada_) return;
    visible_ = false;
    levantada_.reset();
    frente_.repintar();
}

void Seleccion::ajustar() {
    // Any change of position puts a lifted tile back: the ends it was
    // offered may be gone.
    levantada_.reset();
    sel_ = std::max(1, manoSlot());
}

bool Seleccion::tecla(Tecla t) {
    const bool oculta = !visible_;
    switch (t) {
    case Tecla::Izquierda:
    case Tecla::Derecha:
    case Tecla::Inicio:
    case Tecla::Fin:
    case Tecla::Intro:
    case Tecla::Espacio:
        mostrar();
        break;
    // Page keys press the scroll arrows without showing the selection or dropping a lifted tile.
    case Tecla::RePag:
        pulsarFlecha(0);
        return true;
    case Tecla::AvPag:
        pulsarFlecha(1);
        return true;
    case Tecla::Escape:
        if (!levantada_) return false;
        levantada_.reset();
        frente_.repintar();
        frente_.seleccionCambio();
        return true;
    }

    // While a tile is lifted, left and right only switch its end, Enter or Space lays it, and Home
    // and End are swallowed.
    if (levantada_) {
        if (t == Tecla::Izquierda || t == Tecla::Derecha) {
            levantada_ = t == Tecla::Izquierda ? Lado::Izquierdo : Lado::Derecho;
            frente_.repintar();
            frente_.seleccionCambio();
        } else if (t == Tecla::Intro || t == Tecla::Espacio) {
            colocar(*levantada_);
        }
        return true;
    }

    const int n = cuantas(juego_.estado().Mano);
    switch (t) {
    case Tecla::Izquierda: mover(manoSlot() - 1); break;
    case Tecla::Derecha: mover(manoSlot() + 1); break;
    case Tecla::Inicio: mover(1); break;
    case Tecla::Fin: mover(n); break;
    default:
        // A lay key that only brought the selection up lays nothing: the
        // player has not seen which tile it would be.
        if (!oculta) poner();
    }
    return true;
}

bool Seleccion::mover(int destino) {
    const int n = cuantas(juego_.estado().Mano);
    // A target past either end of the hand returns false with nothing changed; tecla ignores that
    // result.
    if (n == 0 || destino < 1 || destino > n) return false;
    if (destino != sel_) {
        sel_ = destino;
        frente_.repintar();
    }
    // This fires even when destino was already selected.
    frente_.seleccionCambio();
    return true;
}

void Seleccion::poner() {
    const int k = manoSlot();
    if (k == 0 || !juego_.aceptaJugador()) {
        frente_.pitido();
        return;
    }
    const auto [izquierda, derecha] = encaja(k);
    // A tile fitting both ends is lifted at the left end first; the arrows then switch the end,
    // and Enter or Space lays it.
    if (izquierda && derecha) {
        levantada_ = Lado::Izquierdo;
        frente_.repintar();
        frente_.seleccionCambio();
    } else if (izquierda || derecha) {
        colocar(izquierda ? Lado::Izquierdo : Lado::Derecho);
    } else {
        frente_.pitido();
    }
}

bool Seleccion::colocar(Lado lado) {
    const auto par = buscarLibres(juego_.estado().linea, lado);
    const int k = manoSlot();
    levantada_.reset();
    // The lift is cleared before the drop. On a missing pair or a refused drop the board beeps and
    // repaints, so the cleared lift goes from the screen.
    if (!par || !mando_.soltar(k, par->interior)) {
        frente_.pitido();
        frente_.repintar();
        return false;
    }
    frente_.repintar();
    frente_.seleccionCambio();
    return true;
}

void Seleccion::elegir(int k) {
    if (k < 1 || k > cuantas(juego_.estado().Mano)) return;
    // Repaints only when something shown changes: the selection appears, a lift is dropped, or
    // another slot is picked.
    const bool cambio = !visible_ || levantada_ || k != manoSlot();
    levantada_.reset();
    visible_ = true;
    sel_ = k;
    if (cambio) frente_.repintar();
    frente_.seleccionCambio();
}

bool Seleccion::ponerEn(Lado lado) {
    const int k = manoSlot();
    if (k == 0 || !juego_.aceptaJugador()) return false;
    const auto par = buscarLibres(juego_.estado().linea, lado);
    // The fit is checked before the lift is cleared, so a tap on an end that does not fit leaves
    // any lift as it was and does not beep.
    if (!par || juego_.retro(k, par->interior) != Retro::Aceptar) return false;
    levantada_.reset();
    if (!mando_.soltar(k, par->interior)) return false;
    ocultar();
    frente_.seleccionCambio();
    return true;
}

void Seleccion::pulsarFlecha(int flecha) {
    if (!frente_.pulsarFlecha(flecha)) frente_.pitido();
}

std::vector<Marco> Seleccion::marcos() const {
    std::vector<Marco> r;
    const int k = manoSlot();
    if (!visible_ || k == 0) return r;
    const Estado& e = juego_.estado();
    // The ring goes outside hand slot k's picture, Image2[2k-1], and is a whole tile wide and a
    // half tall.
    if (const auto& f = e.Image2[2 * k - 1]; f && f->Visible)
        r.push_back({{f->Left, f->Top, AnchoFicha, Medio}, 2, true});
    const auto [izquierda, derecha] = encaja(k);
    for (Lado lado : {Lado::Izquierdo, Lado::Derecho}) {
        if (!(lado == Lado::Izquierdo ? izquierda : derecha)) continue;
        const auto par = buscarLibres(e.linea, lado);
        if (!par) continue;
        // The lower-numbered slot of a pair is the one further left.
        const Slot& a = e.linea.Jugada[std::min(par->interior, par->exterior)];
        const Slot& b = e.linea.Jugada[std::max(par->interior, par->exterior)];
        if (!a.Visible && !b.Visible) continue;
        const Rect caja = Rect{a.Left, a.Top, Medio, Medio}.unido(Rect{b.Left, b.Top, Medio, Medio});
        // When only one half is on screen, the frame is that half alone.
        const Rect visible = a.Visible && b.Visible ? caja : Rect{a.Visible ? a.Left : b.Left, a.Top, Medio, Medio};
        // The end the tile would go to gets the thick ring; the other end a
        // tile that fits both could take, a thin one.
        const bool elegida = levantada_ ? *levantada_ == lado : !(izquierda && derecha);
        r.push_back({visible, elegida ? 3 : 1, false});
    }
    return r;
}

}  // namespace quindor::vista
