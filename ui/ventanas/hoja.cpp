#include "ui/ventanas/hoja.h"

#include <QCloseEvent>

#include <utility>

#include "vista/ventanas/ventanas.h"

namespace quindor {

VentanaHoja::VentanaHoja(const HojaPuntaje& hoja, std::function<bool()> ingles, QWidget* parent)
    : Dialogo(vista::ventanas::hoja(hoja, ingles()), parent), hoja_(hoja), ingles_(std::move(ingles)) {}

int VentanaHoja::mostrar() {
    actualizar(vista::ventanas::hoja(hoja_, ingles_()));
    return exec();
}

// The close box works like OK: the sheet hides, keeping its rows, and is
// never destroyed nor closed, so it never counts as the last window closing.
// Hiding also ends a running exec().
void VentanaHoja::closeEvent(QCloseEvent* e) {
    e->ignore();
    hide();
}

}  // namespace quindor
