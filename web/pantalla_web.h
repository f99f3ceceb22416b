// The engine's screen in the browser: the notice, the message boxes, the
// score sheet and the result window as modal HTML dialogs built from the
// layer's descriptions; the hourglass; the hand-off as a page timer.
// Each call that opens a window suspends the program until the player
// closes it (the build's asyncify), as a desktop's modal loop would.
#pragma once

#include <functional>

#include "engine/puertos.h"
#include "vista/ventanas/cierre.h"
#include "vista/ventanas/descripcion.h"

namespace quindor {
class Juego;
}

namespace quindor::web {

class PantallaWeb : public Pantalla {
public:
    // refrescar repaints the board before a window opens over it;
    // esperaCambia follows the hourglass's coming and going (enEspera).
    PantallaWeb(std::function<void()> refrescar, std::function<void()> esperaCambia)
        : refrescar_(std::move(refrescar)), esperaCambia_(std::move(esperaCambia)) {}
    // The game whose caption, language and sheet the windows show; set once
    // it is built, before its first operation.
    void juego(const Juego& j) { juego_ = &j; }

    void Msg(std::string_view que) override;
    Respuesta caja(std::string_view texto, Caja tipo) override;
    void mostrarHoja() override;
    void mostrarResultado(bool gano, std::string_view marcador) override;
    void cursorEspera(bool espera) override;
    void iniciarTimer1() override;

    bool enEspera() const { return espera_; }

private:
    std::string titulo() const;
    bool ingles() const;

    std::function<void()> refrescar_;
    std::function<void()> esperaCambia_;
    const Juego* juego_ = nullptr;
    bool espera_ = false;
};

// Shows a window of the layer's and returns what puente::ventana returns;
// its pictures are drawn at the page's scale first.
vista::ventanas::Cierre abrir(vista::ventanas::Ventana v);

}  // namespace quindor::web
