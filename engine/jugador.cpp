// The player's turn: drag feedback, the drop, the pass and the hand-off.
#include "engine/entrada.h"
#include "engine/juego.h"
#include "engine/textos.h"

namespace quindor {

namespace {
bool manoSlotValido(const ManoFichas& mano, int k) {
    return k >= 1 && k < SlotsMano && mano[k].A != Vacio;
}
}  // namespace

// The drop is rejected for a slot outside 0..UltJugada, an empty hand slot, or a target that is
// not free. Otherwise it is accepted only when the tile matches the end value on the target's
// side; with no end on that side it is rejected.
Retro Juego::retro(int manoSlot, int s) const {
    if (s < 0 || s > e_.linea.UltJugada || !manoSlotValido(e_.Mano, manoSlot)) return Retro::Rechazar;
    if (e_.linea.Jugada[s].Tag != Libres) return Retro::Rechazar;
    const auto fin = buscarExtremo(e_.linea, e_.linea.ladoDe(s));
    return fin && encaja(e_.Mano[manoSlot], fin->valor) ? Retro::Aceptar : Retro::Rechazar;
}

bool Juego::soltar(int manoSlot, int s) {
    Entrada entrada(*this);
    // Refused while the hand-off is pending or the computer is moving, so the player cannot move
    // twice in a row.
    if (!aceptaJugador() || retro(manoSlot, s) != Retro::Aceptar) return false;
    const Lado lado = e_.linea.ladoDe(s);
    const Ficha ficha = e_.Mano[manoSlot];
    if (!colocar(e_.linea, lado, ficha)) return false;
    // A lay cancels any earlier pass, so only two consecutive passes can block the hand.
    e_.Pasaron = 0;
    // Recorded before Eliminar so that an end-of-hand event lands after this lay in the record.
    anotar({.hecho = Hecho::Puso, .quien = Quien::Jugador, .ficha = ficha, .lado = lado});
    if (Eliminar(manoSlot)) return true;  // the hand is over and the next one has started
    // Arrows are lit only for the side just laid, and the computer moves on the Timer1 tick.
    mostrarFlechas(e_.linea, lado == Lado::Izquierdo, lado == Lado::Derecho);
    pantalla_.cursorEspera(true);
    e_.Timer1Activo = true;
    pantalla_.iniciarTimer1();
    return true;
}

// Jugados is updated before the tile leaves the hand, and n is the count before removal. For
// example, with n=5 and pi=2, slots 2..4 are redrawn and Image2[9] and Image2[10] are cleared.
// n==1 means the hand is now empty.
bool Juego::Eliminar(int pi) {
    contarValores(e_.Jugados, e_.Mano[pi]);
    const int n = cuantas(e_.Mano);
    quitarDeMano(e_.Mano, pi);
    // The pictures follow the tiles up one slot; the last slot's go.
    for (int j = pi; j < n; ++j) crearMano(j);
    e_.Image2[2 * n - 1].reset();
    e_.Image2[2 * n].reset();
    if (n > 1) return false;
    SumarPuntos(Puntaje::Puntuar);
    return true;
}

void Juego::pasar() {
    Entrada entrada(*this);
    if (!aceptaJugador()) return;
    // A pass is refused while any hand tile fits either end. Without both ends, passing is
    // allowed.
    if (const auto fin = extremos(e_.linea); fin && !jugables(e_.Mano, *fin).empty()) {
        pantalla_.caja(textos::TieneFichas.en_idioma(ingles()), Caja::OkExclamacion);
        return;
    }
    // A -1 here means the computer's pass came last, so two passes in a row block the hand and it
    // is scored.
    if (e_.Pasaron == -1) {
        anotar({.hecho = Hecho::Ahogado, .quien = Quien::Jugador});
        pantalla_.Msg(textos::AvisoAhogado.en_idioma(ingles()));
        SumarPuntos(Puntaje::Puntuar);
        return;
    }
    e_.Pasaron = -1;
    anotar({.hecho = Hecho::Paso, .quien = Quien::Jugador});
    pantalla_.cursorEspera(true);
    Turno_Com();
}

void Juego::Timer1_Timer() {
    Entrada entrada(*this);
    // The flag is cleared before Turno_Com, so aceptaJugador can let the player move again
    // afterwards.
    if (!e_.Timer1Activo) return;
    e_.Timer1Activo = false;
    Turno_Com();
}

void Juego::Command3_Click(int indice) {
    Entrada entrada(*this);
    desplazar(e_.linea, indice);
}

}  // namespace quindor
