/*
 * Keeps the score sheet as running totals in text form. Each scored hand adds its points to the
 * previous row's totals, writes the result as the next row and copies that row into the totals
 * panel. Once ten rows are filled, the rows shift up so that the newest total is always in the
 * last row. reiniciar clears the sheet for a new game.
 */
#include "engine/hoja.h"

namespace quindor {

namespace {
// An empty row text counts as zero.
int entero(const std::string& s) { return s.empty() ? 0 : std::stoi(s); }
}  // namespace

Totales HojaPuntaje::anotar(int puntosJugador, int puntosCom) {
    const int R = Ronda;
    int fila = 0;
    if (R == 0) {
        Label1[0] = std::to_string(puntosJugador);
        Label2[0] = std::to_string(puntosCom);
    } else if (R < Filas) {
        fila = R;
        Label1[R] = std::to_string(entero(Label1[R - 1]) + puntosJugador);
        Label2[R] = std::to_string(entero(Label2[R - 1]) + puntosCom);
        // The previous row is crossed out once a newer one replaces it.
        tachada[R - 1] = true;
    } else {
        // This branch runs from the eleventh hand on. After the shift, row 8 holds what was row 9,
        // so the new total builds on the previous newest total. tachada stays as it was.
        fila = Filas - 1;
        for (int i = 0; i < Filas - 1; ++i) {
            Label1[i] = Label1[i + 1];
            Label2[i] = Label2[i + 1];
        }
        Label1[fila] = std::to_string(entero(Label1[fila - 1]) + puntosJugador);
        Label2[fila] = std::to_string(entero(Label2[fila - 1]) + puntosCom);
    }
    filaVisible[fila] = true;
    Label4 = {Label1[fila], Label2[fila]};
    Ronda = R + 1;
    return {entero(Label4[0]), entero(Label4[1])};
}

void HojaPuntaje::reiniciar() {
    Label4 = {"0", "0"};
    Ronda = 0;
    filaVisible.fill(false);
    tachada.fill(false);
}

}  // namespace quindor
