// The main window (Form1): the board, its native controls and the menus, all
// built from the board layer's descriptions (vista/ventanas/principal.h,
// vista/ventanas/menus.h).
//
// Its children and actions carry stable object names, for the screen reader's
// code and for tests: "Tablero" (the board), "Frame1" (the boneyard panel)
// with its button "Command1(1)", "Frame2" (the totals) with "Label3(0)",
// "Label3(1)", "Label4(0)" and "Label4(1)", the arrows "Command3(0)" (right)
// and "Command3(1)" (left), the menus "mnuJuego", "mnuConfig", "mnuIdioma",
// "mnuAyuda" and the actions "Menu1(0)" (New), "Menu1(1)" (Centre),
// "Menu1(3)" (Exit), "Menu2(0)" (Options), "mnuIdioma(0)" (Spanish),
// "mnuIdioma(1)" (English), "mnuAcerca".
#pragma once

#include <QMainWindow>
#include <QTimer>

#include <vector>

#include "vista/ventanas/descripcion.h"
#include "vista/ventanas/menus.h"

class QAction;
class QMenu;
class QPushButton;

namespace quindor {

class Juego;
class Pantalla;
namespace ajustes {
class Almacen;
}
namespace vista {
class Mando;
}

class Tablero;
class VentanaHoja;

class VentanaPrincipal : public QMainWindow {
    Q_OBJECT
public:
    // The game, the commands, the store and the screen port must outlive the
    // window. Every change to the game goes through mando, which repaints
    // through refrescar(); the store and the screen are the ones the game
    // was built on, for the options and the language switch.
    VentanaPrincipal(const Juego& juego, vista::Mando& mando, ajustes::Almacen& almacen, Pantalla& pantalla,
                     QWidget* padre = nullptr);
    ~VentanaPrincipal() override;

    // Start-up: centre, apply the language, start the game. The caller shows
    // the window afterwards, so the computer's reply to an opening tile of
    // the player's, and its notices, come before the board appears.
    void cargar();
    // Mirrors the game into the controls and repaints: the one refresh, run
    // after every command and before every window the game opens.
    void refrescar();
    void centrar();
    void iniciarTimer1() { timer1_.start(); }
    // The hourglass over the whole window while the computer is to move.
    void espera(bool espera);

    bool ingles() const;
    VentanaHoja& hoja() { return *hoja_; }

protected:
    bool event(QEvent* ev) override;
    void showEvent(QShowEvent* ev) override;
    void closeEvent(QCloseEvent* ev) override;

private:
    void crearMenus();
    void ordenar(vista::ventanas::Orden orden);
    void aplicarIdioma(bool ingles);
    void cambiarIdioma(bool ingles);

    const Juego& juego_;
    vista::Mando& mando_;
    ajustes::Almacen& almacen_;
    Pantalla& pantalla_;
    Tablero* tablero_;
    // The board's controls, index for index with the description's, each a
    // child of the panel it sits in, or of the board. The panels group their
    // controls for the screen reader; they draw nothing: the board's picture
    // holds them.
    std::vector<QWidget*> controles_;
    QPushButton* flechas_[2]{};
    VentanaHoja* hoja_;
    QTimer timer1_;
    std::vector<QMenu*> menus_;      // index for index with the menu bar's description
    std::vector<QAction*> acciones_;  // every item of every menu, in order
};

}  // namespace quindor
