// Random input at the board layer, for every front-end at once. A seeded
// driver throws presses, moves and releases (biased towards the hand's tiles
// and the free halves, so that drags often lay a tile), the board's keys,
// focus changes, the hand-off's tick, the scroll arrows, the draw/pass
// button and the player's own windows (new game, options, About, the exit
// question, the language) at vista::Tablero and vista::Mando, over a
// front-end and a screen with no toolkit (FrenteAzar, PantallaAzar). Every
// window is answered at random, and while one is open the tick may fall, as
// in a real toolkit's nested loop. After every event it checks the engine's
// rules (invariantes) and the board layer's own: no drag outlives a window
// opened over it, the pointer is the one the drag allows, the selection and
// the screen reader's items stand for the hand, nothing changed since the
// last repaint, the hand-off always has its tick to come, and the tick never
// plays under a window of the player's. Equal seeds replay exactly.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quindor::prueba {

// What a run reached, to see that its bias works.
struct CuentasAzar {
    long long eventos = 0;
    long long colocadasRaton = 0;  // the player's tiles laid by a drop
    long long colocadasTecla = 0;  // and by the keyboard
    long long colocadasToque = 0;  // and by a pen's or a finger's taps
    long long pedidas = 0;         // the player's draws
    long long ventanas = 0;        // windows opened, of every kind
    long long manos = 0;           // hands scored (score sheets)
    long long partidas = 0;        // games won or lost (result windows)
    long long ticks = 0;           // hand-off ticks delivered
    long long retenidos = 0;       // of which under a window of the player's
    long long sesiones = 0;        // program starts (the exit question can end one)
};

// The first broken rule of a run.
struct FallaAzar {
    std::uint64_t semilla = 0;
    long long evento = 0;   // 0-based: QUINDOR_EVENTS = evento + 1 replays up to it
    std::string que;
    std::string ultimos;    // the last events thrown, oldest first

    std::string texto() const;
};

class EntradaAzar {
public:
    explicit EntradaAzar(std::uint64_t semilla);
    ~EntradaAzar();
    EntradaAzar(const EntradaAzar&) = delete;
    EntradaAzar& operator=(const EntradaAzar&) = delete;

    // Throws the next `eventos` events, checking after each; stops at the
    // first broken rule and returns it.
    std::optional<FallaAzar> correr(long long eventos);

    const CuentasAzar& cuentas() const;
    // A digest of the game as it stands: two runs of one seed end on one.
    std::uint64_t huella() const;

private:
    struct Motor;
    std::unique_ptr<Motor> m_;
};

}  // namespace quindor::prueba
