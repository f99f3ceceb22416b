// The screen port for random runs on the board layer. Every window the
// engine asks for is "open" for as long as its host's modal call runs (the
// host stands for the toolkit's nested loop: it may deliver the hand-off's
// tick meanwhile); message boxes are answered at random among their buttons,
// Yes and OK one time in four.
// The hand-off timer is a pending tick that the host delivers when it likes.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <utility>

#include "engine/puertos.h"

namespace quindor::prueba {

// The windows of a game, the screen port's and the player's own.
enum class Ventana : std::uint8_t { Aviso, Caja, Hoja, Resultado, Acerca, Opciones, Salir };

class PantallaAzar : public Pantalla {
public:
    // modal runs a window's whole life: it returns when the window closes.
    // gen picks the boxes' answers. Both must outlive this.
    PantallaAzar(std::mt19937_64& gen, std::function<void(Ventana)> modal);

    void Msg(std::string_view que) override;
    Respuesta caja(std::string_view texto, Caja tipo) override;
    void mostrarHoja() override;
    void mostrarResultado(bool gano, std::string_view marcador) override;
    void cursorEspera(bool espera) override { espera_ = espera; }
    // A single-shot timer: starting it again while it runs leaves one tick.
    void iniciarTimer1() override { tickPendiente_ = true; }

    bool tickPendiente() const { return tickPendiente_; }
    // The timer fires: true when it was running, and it stops.
    bool tomarTick() { return std::exchange(tickPendiente_, false); }
    bool espera() const { return espera_; }
    // The program starts again: no timer runs, the pointer is the normal one.
    void reiniciar() {
        tickPendiente_ = false;
        espera_ = false;
    }

    long long avisos = 0;
    long long cajas = 0;
    long long hojas = 0;
    long long resultados = 0;

private:
    std::mt19937_64& gen_;
    std::function<void(Ventana)> modal_;
    bool tickPendiente_ = false;
    bool espera_ = false;
};

}  // namespace quindor::prueba
