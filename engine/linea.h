// The line of play, kept as its half-tile slots: their places, pictures and
// tags are the line's only record. Scrolling moves every slot and the divider.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ficha.h"

namespace quindor {

// The stock pictures an element can show. Two elements show the same face
// exactly when they refer to the same stock picture.
enum class Pic : std::uint8_t {
    Cara0, Cara1, Cara2, Cara3, Cara4, Cara5, Cara6,  // pip faces
    Dorso,                                            // face-down tile, 40 x 20
    Libre1,                                           // left half of a free slot
    Libre2,                                           // right half of a free slot
};

constexpr Pic cara(int valor) { return static_cast<Pic>(valor); }
constexpr bool esCara(Pic p) { return p <= Pic::Cara6; }
constexpr int valorDe(Pic p) { return static_cast<int>(p); }

inline constexpr const char* Libres = "Libres";
inline constexpr const char* Ultimo = "Ultimo";

// The tag of an end's outer half: "Ultimo" and the open value.
std::string tagExtremo(int valor);
// True for an end tag (it begins with "Ultimo").
bool esExtremo(std::string_view tag);

struct Slot {
    int Left = 0;
    int Top = 0;
    Pic Picture = Pic::Libre1;
    std::string Tag;
    bool Visible = true;
};

enum class Lado : std::uint8_t { Izquierdo = 0, Derecho = 1 };

// Pixels of the line's band and its scroll arrows.
inline constexpr int DivisorInicial = 265;
inline constexpr int FilaAlta = 128;
inline constexpr int FilaBaja = 149;
inline constexpr int PasoDesplazamiento = 21;  // one scroll step
inline constexpr int UmbralIzquierdo = 43;   // "->" is needed below this
inline constexpr int UmbralDerecho = 475;    // "<-" is needed above this

struct Linea {
    Linea() { reiniciar(); }

    std::vector<Slot> Jugada;      // slots 0..UltJugada
    std::uint8_t UltJugada = 5;
    int X1 = DivisorInicial;       // Line1.X1, the divider
    int X2 = DivisorInicial;       // Line1.X2, always equal to X1
    std::array<bool, 2> Command3{false, false};  // 0 "->" , 1 "<-" shown

    // Back to the six starting slots, the divider at its start, arrows hidden.
    void reiniciar();

    Lado ladoDe(int s) const { return Jugada[s].Left >= X1 ? Lado::Derecho : Lado::Izquierdo; }
};

struct Extremo {
    int slot = 0;   // outer half of the end tile
    int valor = 0;  // the end's open value
};

struct ParLibre {
    int interior = 0;
    int exterior = 0;
};

// The two open ends of a line. Every line the rules build has both.
struct Extremos {
    Extremo izquierdo;
    Extremo derecho;
    // The two open values in slot order: the order the computer reads them.
    std::vector<int> enOrden() const;
    // True when the tile fits either end.
    bool admite(const Ficha& f) const { return encaja(f, izquierdo.valor) || encaja(f, derecho.valor); }
    // The end the computer lays a tile at, which must fit one: the left one
    // whenever the tile fits it, so a tile that fits both always goes left.
    Lado ladoDelCom(const Ficha& f) const { return encaja(f, izquierdo.valor) ? Lado::Izquierdo : Lado::Derecho; }
};

// The hand slots, ascending, of the tiles that fit either end: the tiles a
// side may lay. Empty when none fits, which is when a side must draw or pass.
std::vector<int> jugables(const ManoFichas& mano, const Extremos& fin);

// The first slot of that side whose tag begins with "Ultimo".
std::optional<Extremo> buscarExtremo(const Linea& linea, Lado lado);
// Both ends, or nothing when either is missing.
std::optional<Extremos> extremos(const Linea& linea);
// The side's free pair: the first "Libres" slot f and f + 1. At the right end
// f is the inner half, at the left end the outer half.
std::optional<ParLibre> buscarLibres(const Linea& linea, Lado lado);

// Adds the next free pair beyond the side's current one, which must still read
// "Libres"; nothing when the side has no free pair.
void Crear(Linea& linea, Lado lado);

// The laying rule: the tile (A, B), which shows the open value of the side's
// end, fills the side's free pair, the matching value on the inner half.
// Returns the slot that was the end's outer half before, or nothing (and the
// line unchanged) when the side has no end or no free pair. The caller
// clears the pass counter: a tile was laid.
std::optional<int> colocar(Linea& linea, Lado lado, const Ficha& ficha);

// One scroll step: indice 0 ("->") moves the line right, 1 ("<-") left.
void desplazar(Linea& linea, int indice);
// Shows the arrow of each asked side whose threshold some slot crosses; never
// hides one.
void mostrarFlechas(Linea& linea, bool izquierda, bool derecha);

}  // namespace quindor
