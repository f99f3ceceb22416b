// The two panels at the right of the board: the boneyard with its draw/pass
// button, and the running totals.
#pragma once

#include <QFrame>

#include "ui/art/stock.h"

class QLabel;
class QPushButton;

namespace quindor {

class Juego;

// Frame1: the face-down tiles still in the boneyard and Command1(1).
class PanelPozo : public QFrame {
    Q_OBJECT
public:
    PanelPozo(const Juego& juego, art::Stock& stock, QWidget* padre);
    QPushButton* boton() const { return boton_; }
    // Place of boneyard picture Quedan(i) in the panel.
    static QPoint lugar(int i);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const Juego& juego_;
    art::Stock& stock_;
    QPushButton* boton_;
};

// Frame2: "P1:" and "Com:" with the two totals.
class PanelTotales : public QFrame {
    Q_OBJECT
public:
    explicit PanelTotales(QWidget* padre);
    void mostrar(const QString& jugador, const QString& com);
    QLabel* total(int i) const { return totales_[i]; }

private:
    QLabel* totales_[2];
};

}  // namespace quindor
