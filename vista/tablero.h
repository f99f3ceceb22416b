// The board's behaviour, for any front-end: where a press or a drop lands,
// and the board as one object that owns the drag and the keyboard selection
// and routes the front-end's mouse, key and focus events to them. The
// front-end implements Frente, turns its events into these calls, paints
// the engine's elements and the selection's frames, and nothing else.
#pragma once

#include <optional>

#include "vista/arrastre.h"
#include "vista/frente.h"
#include "vista/geometria.h"
#include "vista/seleccion.h"
#include "vista/toque.h"

namespace quindor {
class Juego;
struct Estado;
}

namespace quindor::vista {

class Mando;

// The board's size in logical pixels.
inline constexpr int AnchoTablero = 623;
inline constexpr int AltoTablero = 308;

// The visible line slot under p, or -1. A slot under a child window of the
// board (frente.cubierto(p)) takes neither hover nor drop.
int slotEn(const Estado& e, Punto p, const Frente& frente);
// The player's visible half-tile element under p (Image2 index 1..40), or 0.
int elementoEn(const Estado& e, Punto p);

class Tablero {
public:
    // The game, the commands and the front-end must outlive the board.
    Tablero(const Juego& juego, Mando& mando, Frente& frente);
    Tablero(const Tablero&) = delete;
    Tablero& operator=(const Tablero&) = delete;

    // ---- the pointer (see Arrastre). A mouse's press hides the selection
    // and may start a drag. A pen's or a finger's may start a drag too, or be
    // a tap, played as it comes up (see tocar): a press and a release no
    // further than DesvioToque apart.
    void presionar(Punto p, bool otroBoton, Dispositivo d = Dispositivo::Raton);
    void mover(Punto p, bool botones);
    void soltar(Punto p, bool botones);
    void cancelarArrastre();
    bool arrastrando() const { return arrastre_.activo(); }
    // A pen's or a finger's press that may still be a tap waits for its release.
    bool tocando() const { return toque_.has_value(); }
    // A press on one of the buttons that share the board's keys (the
    // draw/pass button, the arrows) hides the selection too.
    void presionEnBoton() { seleccion_.ocultar(); }
    // What a key without modifiers means on one of those buttons: Enter
    // presses the button (Pulsar: the front-end clicks it); PageUp and
    // PageDown are the board's, pressing an arrow (DelTablero: the front-end
    // passes them to tecla()); any other key is the button's own (Propia).
    enum class TeclaBoton : std::uint8_t { Propia, Pulsar, DelTablero };
    static TeclaBoton teclaEnBoton(Tecla t);

    // ---- the keyboard and the focus (see Seleccion)
    bool tecla(Tecla t) { return seleccion_.tecla(t); }
    // The board took the focus; by the Tab key, the selection shows.
    void focoEntra(bool porTabulador);
    // The board lost the focus: a lifted tile goes back.
    void focoSale() { seleccion_.ajustar(); }
    // The position changed: the selection and a drag under way follow.
    void posicionCambio() {
        seleccion_.ajustar();
        arrastre_.ajustar();
    }

    int slotEn(Punto p) const;
    int elementoEn(Punto p) const;
    const Arrastre& arrastre() const { return arrastre_; }
    Seleccion& seleccion() { return seleccion_; }
    const Seleccion& seleccion() const { return seleccion_; }

private:
    // A tap on o: a hand tile selects it (or, selected, clears the
    // selection); an end lays the selected tile there if it fits, and
    // otherwise changes nothing, as a refused drop; the draw/pass button and
    // an arrow are pressed; bare felt clears the selection.
    void tocar(const Objetivo& o);

    // A pen's or a finger's press that may still be a tap.
    struct Toque {
        Objetivo objetivo;
        Punto inicio;
    };

    const Juego& juego_;
    Mando& mando_;
    Frente& frente_;
    std::optional<Toque> toque_;
    Arrastre arrastre_;
    Seleccion seleccion_;
};

}  // namespace quindor::vista
