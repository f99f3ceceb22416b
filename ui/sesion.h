// One game on screen: the screen port, the engine, the commands and the main
// window, built in that order and destroyed in the reverse one, so the window
// and its views never outlive the game they show nor the commands they give.
// The engine needs the screen port when it is built and the window needs the
// engine: the port and the commands are given the window before it exists,
// and first use it from an operation, which can only start once it is built.
#pragma once

#include "engine/juego.h"
#include "ui/pantalla_qt.h"
#include "ui/ventana_principal.h"
#include "vista/mando.h"

namespace quindor {

class Sesion {
public:
    Sesion(ajustes::Almacen& almacen, Azar& azar);
    Sesion(const Sesion&) = delete;
    Sesion& operator=(const Sesion&) = delete;

    // The game itself, for code that builds positions (tests); the window
    // changes it only through the commands.
    Juego& juego() { return juego_; }
    VentanaPrincipal& ventana() { return ventana_; }
    // The screen port the game opens its windows through, for tests.
    PantallaQt& pantalla() { return pantalla_; }
    const vista::Mando& mando() const { return mando_; }

private:
    PantallaQt pantalla_;
    Juego juego_;
    vista::Mando mando_;
    VentanaPrincipal ventana_;
};

}  // namespace quindor
