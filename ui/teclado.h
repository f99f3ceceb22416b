// Keyboard play on the board, the Qt side: turns key events into the board
// layer's keys (vista/seleccion.h, which holds the selection, the lifted tile
// and laying it through the drop's own command), lets the draw/pass button
// and the scroll arrows join the board's Tab chain. The selection's frames
// are in the board layer's picture of the board.
#pragma once

#include <QObject>
#include <QPointer>
#include <optional>

#include "engine/linea.h"
#include "vista/tablero.h"

class QKeyEvent;
class QPushButton;

namespace quindor {

class Teclado : public QObject {
    Q_OBJECT
public:
    // The layer's board must outlive this; the board's widget owns it.
    explicit Teclado(vista::Tablero& vista);

    // Lets the draw/pass button and the two arrows join the Tab chain (by
    // keyboard only, so a click never gives them a focus frame) and answer
    // Enter as well as Space.
    void enlazar(QPushButton* boton, QPushButton* flechaDerecha, QPushButton* flechaIzquierda);

    // A key for the board; false when the board leaves it to others (a key
    // with a modifier, one the board does not use), so the window's
    // shortcuts and the menus' Alt letters are never shadowed.
    bool tecla(QKeyEvent* ev);
    // Presses scroll arrow i (0 right, 1 left) if it is on screen; false
    // when it is not (the layer then beeps).
    bool pulsarFlecha(int i);

    // The board layer's selection, as the screen reader and tests read it.
    void mostrar() { vista_.seleccion().mostrar(); }
    void ocultar() { vista_.seleccion().ocultar(); }
    bool visible() const { return vista_.seleccion().visible(); }
    void ajustar() { vista_.seleccion().ajustar(); }
    // Hand slot selected (1-based), 0 when the hand is empty.
    int manoSlot() const { return vista_.seleccion().manoSlot(); }
    // The end picked for a tile that fits both, while it is lifted.
    std::optional<Lado> levantada() const { return vista_.seleccion().levantada(); }
    // The ends the tile of hand slot k fits, as {left, right}.
    std::pair<bool, bool> encaja(int k) const { return vista_.seleccion().encaja(k); }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    vista::Tablero& vista_;
    QPointer<QPushButton> boton_;
    QPointer<QPushButton> flechas_[2];
};

}  // namespace quindor
