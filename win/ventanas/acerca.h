// The About window: the game's icon, title, version, credits, logo and web
// address. It takes the language when it is built and opens centred on the
// screen of the window that opened it.
#pragma once

#include <windows.h>

#include "win/ventanas/dialogo.h"

namespace quindor::win {

class VentanaAcerca : public Dialogo {
public:
    static constexpr int IdTitulo = 601;    // Label1(0)
    static constexpr int IdVersion = 602;   // Label1(1)
    static constexpr int IdCreditos = 603;  // Label2
    static constexpr int IdWeb = 604;       // Label3(1); the OK button is IDOK

    VentanaAcerca(bool ingles, const Dibujos& dibujos);

private:
    void crear() override;

    bool ingles_;
    const Dibujos& dibujos_;
};

void mostrarAcerca(HWND dueno, bool ingles, const Dibujos& dibujos);

}  // namespace quindor::win
