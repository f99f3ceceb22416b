/*
 * Builds the About window from its description in the chosen language and runs it modally on the
 * stack.
 */
#include "ui/ventanas/acerca.h"

#include "vista/ventanas/ventanas.h"

namespace quindor {

VentanaAcerca::VentanaAcerca(bool ingles, QWidget* parent) : Dialogo(vista::ventanas::acerca(ingles), parent) {}

void mostrarAcerca(QWidget* parent, bool ingles) {
    VentanaAcerca ventana(ingles, parent);
    ventana.exec();
}

}  // namespace quindor
