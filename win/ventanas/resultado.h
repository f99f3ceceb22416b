// The result window that ends a game: the verdict, the final score and two
// faces that both smile or both frown with it.
#pragma once

#include <windows.h>

#include <string_view>

#include "win/ventanas/dialogo.h"

namespace quindor::win {

class Resultado : public Dialogo {
public:
    static constexpr int IdVeredicto = 401;  // Label1
    static constexpr int IdMarcador = 402;   // Label2; the OK button is IDOK

    // marcador is the final score, the player's total first ("151 - 87");
    // titulo is the main window's current caption. OK, Enter and the close
    // box close it.
    Resultado(bool gano, std::string_view marcador, std::wstring_view titulo, bool ingles, const Dibujos& dibujos);

private:
    void crear() override;

    bool gano_;
    std::wstring marcador_;
    bool ingles_;
    const Dibujos& dibujos_;
};

void mostrarResultado(HWND dueno, bool gano, std::string_view marcador, std::wstring_view titulo, bool ingles,
                      const Dibujos& dibujos);

}  // namespace quindor::win
