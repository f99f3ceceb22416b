// The About window (Form2): the game's icon, title, version, credits, logo
// and web address. It takes the language when it is built and centres itself
// on the screen every time it is shown.
#pragma once

#include "ui/ventanas/dialogo.h"

namespace quindor {

class VentanaAcerca : public Dialogo {
    Q_OBJECT

public:
    VentanaAcerca(bool ingles, QWidget* parent);
};

// Opens a fresh About window modally and returns once it is closed.
void mostrarAcerca(QWidget* parent, bool ingles);

}  // namespace quindor
