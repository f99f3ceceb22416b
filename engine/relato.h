// What happened on the board, move by move: the record the front-ends read to
// tell a player what changed (a screen reader's announcements), and the
// self-play tool books each hand's points from. The rules never read it, so
// keeping it changes no move.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/ficha.h"
#include "engine/linea.h"

namespace quindor {

// Who moves: the side that opened a hand, the side that acted.
enum class Quien : std::uint8_t { Jugador = 0, Com = 1 };

enum class Hecho : std::uint8_t {
    ManoNueva,  // a hand was dealt and opened: quien opened with ficha
    Puso,       // quien laid ficha at the lado end
    Pidio,      // quien drew from the boneyard (ficha: the tile, for the player only)
    Paso,       // quien passed
    Ahogado,    // a pass after a pass blocked the hand
    FinMano,    // the hand was scored: ganador, puntos, and the totals after it
    FinJuego,   // a total passed the limit: ganador, and the final score
};

struct Suceso {
    Hecho hecho = Hecho::ManoNueva;
    Quien quien = Quien::Jugador;  // who acted or opened; for FinMano/FinJuego, who won
    Ficha ficha{};                 // low value first; empty when it is none of the player's business
    Lado lado = Lado::Izquierdo;   // Puso: the end
    bool empate = false;           // FinMano: equal pips, nobody scores
    int puntos = 0;                // FinMano: the winner's points this hand
    int totalJugador = 0;          // FinMano, FinJuego: the player's total
    int totalCom = 0;              // FinMano, FinJuego: the computer's total
    // What the computer now holds and what the boneyard has left, after the move.
    int fichasCom = 0;
    int pozo = 0;

    bool operator==(const Suceso&) const = default;
};

// The record: numbered events, the oldest dropped past Capacidad. A reader
// keeps the number after the last event it read and asks for what is new.
class Relato {
public:
    static constexpr std::size_t Capacidad = 256;

    // The number the next event will take.
    std::uint64_t fin() const { return primero_ + sucesos_.size(); }
    // The events numbered n and on that are still kept, oldest first.
    std::vector<Suceso> desde(std::uint64_t n) const;
    void anotar(const Suceso& s);

private:
    std::deque<Suceso> sucesos_;
    std::uint64_t primero_ = 0;
};

}  // namespace quindor
