// A finger is not a mouse. The mouse hits the board's pictures exactly; a
// finger or a pen lays a tile by two taps (a hand tile, then an end), and a
// finger's hit test gives every target it can tap an area the size of a
// fingertip, grown from its picture into the felt around it. The same rule
// on every front-end: each only says which kind of pointer pressed.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "vista/geometria.h"

namespace quindor {
struct Estado;
}

namespace quindor::vista {

// The kind of pointer behind a press, as the front-end's toolkit reports it.
enum class Dispositivo : std::uint8_t { Raton, Lapiz, Dedo };

// What a tap can land on.
struct Objetivo {
    enum class Tipo : std::uint8_t { Nada, Ficha, Extremo, Boton, Flecha };
    Tipo tipo = Tipo::Nada;
    // Ficha: the hand slot, 1-based. Extremo: 0 the left end, 1 the right.
    // Flecha: 0 "->", 1 "<-".
    int indice = 0;
    bool operator==(const Objetivo&) const = default;
};

// How far beyond its picture a finger's target reaches into the felt. With
// it every target holds a square of LadoDedo logical pixels: 44 CSS pixels,
// the usual size of a touch target, at a landscape phone's factor of 1.15.
inline constexpr int AlcanceDedo = 24;
inline constexpr int LadoDedo = 39;
// A touch that moves no further than this from where it went down is a tap,
// not a drag.
inline constexpr int DesvioToque = 10;

// Every target of the position with its picture, the box a mouse or a pen
// must hit: the arrows on screen, each end's visible free halves (but
// those under an arrow), the hand's
// tiles and the draw/pass button.
std::vector<std::pair<Objetivo, Rect>> objetivos(const Estado& e);

// The target a press at p lands on. A mouse or a pen hits the pictures. A
// finger hits the target whose picture is nearest, if p lies within
// AlcanceDedo of it; the areas so grown never overlap, stay out of the
// panels (but for the draw/pass button's, which stays within its own) and
// hold each target's whole picture.
Objetivo objetivoEn(const Estado& e, Punto p, Dispositivo d);
// The same among targets already listed by objetivos.
Objetivo objetivoEn(const std::vector<std::pair<Objetivo, Rect>>& todos, Punto p, Dispositivo d);

}  // namespace quindor::vista
