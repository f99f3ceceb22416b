// One game on the Win32 screen: the main window, the screen port, the engine
// and the commands, built in that order and destroyed in the reverse one.
// The window comes first, hidden, because the screen port is bound to its
// handle; it is connected to the game and the commands once they exist and
// disconnected before they go, so it never shows a game that is gone.
#pragma once

#include "engine/juego.h"
#include "vista/mando.h"
#include "win/pantalla_win.h"
#include "win/ventana_principal.h"

namespace quindor::win {

class SesionWin {
public:
    // The store and the random source must outlive the session.
    SesionWin(ajustes::Almacen& almacen, Azar& azar);
    ~SesionWin();
    SesionWin(const SesionWin&) = delete;
    SesionWin& operator=(const SesionWin&) = delete;

    // The game itself, for code that builds positions (tests); the window
    // changes it only through the commands.
    Juego& juego() { return juego_; }
    vista::Mando& mando() { return mando_; }
    VentanaPrincipal& ventana() { return ventana_; }
    PantallaWin& pantalla() { return pantalla_; }

private:
    VentanaPrincipal ventana_;
    PantallaWin pantalla_;
    Juego juego_;
    vista::Mando mando_;
};

}  // namespace quindor::win
