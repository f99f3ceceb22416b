// The options dialog: scoring type and the computer's level of play.
//
// The widgets only: reading the store, the question before a change, the
// probe write and what is written are the board layer's options flow
// (vista/opciones.h), which the dialog feeds with its buttons.
// Every opening builds a fresh dialog, so it always starts from the store.
#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

#include "engine/ajustes.h"
#include "vista/opciones.h"

class QKeyEvent;
class QPushButton;
class QRadioButton;

namespace quindor {

class Pantalla;

class VentanaOpciones : public QDialog {
    Q_OBJECT

public:
    // Builds the dialog on flujo, which must outlive it, in the stored
    // language with the stored settings selected. Nothing is written until
    // the player accepts.
    VentanaOpciones(vista::Opciones& flujo, QWidget* parent);
    // The same on a flow of its own (see vista::Opciones for the arguments).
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
    // On propio when given, else on *flujo.
    VentanaOpciones(std::unique_ptr<vista::Opciones> propio, vista::Opciones* flujo, QWidget* parent);
    void cargar();
    void aceptar();
    // The option buttons as the flow reads them.
    vista::EleccionOpciones eleccion() const;

    std::unique_ptr<vista::Opciones> propio_;  // the flow, when the dialog made it
    vista::Opciones& flujo_;
    std::array<QRadioButton*, 5> opcion_{};
    QPushButton* cancelar_ = nullptr;
    QPushButton* aceptar_ = nullptr;
};

// Opens a fresh options dialog on flujo modally and returns once it is
// closed; the caller repaints the board.
void mostrarOpciones(vista::Opciones& flujo, QWidget* parent);
// The same on a flow of its own (see vista::Opciones for the arguments).
void mostrarOpciones(ajustes::Almacen& almacen, Pantalla& pantalla, QWidget* parent,
                     const std::function<void()>& alConfirmar);

}  // namespace quindor
