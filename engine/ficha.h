// Tiles, the set and the hands.
#pragma once

#include <array>
#include <cstdint>

namespace quindor {

class Azar;

// A value of 7 in A and B marks an empty hand slot.
inline constexpr std::uint8_t Vacio = 7;

struct Ficha {
    std::uint8_t A = Vacio;
    std::uint8_t B = Vacio;
    std::uint8_t Usada = 0;  // in the set only: 1 once dealt or drawn
    friend constexpr bool operator==(const Ficha&, const Ficha&) = default;
};

// The set, indexed 1..28 in canonical order (A rising, then B from A up).
using SetFichas = std::array<Ficha, 29>;
// A hand, slots 1..20; tiles fill 1..n with no gap. At most 19 tiles are ever
// held (7 dealt + 12 drawn), so every walk stops inside the array.
using ManoFichas = std::array<Ficha, 21>;

inline constexpr int TotalFichas = 28;
inline constexpr int SlotsMano = 20;

// Position of tile (a, b), a <= b, in canonical order: 1..28.
constexpr int indiceCanonico(int a, int b) {
    int k = 0;
    for (int x = 0; x <= 6; ++x)
        for (int y = x; y <= 6; ++y) {
            ++k;
            if (x == a && y == b) return k;
        }
    return 0;
}

// True when the tile shows the value on either half.
constexpr bool encaja(const Ficha& f, int valor) { return f.A == valor || f.B == valor; }

// Counts a tile in a tally of values 0..6: once under each value it shows, so
// a double counts once. The one counting rule of Jugados (the tiles on the
// line) and of a hand's own tally. Precondition: the tile is a real one.
template <class Cuenta>
constexpr void contarValores(std::array<Cuenta, 7>& cuentas, const Ficha& f) {
    ++cuentas[f.A];
    if (f.B != f.A) ++cuentas[f.B];
}

// The smallest slot 1..20 whose A is 7.
int primeraLibre(const ManoFichas& mano);
inline int cuantas(const ManoFichas& mano) { return primeraLibre(mano) - 1; }
// Takes the tile at slot k out of the hand: the tiles after it move up one
// slot, so the hand stays gap-free. Precondition: k holds a tile.
void quitarDeMano(ManoFichas& mano, int k);

void construirSet(SetFichas& fichas);

// Picks an undrawn tile at random, marks it drawn and returns it. At most 26
// of the 28 tiles are ever drawn in a hand, so the retry loop always ends.
Ficha tomarAlAzar(SetFichas& fichas, Azar& azar);

// The deal: a fresh set, a reseeded generator, seven tiles to each side
// alternately (player first), slots 8..20 emptied.
void Repartir(SetFichas& fichas, ManoFichas& mano, ManoFichas& manoCom, Azar& azar);

}  // namespace quindor
