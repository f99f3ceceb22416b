/*
 * Builds the result window from the board layer's description, turning the Qt strings into
 * standard strings for it; mostrarResultado runs a fresh one modally and returns after it closes.
 */
#include "ui/ventanas/resultado.h"

#include "vista/ventanas/ventanas.h"

namespace quindor {

VentanaResultado::VentanaResultado(bool gano, const QString& marcador, const QString& caption, bool ingles,
                                   QWidget* parent)
    : Dialogo(vista::ventanas::resultado(gano, marcador.toStdString(), caption.toStdString(), ingles), parent) {}

void mostrarResultado(QWidget* parent, bool gano, const QString& marcador, const QString& caption,
                      bool ingles) {
    VentanaResultado ventana(gano, marcador, caption, ingles, parent);
    ventana.exec();
}

}  // namespace quindor
