#include "vista/mando.h"

#include <utility>

#include "engine/juego.h"

namespace quindor::vista {

Mando::Mando(Juego& juego, std::function<void()> refrescar) : juego_(juego), refrescar_(std::move(refrescar)) {}

bool Mando::soltar(int manoSlot, int slot) {
    if (!juego_.soltar(manoSlot, slot)) return false;
    refrescar_();
    return true;
}

void Mando::pulsarBoton() {
    juego_.Command1_Click();
    refrescar_();
}

void Mando::desplazar(int flecha) {
    juego_.Command3_Click(flecha);
    refrescar_();
}

void Mando::relevo() {
    if (ventanasDelJugador_ > 0) {
        tickRetenido_ = true;
        return;
    }
    juego_.Timer1_Timer();
    refrescar_();
}

void Mando::ejecutar(const std::function<bool(Juego&)>& op) {
    if (op(juego_)) refrescar_();
}

void Mando::abrirDelJugador(const std::function<bool(Juego&)>& abrir) {
    ++ventanasDelJugador_;
    const bool seguir = abrir(juego_);
    if (--ventanasDelJugador_ > 0) return;
    // Timer1_Timer plays only a hand-off still pending: after a new game or
    // accepted options the abandoned hand's reply is gone.
    if (std::exchange(tickRetenido_, false) && seguir) juego_.Timer1_Timer();
    refrescar_();
}

void Mando::nuevoJuego() {
    abrirDelJugador([](Juego& juego) {
        juego.nuevoJuego();
        return true;
    });
}

bool Mando::salir(const std::function<bool()>& preguntar) {
    bool sale = false;
    abrirDelJugador([&](Juego&) {
        sale = preguntar();
        // Leaving: a reply held back by the question is never played.
        return !sale;
    });
    return sale;
}

}  // namespace quindor::vista
