// The score sheet: the running totals after each of the last ten hands, every
// superseded total struck through. Built afresh at each showing from the
// engine's sheet, so it always shows what the sheet holds and the language
// of the moment; OK, Enter and the close box close it.
#pragma once

#include <windows.h>

#include "engine/hoja.h"
#include "win/ventanas/dialogo.h"

namespace quindor::win {

class VentanaHoja : public Dialogo {
public:
    // Row i of each column, its strike lines, the heads; the OK button is IDOK.
    static constexpr int IdLabel1 = 300;  // + i
    static constexpr int IdLabel2 = 320;  // + i
    static constexpr int IdLine3 = 340;   // + i, i < 9
    static constexpr int IdLine4 = 360;   // + i, i < 9
    static constexpr int IdCabezaP1 = 380;
    static constexpr int IdCabezaCom = 381;

    // hoja must outlive the window.
    VentanaHoja(const HojaPuntaje& hoja, bool ingles);

private:
    void crear() override;

    const HojaPuntaje& hoja_;
    bool ingles_;
};

void mostrarHoja(HWND dueno, const HojaPuntaje& hoja, bool ingles);

}  // namespace quindor::win
