// The result window that ends a game (Form6): the verdict, the final score
// and two faces that smile or frown with it.
#pragma once

#include <QString>

#include "ui/ventanas/dialogo.h"

namespace quindor {

class VentanaResultado : public Dialogo {
    Q_OBJECT
public:
    // marcador is the final score as shown, player's total first ("151 - 87");
    // caption is the main window's current caption. OK, Enter and the close box
    // close it.
    VentanaResultado(bool gano, const QString& marcador, const QString& caption, bool ingles,
                     QWidget* parent);
};

// Shows a fresh result window modally and returns once the player has closed it.
void mostrarResultado(QWidget* parent, bool gano, const QString& marcador, const QString& caption,
                      bool ingles);

}  // namespace quindor
