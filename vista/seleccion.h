// Keyboard play on the board, toolkit-neutral: a selection in the player's
// hand, lifting a tile that fits both ends and picking the end, and the keys
// that press the scroll arrows. A front-end turns its key codes into Tecla,
// carries out the answer (a lay is the same drop as the mouse's, on the free
// pair of the chosen end, so rules, notices and the hand-off do not depend on
// the device) and paints anillos().
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/juego.h"
#include "vista/arte/pinturas.h"

namespace quindor::vista {

enum class Tecla { Izquierda, Derecha, Inicio, Fin, Intro, Espacio, RePag, AvPag, Escape };

// What a key asks of the front-end.
struct Pedido {
    enum class Que {
        Ignorada,  // not the board's: let the window's shortcuts and menus have it
        Hecho,     // handled here; repaint the board
        Pitido,    // refused: beep
        Soltar,    // drop manoSlot on line slot `slot`, beep when refused
        Flecha,    // press scroll arrow `flecha` if shown, beep otherwise
    };
    Que que = Que::Ignorada;
    int manoSlot = 0;
    int slot = 0;
    int flecha = 0;
};

class Seleccion {
public:
    // A key without modifiers, pressed on the board.
    Pedido tecla(const Juego& juego, Tecla t);

    // The selection shows from the first key on the board until a mouse press.
    void mostrar() { visible_ = true; }
    void ocultar() {
        visible_ = false;
        levantada_.reset();
    }
    bool visible() const { return visible_; }
    // Keeps the selection inside the hand after any change of position and
    // puts a lifted tile back: the ends it was offered may be gone.
    void ajustar(const Juego& juego);

    // Hand slot selected (1-based), 0 when the hand is empty.
    int seleccion(const Juego& juego) const;
    std::optional<Lado> levantada() const { return levantada_; }
    // The ends the tile of hand slot k fits, as {left, right}: the engine's
    // own drop test on each end's free pair.
    static std::pair<bool, bool> encaja(const Juego& juego, int k);

    // The rings around the selected tile and the end(s) it may go to, in
    // device pixels at escala, when the selection shows and the board has
    // the focus.
    std::vector<arte::Relleno> anillos(const Juego& juego, double escala) const;

private:
    Pedido poner(const Juego& juego);
    Pedido colocar(const Juego& juego, Lado lado);

    int sel_ = 1;
    std::optional<Lado> levantada_;
    bool visible_ = false;
};

}  // namespace quindor::vista
