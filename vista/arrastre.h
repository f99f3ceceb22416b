// The player's drag of a hand tile onto the line, as a state machine the
// front-end feeds with its pointer events. It is an in-window drag: a press
// on a hand tile starts it and shows the tile's icon; moving over a visible
// line slot shows the accept or reject icon (Juego::retro) and keeps the icon
// it replaced (Buff) to put back on leaving; the release drops on the slot
// under the pointer through Mando::soltar, the keyboard's own command.
#pragma once

#include "vista/frente.h"
#include "vista/geometria.h"

namespace quindor {
class Juego;
}

namespace quindor::vista {

class Mando;

class Arrastre {
public:
    // The game, the commands and the front-end must outlive this.
    Arrastre(const Juego& juego, Mando& mando, Frente& frente);

    // A button went down at p. otroBoton: another button was already held,
    // so during a drag this is the same gesture and changes nothing; with no
    // other button held, a drag still under way lost its release and ends.
    // Starts a drag when the player may move and p is on a hand tile.
    void presionar(Punto p, bool otroBoton);
    // The same, on hand slot manoSlot whatever lies under p (a finger's
    // press, hit by its own test).
    void presionar(Punto p, bool otroBoton, int manoSlot);
    // The pointer moved to p. botones: some button is held; when none is, the
    // release went elsewhere and the drag ends.
    void mover(Punto p, bool botones);
    // A button came up at p. botones: some button is still held, and the drag
    // goes on. Otherwise the drag ends, the pointer is restored, and the tile
    // is dropped on the slot under p if any (which may open windows).
    void soltar(Punto p, bool botones);
    // Ends a drag whose release will never come (a window opened over the
    // board took the pointer): the tile goes back, the pointer is restored.
    void cancelar();
    // The position changed under a drag (a key laid a tile, the computer
    // moved): the drag follows its tile to the hand slot it moved up to, and
    // ends when the tile left the hand; the pointer then shows what the slot
    // under it now takes.
    void ajustar();

    bool activo() const { return manoSlot_ != 0; }
    // Hand slot being dragged (1-based), 0 when none.
    int manoSlot() const { return manoSlot_; }
    // Line slot under the pointer during the drag, -1 when none.
    int slotActual() const { return slotActual_; }
    // The pointer now shown over the board.
    const PunteroArrastre& puntero() const { return icono_; }

private:
    void sobreSlot(int s);
    PunteroArrastre retroEn(int s) const;
    void terminar();

    const Juego& juego_;
    Mando& mando_;
    Frente& frente_;
    int manoSlot_ = 0;
    int ficha_ = 0;       // the tile dragged, as its place in the set
    Punto punto_;         // where the pointer was last seen
    int slotActual_ = -1;
    PunteroArrastre icono_;  // the pointer now shown
    PunteroArrastre buff_;   // Buff: the pointer a feedback icon replaced
};

}  // namespace quindor::vista
