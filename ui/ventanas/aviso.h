// The notice window (Form5): the computer speaks one short text in a speech
// bubble.
#pragma once

#include <QString>

#include "ui/ventanas/dialogo.h"

namespace quindor {

class Aviso : public Dialogo {
    Q_OBJECT
public:
    // caption is the main window's current caption; ingles picks the button's
    // language. OK, Enter and the close box all close it.
    Aviso(const QString& texto, const QString& caption, bool ingles, QWidget* parent);
};

// Shows a fresh notice modally and returns once the player has closed it.
// Nothing outlives the call, so each notice reads its language and caption
// anew.
void mostrarAviso(QWidget* parent, const QString& texto, const QString& caption, bool ingles);

}  // namespace quindor
