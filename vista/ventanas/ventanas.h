// The game's secondary windows described once: the computer's notice, the
// result of a game, the score sheet, About and the options. Each function
// gives the whole window in the game's language; a front-end builds it,
// shows it modally and reports which button ended it.
#pragma once

#include <array>
#include <string_view>

#include "vista/opciones.h"
#include "vista/ventanas/descripcion.h"

namespace quindor {
struct HojaPuntaje;
}

namespace quindor::vista::ventanas {

// Form5, the notice that Msg shows: que in bold over the bubble, OK.
Ventana aviso(std::string_view que, std::string_view titulo, bool ingles);
// Form6, the end of a game: two faces of the same mood, the verdict, the
// final score ("P1 - Com") and OK.
Ventana resultado(bool gano, std::string_view marcador, std::string_view titulo, bool ingles);
// Form3, the score sheet: both columns' running totals, the rows shown and
// struck through as the sheet says.
Ventana hoja(const HojaPuntaje& hoja, bool ingles);
// Form2, About.
Ventana acerca(bool ingles);

// Form4, the options: Option1(0) per unit, (1) per tenth, (2)..(4) easy,
// medium, hard, selected as e says.
inline constexpr int NumOpciones = 5;
enum Opcion : int { PorUnidad = 0, PorDecena = 1, Facil = 2 };
using BotonesOpciones = std::array<bool, NumOpciones>;
Ventana opciones(const EleccionOpciones& e, bool ingles);
// The buttons selected for a choice, and the choice the buttons make. Each
// group always has exactly one button selected.
BotonesOpciones botonesDe(const EleccionOpciones& e);
EleccionOpciones eleccionDe(const BotonesOpciones& b);
// Selecting button i clears the others of its group.
void seleccionar(BotonesOpciones& b, int i);

}  // namespace quindor::vista::ventanas
