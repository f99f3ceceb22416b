// The notice window: the computer speaks one short text in a speech bubble.
#pragma once

#include <windows.h>

#include <string_view>

#include "win/ventanas/dialogo.h"

namespace quindor::win {

class Aviso : public Dialogo {
public:
    static constexpr int IdTexto = 501;  // Label1, the notice; the OK button is IDOK

    // titulo is the main window's current caption; ingles picks the button's
    // language. OK, Enter and the close box all close it.
    Aviso(std::string_view texto, std::wstring_view titulo, bool ingles, const Dibujos& dibujos);

private:
    void crear() override;

    std::wstring texto_;
    bool ingles_;
    const Dibujos& dibujos_;
};

// Shows a fresh notice modally over dueno; returns once it has been closed.
// Nothing outlives the call, so each notice reads its language anew.
void mostrarAviso(HWND dueno, std::string_view texto, std::wstring_view titulo, bool ingles,
                  const Dibujos& dibujos);

}  // namespace quindor::win
