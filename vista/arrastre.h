// The board's pointer play, toolkit-neutral: which element or line slot lies
// under a point of the board (logical pixels), and the drag of a hand tile
// onto the line with the pointer it shows. A front-end feeds it presses,
// moves and releases in board pixels, shows puntero() and makes the drop
// through Mando; it keeps no drag state of its own.
#pragma once

#include <optional>

#include "engine/juego.h"

namespace quindor::vista {

// The board's size in logical pixels.
inline constexpr int AnchoTablero = 623;
inline constexpr int AltoTablero = 308;

// Places on the board that hold a control of the front-end's, which takes
// the pointer itself (logical pixels): the two scroll arrows and the panels.
struct Rect {
    int x = 0, y = 0, ancho = 0, alto = 0;
    bool contiene(int px, int py) const { return px >= x && py >= y && px < x + ancho && py < y + alto; }
};
inline constexpr Rect LugarFlecha[2] = {{37, 149, 20, 20}, {477, 149, 20, 20}};
inline constexpr Rect LugarPozo{512, 8, 105, 225};
inline constexpr Rect LugarTotales{512, 232, 105, 65};
inline constexpr Rect LugarBoton{512 + 8, 8 + 192, 89, 25};  // Command1(1), in board pixels

// Quedan(i)'s place on the board, i 0..13: two columns of the boneyard
// panel, seven and five deep, and the two tiles never drawn below them.
Rect lugarQuedan(int i);

// True when a shown scroll arrow or a panel covers (x, y): the slot beneath
// can be neither hovered nor dropped on.
bool tapado(const Estado& e, int x, int y);
// The visible line slot under (x, y), or -1.
int slotEn(const Estado& e, int x, int y);
// The player's visible half-tile element (Image2 index 1..40) under (x, y), or 0.
int elementoEn(const Estado& e, int x, int y);

// The pointer a drag shows.
enum class Puntero { Normal, Ficha, Aceptar, Rechazar };

class Arrastre {
public:
    // A press at (x, y). Ends a drag whose release was lost; starts one on a
    // hand tile when the game takes the player's move. Returns whether a drag
    // is now under way.
    bool presionar(const Juego& juego, int x, int y);
    // The pointer moved to (x, y) with the button held: entering a slot keeps
    // the current pointer and shows the accept or the reject one, as the
    // engine answers; leaving puts the kept one back.
    void mover(const Juego& juego, int x, int y);
    // The release at (x, y): ends the drag and returns the hand slot and the
    // line slot to drop on, when it fell on a visible, uncovered slot.
    struct Suelta {
        int manoSlot = 0;
        int slot = 0;
    };
    std::optional<Suelta> soltar(const Juego& juego, int x, int y);
    // Ends a drag whose release will never come (a window took the mouse).
    void cancelar();

    bool activo() const { return manoSlot_ != 0; }
    int manoSlot() const { return manoSlot_; }
    // The dragged tile's place in the set (1..28), 0 when no drag.
    int ficha() const { return ficha_; }
    Puntero puntero() const { return activo() ? icono_ : Puntero::Normal; }

private:
    void sobreSlot(const Juego& juego, int s);

    int manoSlot_ = 0;
    int ficha_ = 0;
    int slotActual_ = -1;
    Puntero icono_ = Puntero::Normal;
    Puntero buff_ = Puntero::Normal;  // Buff: the pointer a feedback icon replaced
};

}  // namespace quindor::vista
