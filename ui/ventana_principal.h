// The main window: the board, the two panels, the scroll arrows and the menus.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <functional>

#include "ui/art/stock.h"

class QAction;
class QMenu;
class QPushButton;

namespace quindor {

class Juego;

class PanelPozo;
class PanelTotales;
class Tablero;
class VentanaHoja;

class VentanaPrincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit VentanaPrincipal(Juego& juego, QWidget* padre = nullptr);
    ~VentanaPrincipal() override;

    // Start-up: centre, apply the language, start the game. The caller shows
    // the window afterwards, so the computer's reply to an opening tile of
    // the player's, and its notices, come before the board appears.
    void cargar();
    // Mirrors the engine's element data into the widgets and repaints.
    void refrescar();
    void centrar();
    void iniciarTimer1() { timer1_.start(); }

    Juego& juego() { return juego_; }
    VentanaHoja& hoja() { return *hoja_; }
    Tablero* tablero() const { return tablero_; }
    PanelPozo* pozo() const { return pozo_; }
    PanelTotales* totales() const { return totales_; }
    QPushButton* flecha(int i) const { return flechas_[i]; }
    QAction* accionMenu1(int i) const { return menu1_[i]; }
    QAction* accionOpciones() const { return opciones_; }
    QAction* accionIdioma(int i) const { return idioma_[i]; }
    QAction* accionAcerca() const { return acerca_; }
    QMenu* menuJuego() const { return menuJuego_; }
    QMenu* menuConfig() const { return menuConfig_; }
    QMenu* menuIdioma() const { return menuIdioma_; }
    QMenu* menuAyuda() const { return menuAyuda_; }

protected:
    bool event(QEvent* ev) override;
    void showEvent(QShowEvent* ev) override;
    void closeEvent(QCloseEvent* ev) override;

private:
    void crearMenus();
    void aplicarIdioma(bool ingles);
    void cambiarIdioma(int indice, bool marcado);
    // Runs abrir, which opens a window of the player's (New game, Options,
    // About, the exit question). A hand-off tick that falls while it is open
    // is held back, so the computer never moves under it; when the last such
    // window closes and abrir returned true, the held reply is played at once.
    void abrirDelJugador(const std::function<bool()>& abrir);

    Juego& juego_;
    art::Stock stock_;
    Tablero* tablero_;
    PanelPozo* pozo_;
    PanelTotales* totales_;
    QPushButton* flechas_[2];
    VentanaHoja* hoja_;
    QTimer timer1_;
    int ventanasDelJugador_ = 0;
    bool tickRetenido_ = false;
    QMenu* menuJuego_ = nullptr;
    QMenu* menuConfig_ = nullptr;
    QMenu* menuIdioma_ = nullptr;
    QMenu* menuAyuda_ = nullptr;
    QAction* menu1_[4]{};
    QAction* opciones_ = nullptr;
    QAction* idioma_[2]{};
    QAction* acerca_ = nullptr;
};

}  // namespace quindor
