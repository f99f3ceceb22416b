/*
 * Builds the notice from the text, caption and language (the strings passed on as UTF-8) and shows
 * it as a modal dialog that lives only for the call.
 */
#include "ui/ventanas/aviso.h"

#include "vista/ventanas/ventanas.h"

namespace quindor {

Aviso::Aviso(const QString& texto, const QString& caption, bool ingles, QWidget* parent)
    : Dialogo(vista::ventanas::aviso(texto.toStdString(), caption.toStdString(), ingles), parent) {}

void mostrarAviso(QWidget* parent, const QString& texto, const QString& caption, bool ingles) {
    Aviso aviso(texto, caption, ingles, parent);
    aviso.exec();
}

}  // namespace quindor
