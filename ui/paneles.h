// The two panels at the right of the board: the boneyard with its draw/pass
// button, and the running totals.
#pragma once

#include <QFrame>

#include <memory>

#include "ui/arte/stock.h"

class QLabel;
class QPushButton;

namespace quindor {

class Juego;

// Frame1: the face-down tiles still in the boneyard and Command1(1), the
// draw/pass button, a child named NombreBoton.
class PanelPozo : public QFrame {
    Q_OBJECT
public:
    static constexpr const char* NombreBoton = "Command1(1)";

    // The game must outlive the panel; the pictures are shared, and kept as
    // long as the panel lives.
    PanelPozo(const Juego& juego, std::shared_ptr<art::Stock> stock, QWidget* padre);
    // The button's caption, which the game chooses: draw or pass.
    void ponerTexto(const QString& texto);
    // Place of boneyard picture Quedan(i) in the panel.
    static QPoint lugar(int i);

signals:
    // The player pressed the button (mouse, Space, or Enter through the
    // keyboard controller).
    void pulsado();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const Juego& juego_;
    std::shared_ptr<art::Stock> stock_;
    QPushButton* boton_;  // a child
};

// Frame2: "P1:" and "Com:" with the two totals, children named "Label4(0)"
// and "Label4(1)".
class PanelTotales : public QFrame {
    Q_OBJECT
public:
    explicit PanelTotales(QWidget* padre);
    // The totals as texts; ingles picks the language of their spoken names.
    void mostrar(const QString& jugador, const QString& com, bool ingles);

private:
    QLabel* totales_[2];
};

}  // namespace quindor
