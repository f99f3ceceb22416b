// The board: paints the engine's element data on the green cloth and runs
// the player's drag of a hand tile onto the line.
#pragma once

#include <QCursor>
#include <QWidget>
#include <functional>
#include <memory>

#include "ui/art/stock.h"

namespace quindor {

class Juego;

class Teclado;

class Tablero : public QWidget {
    Q_OBJECT
public:
    static constexpr int Ancho = 623;
    static constexpr int Alto = 308;

    // The game must outlive the board; the pictures are shared, and kept as
    // long as the board lives.
    Tablero(Juego& juego, std::shared_ptr<art::Stock> stock, QWidget* padre = nullptr);

    // Called after every move the board starts, so the window can update
    // the widgets that mirror the engine.
    void alMover(std::function<void()> f) { alMover_ = std::move(f); }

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
    // Tells the window that a move was made, as a drop does.
    void movido() {
        if (alMover_) alMover_();
    }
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

    Juego& juego_;
    std::shared_ptr<art::Stock> stock_;
    std::function<void()> alMover_;
    int manoSlot_ = 0;   // hand slot being dragged, 0 when none
    int slotActual_ = -1;
    QCursor icono_;      // the pointer now shown during the drag
    QCursor buff_;       // the pointer a feedback icon replaced
    Teclado* teclado_;   // a child object
};

}  // namespace quindor
