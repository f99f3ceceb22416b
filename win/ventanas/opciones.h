// The options dialog: scoring type and the computer's level of play.
//
// It reads both settings when it opens and writes them only when accepted.
// Accepting after the player touched any option first asks, because the new
// settings end the current game; answering Cancel there drops the choices.
// The dialog does not end the game itself: it reports the confirmed change to
// its owner, who does. Every opening builds a fresh dialog, so it always
// starts from the store.
#pragma once

#include <windows.h>

#include <array>
#include <functional>

#include "engine/ajustes.h"
#include "win/ventanas/dialogo.h"

namespace quindor {
class Pantalla;
}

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

    // The question before a change and the store's refusal are asked on
    // pantalla. alConfirmar runs while the dialog is still open, once a
    // change was confirmed and the store took a probe write, just before the
    // new settings are written; it is where the owner ends the game.
    VentanaOpciones(ajustes::Almacen& almacen, Pantalla& pantalla, std::function<void()> alConfirmar);

private:
    void crear() override;
    void comando(int id, int aviso) override;
    void cargar();
    void seleccionar(int indice);
    bool marcada(int indice) const;
    void aceptar();
    void escribirSeleccion();
    // Writes both settings back as the store holds them; false when the
    // store did not take them.
    bool reescribirGuardados();

    ajustes::Almacen& almacen_;
    Pantalla& pantalla_;
    std::function<void()> alConfirmar_;
    // True while cargar() sets the option buttons from code.
    bool cargando_ = false;
    // True once the player has clicked any option button since opening.
    bool cambiado_ = false;
};

// Opens a fresh options dialog modally over dueno and returns once it is
// closed; the caller repaints the board.
void mostrarOpciones(HWND dueno, ajustes::Almacen& almacen, Pantalla& pantalla,
                     const std::function<void()>& alConfirmar);

}  // namespace quindor::win
