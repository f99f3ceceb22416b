// Keyboard play on the board: a selection in the player's hand, laying the
// selected tile at an end, and the keys that press the draw/pass button and
// the scroll arrows. A lay is the same engine call as a drop on the free pair
// of that end, so rules, notices and the hand-off do not depend on the device.
#pragma once

#include <QObject>
#include <QPointer>
#include <optional>

#include "engine/linea.h"

class QKeyEvent;
class QPainter;
class QPushButton;

namespace quindor {

class Juego;
class Mando;

class Tablero;

class Teclado : public QObject {
    Q_OBJECT
public:
    // The game and the commands must outlive the board, which owns this.
    Teclado(const Juego& juego, Mando& mando, Tablero& tablero);

    // Lets the draw/pass button and the two arrows join the Tab chain (by
    // keyboard only, so a click never gives them a focus frame) and answer
    // Enter as well as Space.
    void enlazar(QPushButton* boton, QPushButton* flechaDerecha, QPushButton* flechaIzquierda);

    // A key for the board; false when the board leaves it to others, so the
    // window's shortcuts and the menus' Alt letters are never shadowed.
    bool tecla(QKeyEvent* ev);
    // The selection shows from the first key on the board until a mouse press.
    void mostrar();
    void ocultar();
    bool visible() const { return visible_; }
    // Keeps the selection inside the hand after any change of position.
    void ajustar();
    // Frames the selected tile and the end(s) it may go to.
    void pintar(QPainter& p, qreal dpr) const;

    // Hand slot selected (1-based), 0 when the hand is empty.
    int seleccion() const;
    // The end picked for a tile that fits both, while it is lifted.
    std::optional<Lado> levantada() const { return levantada_; }
    // The ends the tile of hand slot k fits, as {left, right}.
    std::pair<bool, bool> encaja(int k) const;

signals:
    // The selection or the picked end moved: the screen reader follows it.
    void seleccionCambio();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    bool mover(int destino);
    void poner();
    bool colocar(Lado lado);
    void pulsarFlecha(int i);

    const Juego& juego_;
    Mando& mando_;
    Tablero& tablero_;
    QPointer<QPushButton> boton_;
    QPointer<QPushButton> flechas_[2];
    int sel_ = 1;
    std::optional<Lado> levantada_;
    bool visible_ = false;
};

}  // namespace quindor
