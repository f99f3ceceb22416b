// The main window: the board, the two panels, the scroll arrows and the menus.
//
// Its children and actions carry stable object names, for the screen reader's
// code and for tests: "Tablero" (the board), "Frame1" (the boneyard panel)
// with its button "Command1(1)", "Frame2" (the totals) with "Label4(0)" and
// "Label4(1)", the arrows "Command3(0)" (right) and "Command3(1)" (left), the
// menus "mnuJuego", "mnuConfig", "mnuIdioma", "mnuAyuda" and the actions
// "Menu1(0)" (New), "Menu1(1)" (Centre), "Menu1(3)" (Exit), "Menu2(0)"
// (Options), "mnuIdioma(0)" (Spanish), "mnuIdioma(1)" (English), "mnuAcerca".
#pragma once

#include <QMainWindow>
#include <QTimer>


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

class PanelPozo;
class PanelTotales;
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
    // Mirrors the engine's element data into the widgets and repaints: the
    // one refresh, run after every command and before every window the game
    // opens.
    void refrescar();
    void centrar();
    void iniciarTimer1() { timer1_.start(); }

    bool ingles() const;
    VentanaHoja& hoja() { return *hoja_; }

protected:
    bool event(QEvent* ev) override;
    void showEvent(QShowEvent* ev) override;
    void closeEvent(QCloseEvent* ev) override;

private:
    void crearMenus();
    void aplicarIdioma(bool ingles);
    void cambiarIdioma(int indice, bool marcado);

    const Juego& juego_;
    vista::Mando& mando_;
    ajustes::Almacen& almacen_;
    Pantalla& pantalla_;
    Tablero* tablero_;
    PanelPozo* pozo_;
    PanelTotales* totales_;
    QPushButton* flechas_[2];
    VentanaHoja* hoja_;
    QTimer timer1_;
    QMenu* menuJuego_ = nullptr;
    QMenu* menuConfig_ = nullptr;
    QAction* menu1_[4]{};
    QAction* opciones_ = nullptr;
    QAction* idioma_[2]{};
    QAction* acerca_ = nullptr;
};

}  // namespace quindor
