// Self-play runs: the real engine behind a screen with no windows, the
// player's side played by the auto-player, the computer at a stored level.
// A run is fully decided by its order: the game's random source and the
// player's choices come from two fixed-seed generators derived from one seed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/autojugador.h"

namespace quindor {

struct Encargo {
    Estilo jugador = Estilo::Facil;
    int nivelCom = 1;          // the stored level: 1 easy, 2 medium, 3 hard
    bool porUnidad = false;    // per unit (games to 150) or per tenth (to 20)
    long long manos = 1000;    // stop after this many scored hands; 0: no limit
    long long juegos = 0;      // stop after this many finished games; 0: no limit
    std::uint64_t semilla = 1;
    bool revisar = false;      // run invariantes() after every action
    bool guardarManos = false; // keep every hand's points in Balance::porMano
    // A hand still going after this many of the player's actions counts as a
    // broken rule: the engine or the auto-player is looping.
    long long maxAccionesMano = 10000;
};

struct PuntosDeMano {
    int jugador = 0;
    int com = 0;
    bool operator==(const PuntosDeMano&) const = default;
};

// Where a run stopped on a broken rule. Action 0 is the opening deal.
struct Falla {
    long long mano = 0;     // 1-based: the hand that was being played
    long long accion = 0;   // 1-based within that hand
    long long accionTotal = 0;
    std::vector<std::string> reglas;
};

struct Balance {
    long long manos = 0;          // scored hands
    long long manosJugador = 0;   // hands in which the player scored
    long long manosCom = 0;       // hands in which the computer scored
    long long juegos = 0;         // finished games
    long long juegosJugador = 0;  // games the player won
    long long puntosJugador = 0;
    long long puntosCom = 0;
    long long acciones = 0;       // the player's actions, each with its reply
    double segundos = 0;          // wall time of the play itself
    std::vector<PuntosDeMano> porMano;
    std::optional<Falla> falla;

    long long empates() const { return manos - manosJugador - manosCom; }
};

// Plays until the order's hand or game count is reached or a rule breaks.
Balance jugar(const Encargo& encargo);

struct Intervalo {
    double bajo = 0;
    double alto = 0;
};

// 95 % Wilson score interval of a proportion; [0, 1] when n is 0.
Intervalo wilson(long long exitos, long long n);

}  // namespace quindor
