// Keyboard play on the board: a selection in the player's hand, laying the
// selected tile at an end, and the keys that press the scroll arrows. A lay
// is the same command as a drop on the free pair of that end
// (Mando::soltar), so rules, notices and the hand-off do not depend on the
// device. The front-end turns its key events into Tecla and paints the
// frames (marcos) while the board has the focus.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/linea.h"
#include "vista/frente.h"
#include "vista/geometria.h"

namespace quindor {
class Juego;
}

namespace quindor::vista {

class Mando;

// The keys the board answers, with no modifier held (a key with one belongs
// to the window's shortcuts and menus). Both of a keyboard's Enter keys are
// Intro.
enum class Tecla : std::uint8_t { Izquierda, Derecha, Inicio, Fin, Intro, Espacio, Escape, RePag, AvPag };

// A frame around part of the board: a ring `grosor` logical pixels wide,
// drawn around the box (fuera) or just inside it.
struct Marco {
    Rect lugar;
    int grosor = 0;
    bool fuera = false;
    bool operator==(const Marco&) const = default;
};

class Seleccion {
public:
    // The game, the commands and the front-end must outlive this.
    Seleccion(const Juego& juego, Mando& mando, Frente& frente);

    // A key for the board; false when the board leaves it to others (Escape
    // with no tile lifted), so the window's own handling still sees it.
    // Refused keys beep through the front-end.
    bool tecla(Tecla t);
    // The selection shows from the first key on the board until a mouse press.
    void mostrar();
    void ocultar();
    // Keeps the selection inside the hand after any change of position, and
    // puts a lifted tile back.
    void ajustar();
    // A tap on hand slot k: selects it and shows the selection.
    void elegir(int k);
    // A tap on an end: lays the selected tile there when the player may move
    // and it fits, and then hides the selection; otherwise changes nothing,
    // as a refused drop. Returns whether the tile was laid.
    bool ponerEn(Lado lado);
    // Presses scroll arrow i (0 right, 1 left) through the front-end, or
    // beeps when it is not on screen.
    void pulsarFlecha(int flecha);

    const bool& visible() const { return visible_; }
    // The hand slot selected (1-based), 0 when the hand is empty.
    int manoSlot() const;
    // The end picked for a tile that fits both, while it is lifted.
    const std::optional<Lado>& levantada() const { return levantada_; }
    // The ends the tile of hand slot k fits, as {left, right}: what the
    // mouse's accept icon would say on each end's free pair.
    std::pair<bool, bool> encaja(int k) const;
    // The frames that show the selection: a 2-pixel ring around the selected
    // tile, then per end the tile fits (left first), inside its visible free
    // halves, 3 pixels wide where the tile would go and 1 at the other end a
    // tile that fits both could take. Empty while hidden or with no hand;
    // the front-end shows them only while the board has the focus.
    std::vector<Marco> marcos() const;

private:
    bool mover(int destino);
    void poner();
    bool colocar(Lado lado);

    const Juego& juego_;
    Mando& mando_;
    Frente& frente_;
    int sel_ = 1;
    std::optional<Lado> levantada_;
    bool visible_ = false;
};

}  // namespace quindor::vista
