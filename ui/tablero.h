// The board: paints the engine's element data on the green cloth and runs
// the player's drag of a hand tile onto the line.
#pragma once

#include <QCursor>
#include <QWidget>
#include <memory>

#include "ui/art/stock.h"

namespace quindor {

class Juego;
class Mando;

class Teclado;

class Tablero : public QWidget {
    Q_OBJECT
public:
    static constexpr int Ancho = 623;
    static constexpr int Alto = 308;

    // The game and the commands must outlive the board; the pictures are
    // shared, and kept as long as the board lives. The board reads the game
    // and changes it only through mando.
    Tablero(const Juego& juego, Mando& mando, std::shared_ptr<art::Stock> stock, QWidget* padre = nullptr);

    // The line slot under a point, or -1 (hidden slots, and slots covered by
    // a child widget, take no drag events).
    int slotEn(QPoint p) const;
    // The player's half-tile element under a point, or 0.
    int elementoEn(QPoint p) const;
    bool arrastrando() const { return manoSlot_ != 0; }
    // Drops a drag whose release will never come (a window opened over the
    // board took it): the tile goes back, the pointer is restored.
    void cancelarArrastre() { terminarArrastre(); }

    // ---- keyboard and screen reader (ui/teclado.h, ui/tablero_accesible.h)
    Teclado& teclado() const { return *teclado_; }
    const Juego& juego() const { return juego_; }
    // The position changed: the selection and the screen reader follow.
    void posicionCambio();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    void sobreSlot(int s);
    void terminarArrastre();

    const Juego& juego_;
    Mando& mando_;
    std::shared_ptr<art::Stock> stock_;
    int manoSlot_ = 0;   // hand slot being dragged, 0 when none
    int slotActual_ = -1;
    QCursor icono_;      // the pointer now shown during the drag
    QCursor buff_;       // the pointer a feedback icon replaced
    Teclado* teclado_;   // a child object
};

}  // namespace quindor
