// Where the board's parts sit, in the board's logical pixels: the scroll
// arrows, the two panels, the draw/pass button, the totals' labels and the
// boneyard's face-down tiles. The same numbers on every front-end; a
// front-end places its native controls and paints its pictures there.
#pragma once

#include <array>

#include "vista/geometria.h"

namespace quindor::vista {

// Command3(0) "->" and Command3(1) "<-".
// A half tile, which is also a line slot's size, and a whole tile lying
// across the hand.
inline constexpr int Medio = 20;
inline constexpr int AnchoFicha = 2 * Medio;
inline constexpr Rect LugarFlecha[2] = {{37, 149, 20, 20}, {477, 149, 20, 20}};
// Frame1, the boneyard panel, and Frame2, the totals panel.
inline constexpr Rect LugarPozo{512, 8, 105, 225};
inline constexpr Rect LugarTotales{512, 232, 105, 65};
// Command1(1), the draw/pass button, at (8, 192) in Frame1.
inline constexpr Rect LugarBoton{LugarPozo.x + 8, LugarPozo.y + 192, 89, 25};
// In Frame2: "P1:" and "Com:" (Label3), and the totals Label4(0), Label4(1).
// "Com:" reaches into its total's box; the total is right-aligned.
inline constexpr Rect LugarNombreP1{LugarTotales.x + 16, LugarTotales.y + 16, 25, 17};
inline constexpr Rect LugarNombreCom{LugarTotales.x + 16, LugarTotales.y + 40, 33, 17};
inline constexpr Rect LugarTotal[2] = {{LugarTotales.x + 40, LugarTotales.y + 16, 57, 17},
                                       {LugarTotales.x + 40, LugarTotales.y + 40, 57, 17}};

// Quedan(i), i 0..13, a face-down tile of the boneyard: two columns of
// Frame1, seven and five deep, and the two tiles never drawn below them.
constexpr Rect lugarQuedan(int i) {
    const int x = i <= 6 ? 8 : 56;
    const int y = i <= 6 ? 16 + 24 * i : i <= 11 ? 16 + 24 * (i - 7) : i == 13 ? 136 : 160;
    return {LugarPozo.x + x, LugarPozo.y + y, 40, 20};
}

// True when a control lies over p on the board: either panel, with all that
// is on it, or a scroll arrow on screen (flechas as Linea::Command3 has
// them: 0 "->", 1 "<-"). The line slot beneath takes neither hover nor drop
// there; a front-end's vista::Frente::cubierto answers with this.
constexpr bool cubierto(Punto p, const std::array<bool, 2>& flechas) {
    if (LugarPozo.contiene(p) || LugarTotales.contiene(p)) return true;
    for (std::size_t i = 0; i < flechas.size(); ++i)
        if (flechas[i] && LugarFlecha[i].contiene(p)) return true;
    return false;
}

}  // namespace quindor::vista
