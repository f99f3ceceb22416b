// The options dialog: scoring type and the computer's level of play.
//
// It reads both settings when it opens and writes them only when accepted.
// Accepting after the player touched any option first asks, because the new
// settings end the current game; answering Cancel there drops the choices.
// The dialog does not end the game itself: it reports the confirmed change to
// its owner, who does.
// Every opening builds a fresh dialog, so it always starts from the store.
#pragma once

#include <QDialog>

#include <array>
#include <functional>

#include "engine/ajustes.h"

class QKeyEvent;
class QPushButton;
class QRadioButton;

namespace quindor {

class Pantalla;

class VentanaOpciones : public QDialog {
    Q_OBJECT

public:
    // Builds the dialog in the stored language with the stored settings
    // selected. Nothing is written until the player accepts. The question
    // before a change and the store's refusal are asked on pantalla.
    // alConfirmar runs while the dialog is still open, once a change was
    // confirmed and the store took a probe write, just before the new
    // settings are written; it is where the owner ends the game.
    VentanaOpciones(ajustes::Almacen& almacen, Pantalla& pantalla, std::function<void()> alConfirmar,
                    QWidget* parent);

    // Indices of the option buttons: 0 per unit, 1 per tenth, then the
    // levels easy, medium, hard at 2, 3, 4 (level = index - 1).
    static constexpr int PorUnidad = 0;
    static constexpr int PorDecena = 1;
    static constexpr int Facil = 2;

protected:
    // Escape is deliberately inert: the dialog has no key for cancel, so a
    // stray Escape can never drop the player's choices.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void cargar();
    void alPulsarOpcion();
    void aceptar();
    void escribirSeleccion();
    // Writes both settings back as the store holds them; false when the
    // store did not take them.
    bool reescribirGuardados();

    ajustes::Almacen& almacen_;
    Pantalla& pantalla_;
    std::function<void()> alConfirmar_;
    std::array<QRadioButton*, 5> opcion_{};
    QPushButton* cancelar_ = nullptr;
    QPushButton* aceptar_ = nullptr;
    // True while cargar() sets the option buttons from code.
    bool cargando_ = false;
    // True once the player has clicked any option button since opening.
    bool cambiado_ = false;
};

// Opens a fresh options dialog modally and returns once it is closed; the
// caller repaints the board. alConfirmar is as for VentanaOpciones.
void mostrarOpciones(ajustes::Almacen& almacen, Pantalla& pantalla, QWidget* parent,
                     const std::function<void()>& alConfirmar);

}  // namespace quindor
