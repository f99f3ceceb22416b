// What the board layer asks of the front-end it sits under: the port each
// front-end implements once for its board view. The layer decides; the
// front-end only shows (a pointer, a repaint, a beep) and answers what only
// its toolkit knows (which child window covers a point, whether a scroll
// arrow is on screen).
#pragma once

#include <cstdint>

#include "vista/geometria.h"

namespace quindor::vista {

// The pointer over the board.
enum class Puntero : std::uint8_t {
    Normal,    // the window's own pointer (the drag's icon taken away)
    Ficha,     // a tile's drag icon, FicPic: PunteroArrastre::ficha says which
    Aceptar,   // Image5: the tile fits the slot under the pointer
    Rechazar,  // Image4: it does not
};

struct PunteroArrastre {
    Puntero puntero = Puntero::Normal;
    // For Puntero::Ficha, the tile's place in the set, 1..28 (indiceCanonico):
    // its icon is FicPic(ficha). 0 otherwise.
    int ficha = 0;
    bool operator==(const PunteroArrastre&) const = default;
};

// The hot spot of each 32 x 32 icon; (0, 0) for the window's own pointer.
constexpr Punto puntoCaliente(Puntero p) {
    switch (p) {
    case Puntero::Ficha: return {16, 16};
    case Puntero::Aceptar: return {16, 19};
    case Puntero::Rechazar: return {16, 16};
    case Puntero::Normal: break;
    }
    return {0, 0};
}

class Frente {
public:
    virtual ~Frente() = default;

    // True when a child window of the board (a scroll arrow, a panel) lies
    // over p: the slot beneath takes neither hover nor drop there. Where the
    // toolkit cannot say, vista::cubierto (vista/disposicion.h) does.
    virtual bool cubierto(Punto p) const = 0;
    // Show this pointer over the board until told otherwise.
    virtual void puntero(const PunteroArrastre& icono) = 0;
    // The board's picture changed (the selection, its frames): paint it again.
    virtual void repintar() = 0;
    // The keyboard selection or the lifted tile's end moved; a screen reader
    // follows it.
    virtual void seleccionCambio() = 0;
    // A refused key: the system's beep.
    virtual void pitido() = 0;
    // Press scroll arrow i (0 right, 1 left) as a click would, so the player
    // sees it pressed; false, with nothing done, when it is not on screen.
    virtual bool pulsarFlecha(int flecha) = 0;
};

}  // namespace quindor::vista
