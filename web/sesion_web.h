// One game in the page: the screen port, the engine, the commands and the
// board, built in that order on a store and a random source of the owner's
// (web/principal.cpp: localStorage and the clock). The session is the board
// layer's front-end (vista::Frente): it turns the page's input, reported
// through web/exportes.cpp, into the layer's calls and sends the page what
// to show.
#pragma once

#include "engine/ajustes.h"
#include "engine/azar.h"
#include "engine/juego.h"
#include "vista/accesible.h"
#include "vista/frente.h"
#include "vista/mando.h"
#include "vista/tablero.h"
#include "vista/ventanas/menus.h"
#include "web/pantalla_web.h"

namespace quindor::web {

class SesionWeb : public vista::Frente {
public:
    // The store and the random source must outlive the session.
    SesionWeb(ajustes::Almacen& almacen, Azar& azar);
    SesionWeb(const SesionWeb&) = delete;
    SesionWeb& operator=(const SesionWeb&) = delete;

    // Deals the first hand (the computer's reply may run at once), the board
    // holding the page's focus or not: the first picture is drawn as it is.
    void iniciar(bool conFoco);
    // The game itself, for code that builds positions (tests); the page
    // changes it only through the commands. Show such a change with
    // refrescar().
    Juego& juego() { return juego_; }
    // Shows the game as it stands: the main window's controls and menus, the
    // board, the accessible items.
    void refrescar();

    // ---- the page's input
    void presionar(vista::Punto p, bool otroBoton, vista::Dispositivo d) { tablero_.presionar(p, otroBoton, d); }
    void mover(vista::Punto p, bool botones) { tablero_.mover(p, botones); }
    void soltar(vista::Punto p, bool botones) { tablero_.soltar(p, botones); }
    void cancelarArrastre() { tablero_.cancelarArrastre(); }
    bool tecla(vista::Tecla t) { return tablero_.tecla(t); }
    void foco(bool entra, bool porTabulador);
    void pulsarBoton() { mando_.pulsarBoton(); }
    void desplazar(int flecha) { mando_.desplazar(flecha); }
    void presionEnBoton() { tablero_.presionEnBoton(); }
    void relevo() { mando_.relevo(); }
    void orden(vista::ventanas::Orden o);
    // The page's scale changed (zoom, another screen): draw everything anew.
    void escalaCambio();
    // The first picture of the board is on screen (the page says so once).
    // The screen reader's items wait for it: the player sees the board
    // first, and hears of it a frame later.
    void presentado();

    // ---- vista::Frente
    bool cubierto(vista::Punto p) const override;
    void puntero(const vista::PunteroArrastre& icono) override;
    void repintar() override;
    void seleccionCambio() override;
    void pitido() override;
    bool pulsarFlecha(int flecha) override;

private:
    // Before any window opens over the board.
    void antesDeVentana();
    void pintar();
    void contarAccesible();

    ajustes::Almacen& almacen_;
    PantallaWeb pantalla_;
    Juego juego_;
    vista::Mando mando_;
    vista::Tablero tablero_;
    vista::accesible::Observador observador_;
    vista::PunteroArrastre icono_;
    bool foco_ = false;
    bool presentado_ = false;
    bool accesiblePendiente_ = false;
    bool terminado_ = false;
};

}  // namespace quindor::web
