// The options dialog (Form4): scoring type and the computer's level of play.
//
// The widgets only: reading the store, the question before a change, the
// probe write and what is written are the board layer's options flow
// (vista/opciones.h), which the dialog feeds with its buttons.
// Every opening builds a fresh dialog, so it always starts from the store.
#pragma once

#include <functional>
#include <memory>

#include "engine/ajustes.h"
#include "ui/ventanas/dialogo.h"
#include "vista/opciones.h"
#include "vista/ventanas/descripcion.h"

namespace quindor {

class Pantalla;

class VentanaOpciones : public Dialogo {
    Q_OBJECT

public:
    // Builds the dialog on flujo, which must outlive it, in the stored
    // language with the stored settings selected. Nothing is written until
    // the player accepts. Escape does nothing: a stray Escape can never drop
    // the player's choices.
    VentanaOpciones(vista::Opciones& flujo, QWidget* parent);
    // The same on a flow of its own (see vista::Opciones for the arguments).
    VentanaOpciones(ajustes::Almacen& almacen, Pantalla& pantalla, std::function<void()> alConfirmar,
                    QWidget* parent);

protected:
    // OK asks the flow, which may ask the player, before the dialog closes.
    void accion(vista::ventanas::Accion a) override;

private:
    // On propio when given, else on *flujo.
    VentanaOpciones(std::unique_ptr<vista::Opciones> propio, vista::Opciones* flujo, QWidget* parent);
    VentanaOpciones(vista::ventanas::Ventana v, std::unique_ptr<vista::Opciones>&& propio, vista::Opciones* flujo,
                    QWidget* parent);
    // The option buttons as the flow reads them.
    vista::EleccionOpciones eleccion() const;

    vista::ventanas::Ventana ventana_;  // its description, to read its controls' states by
    std::unique_ptr<vista::Opciones> propio_;  // the flow, when the dialog made it
    vista::Opciones& flujo_;
};

// Opens a fresh options dialog on flujo modally and returns once it is
// closed; the caller repaints the board.
void mostrarOpciones(vista::Opciones& flujo, QWidget* parent);
// The same on a flow of its own (see vista::Opciones for the arguments).
void mostrarOpciones(ajustes::Almacen& almacen, Pantalla& pantalla, QWidget* parent,
                     const std::function<void()>& alConfirmar);

}  // namespace quindor
