// The options dialog: scoring type and the computer's level of play.
//
// The controls only: reading the store, the question before a change, the
// probe write, the owner's callback and what is written are the board
// layer's options flow (vista/opciones.h), which the dialog feeds with its
// buttons. Every opening builds a fresh dialog, so it always starts from the
// store.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "vista/opciones.h"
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
    // Option buttons Option1(i) have id IdOpcion + i: 0 per unit, 1 per
    // tenth, then the levels easy, medium, hard at 2, 3, 4 (level = i - 1).
    static constexpr int IdOpcion = 210;
    static constexpr int IdFrame1 = 201;
    static constexpr int IdFrame2 = 202;
    static constexpr int IdCancelar = 100;  // Command1(0); Command1(1) is IDOK
    static constexpr int PorUnidad = 0;
    static constexpr int PorDecena = 1;
    static constexpr int Facil = 2;

    // Builds the dialog on flujo, which must outlive it, in the stored
    // language with the stored settings selected. Nothing is written until
    // the player accepts.
    explicit VentanaOpciones(vista::Opciones& flujo);
    // The same on a flow of its own (see vista::Opciones for the arguments).
    VentanaOpciones(ajustes::Almacen& almacen, Pantalla& pantalla, std::function<void()> alConfirmar);

private:
    // On propio when given, else on *flujo.
    VentanaOpciones(std::unique_ptr<vista::Opciones> propio, vista::Opciones* flujo);
    void crear() override;
    void comando(int id, int aviso) override;
    void cargar();
    void seleccionar(int indice);
    bool marcada(int indice) const;
    // The option buttons as the flow reads them.
    vista::EleccionOpciones eleccion() const;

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
