// The score sheet's rows and the totals panel, kept as the texts they show.
#pragma once

#include <array>
#include <string>

namespace quindor {

struct Totales {
    int jugador = 0;
    int com = 0;
};

struct HojaPuntaje {
    static constexpr int Filas = 10;

    std::array<std::string, Filas> Label1;  // player's column
    std::array<std::string, Filas> Label2;  // computer's column
    std::array<bool, Filas> filaVisible{};
    std::array<bool, Filas - 1> tachada{};  // Line3(i) and Line4(i), shown together
    std::array<std::string, 2> Label4{"0", "0"};  // totals panel: player, computer
    int Ronda = 0;  // hands scored in this game; wide enough never to overflow

    // Writes the next row from the hand's points, updates the totals panel and
    // counts the hand. From the eleventh hand on the oldest row falls off.
    Totales anotar(int puntosJugador, int puntosCom);
    // Back to the start of a game: totals "0", no row shown.
    void reiniciar();
};

}  // namespace quindor
