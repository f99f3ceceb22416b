// The one way a front-end's window and views change the game: every command
// runs its engine operation here and then repaints the screen once, through
// the same refresh the screen port uses before a window opens. A view that
// only reads the game takes a const Juego&; one that acts takes a Mando&.
// Both front-ends build one per game and give it their refresh.
#pragma once

#include <functional>

namespace quindor {
class Juego;
}

namespace quindor::vista {

// The hand-off's delay, in milliseconds: the computer replies this long after
// the player's move, when the tick that Pantalla::iniciarTimer1 starts falls
// (Mando::relevo).
inline constexpr int MsRelevo = 25;

class Mando {
public:
    // refrescar mirrors the game into the front-end's widgets and repaints;
    // it must not change the game.
    Mando(Juego& juego, std::function<void()> refrescar);

    const Juego& juego() const { return juego_; }
    // The repaint alone, for a window about to open over the board.
    void refrescar() { refrescar_(); }

    // Drops hand slot k on line slot s (the mouse's drop, the keyboard's lay).
    // A refused drop changed nothing and repaints nothing; returns whether
    // the move was made.
    bool soltar(int manoSlot, int slot);
    // The draw/pass button.
    void pulsarBoton();
    // Scroll arrow i: 0 right, 1 left.
    void desplazar(int flecha);
    // The hand-off tick. Under a window of the player's it is held back, and
    // played when the last such window closes (see abrirDelJugador).
    void relevo();

    // Runs op on the game; repaints once when op returns true. op returns
    // false when it left the game and the widgets as they were.
    void ejecutar(const std::function<bool(Juego&)>& op);

    // Runs abrir, which opens a window of the player's (New game, Options,
    // About, the exit question). A hand-off tick that falls while it is open
    // is held back, so the computer never moves under it; when the last such
    // window closes and abrir returned true, the held reply is played at
    // once. Repaints once when the last such window closes.
    void abrirDelJugador(const std::function<bool(Juego&)>& abrir);

    // New game from the menu: the engine asks the player (a window of the
    // player's) and, on yes, abandons the game and deals afresh.
    void nuevoJuego();
    // The exit question, asked by preguntar (true: leave). A reply held back
    // while it was open is played only when the player stays. Returns
    // whether to leave.
    bool salir(const std::function<bool()>& preguntar);

    // A hand-off tick fell under a window of the player's and waits for it
    // to close.
    bool tickRetenido() const { return tickRetenido_; }

private:
    Juego& juego_;
    std::function<void()> refrescar_;
    int ventanasDelJugador_ = 0;
    bool tickRetenido_ = false;
};

}  // namespace quindor::vista
