// The options dialog: scoring type and the computer's level of play.
//
// The window is its description (vista::ventanas::opciones); what a click
// on an option button selects and what the buttons mean are the layer's
// (vista/ventanas/cierre.h: marcar, eleccionDe), and reading the store, the question before a change, the probe write, the
// owner's callback and what is written are the layer's options flow
// (vista/opciones.h), which the dialog feeds with its buttons. Every opening
// builds a fresh dialog, so it always starts from the store.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

#include "vista/opciones.h"
#include "vista/ventanas/ventanas.h"
#include "win/ventanas/dialogo.h"

namespace quindor {
class Pantalla;
namespace ajustes {
class Almacen;
}
}  // namespace quindor

namespace quindor::win {

class VentanaOpciones : public Dialogo {
public:
    // Builds the dialog on flujo, which must outlive it, in the stored
    // language with the stored settings selected. Nothing is written until
    // the player accepts.
    explicit VentanaOpciones(vista::Opciones& flujo);
    // The same on a flow of its own (see vista::Opciones for the arguments).
    VentanaOpciones(ajustes::Almacen& almacen, Pantalla& pantalla, std::function<void()> alConfirmar);

private:
    // On propio when given, else on *flujo.
    VentanaOpciones(std::unique_ptr<vista::Opciones> propio, vista::Opciones* flujo);
    void creado() override;
    void pulsado(int indice) override;
    // Each control's state, index for index with the description's
    // controls (an option button selected), as shown and to show.
    std::vector<bool> marcados() const;
    void poner(const std::vector<bool>& marcados);

    std::unique_ptr<vista::Opciones> propio_;  // the flow, when the dialog made it
    vista::Opciones& flujo_;
};

// Opens a fresh options dialog on flujo modally over dueno and returns once
// it is closed; the caller repaints the board. The main window's command
// passes this to vista::ordenOpciones.
void mostrarOpciones(HWND dueno, vista::Opciones& flujo);
// The same on a flow of its own (see vista::Opciones for the arguments).
void mostrarOpciones(HWND dueno, ajustes::Almacen& almacen, Pantalla& pantalla,
                     const std::function<void()>& alConfirmar);

}  // namespace quindor::win
