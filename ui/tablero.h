// The board on Qt: copies the board layer's picture of the position
// (vista/composicion.h) to the screen and turns the mouse, key and focus
// events into calls of the board layer (vista/tablero.h), which holds the
// drag and the keyboard selection. It is the layer's front-end
// (vista::Frente): it shows the pointer the layer asks for and answers which
// child widget covers a point.
#pragma once

#include <QWidget>
#include <memory>

#include "vista/frente.h"
#include "vista/tablero.h"

namespace quindor {

class Juego;

class Teclado;

class Tablero : public QWidget, private vista::Frente {
    Q_OBJECT
public:
    static constexpr int Ancho = vista::AnchoTablero;
    static constexpr int Alto = vista::AltoTablero;

    // The game and the commands must outlive the board. The board reads the
    // game and changes it only through mando.
    Tablero(const Juego& juego, vista::Mando& mando, QWidget* padre = nullptr);
    ~Tablero() override;

    // The line slot under a point, or -1 (hidden slots, and slots covered by
    // a child widget, take no drag events).
    int slotEn(QPoint p) const { return vista_.slotEn({p.x(), p.y()}); }
    // The player's half-tile element under a point, or 0.
    int elementoEn(QPoint p) const { return vista_.elementoEn({p.x(), p.y()}); }
    bool arrastrando() const { return vista_.arrastrando(); }
    // Drops a drag whose release will never come (a window opened over the
    // board took it): the tile goes back, the pointer is restored.
    void cancelarArrastre() { vista_.cancelarArrastre(); }

    // ---- keyboard and screen reader (ui/teclado.h; ui/tablero_accesible.h
    // follows the two signals below)
    Teclado& teclado() const { return *teclado_; }
    const vista::Seleccion& seleccion() const { return vista_.seleccion(); }
    const Juego& juego() const { return juego_; }
    // The position changed: the selection follows, then posicionCambiada.
    void posicionCambio();
    // While the computer is to move the board shows the hourglass, unless a
    // drag's icon is up (vista/cursor.h).
    void espera(bool espera);

signals:
    // After the selection has followed a change of position.
    void posicionCambiada();
    // The selection or the picked end moved.
    void seleccionMovida();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    // vista::Frente
    bool cubierto(vista::Punto p) const override;
    void puntero(const vista::PunteroArrastre& icono) override;
    void repintar() override;
    void seleccionCambio() override;
    void pitido() override;
    bool pulsarFlecha(int flecha) override;

    void ponerCursor();

    const Juego& juego_;
    vista::PunteroArrastre icono_;
    bool espera_ = false;
    vista::Tablero vista_;
    // Declared after vista_, whose selection it drives, so it goes first.
    std::unique_ptr<Teclado> teclado_;
};

}  // namespace quindor
