/*
 * Checks how elegirPosicion picks the position the computer lays from among the playable ones.
 * Levels "2" and "3" score each position by the open value its tile would leave, and levels "1",
 * "x" and the empty string pick by the scripted random draw; nuevoValorAbierto gives that new open
 * value.
 */
#include <gtest/gtest.h>

#include "testing/azar_guion.h"
#include "engine/nivel.h"

using namespace quindor;

namespace {
using Par = std::pair<int, int>;

ManoFichas mano(std::initializer_list<Par> fichas) {
    ManoFichas m{};
    int k = 0;
    for (auto [a, b] : fichas) m[++k] = Ficha{std::uint8_t(a), std::uint8_t(b), 1};
    return m;
}

struct Caso {
    const char* nombre;
    ManoFichas mano;
    std::vector<int> finales;
    std::vector<int> jugables;
    std::array<std::uint8_t, 7> jugados;
    int medio, dificil;  // expected positions
};

// Own counts 2, 3, 3 for the new open values 1, 4, 3 of positions 1, 2, 3;
// pip sums of positions 2 and 3 are 4 and 9.
const ManoFichas Empate = mano({{0, 1}, {0, 4}, {3, 6}, {1, 5}, {4, 5}, {2, 4}, {3, 5}, {2, 3}});
}  // namespace

// Medium takes the highest own count of the new open value and then the larger pip sum; hard adds
// the known counts from jugados and breaks ties by the smaller sum. With jugados 2 for value 3 and
// 1 for value 4, position 3 scores 3+2=5 against 3+1=4 for position 2.
TEST(Nivel, MediumAndHardChoices) {
    const Caso casos[] = {
        {"tie: medium takes the larger sum, hard the smaller", Empate, {0, 6}, {1, 2, 3}, {}, 3, 2},
        {"hard: known count 5 beats 4", Empate, {0, 6}, {1, 2, 3}, {0, 0, 0, 2, 1, 0, 0}, 3, 3},
        {"hard: known count 5 beats 4 at the smaller sum", Empate, {0, 6}, {1, 2, 3}, {0, 0, 0, 1, 2, 0, 0}, 3, 2},
        {"single best own count", mano({{0, 1}, {0, 4}, {3, 6}, {1, 5}, {4, 5}, {2, 4}, {3, 5}}), {0, 6}, {1, 2, 3}, {}, 2, 2},
        {"equal sums and counts: the earliest", mano({{2, 3}, {0, 5}, {3, 6}, {0, 6}}), {2, 5}, {1, 2}, {}, 1, 1},
        {"a double counts once", mano({{4, 4}, {1, 2}, {2, 5}}), {4, 1}, {1, 2}, {}, 2, 2},
    };
    for (const auto& c : casos) {
        AzarGuion azar;
        EXPECT_EQ(elegirPosicion("2", c.finales, c.jugables, c.mano, c.jugados, azar), c.medio) << c.nombre;
        EXPECT_EQ(elegirPosicion("3", c.finales, c.jugables, c.mano, c.jugados, azar), c.dificil) << c.nombre;
    }
}

TEST(Nivel, NewOpenValueAtTheFirstEndItFits) {
    // On ends 3 and 5 the tile fits the first end with A, so its other half, 5, is left open; on
    // ends 5 and 3 it fits the first end with B, leaving 3.
    EXPECT_EQ(nuevoValorAbierto(Ficha{3, 5, 1}, {3, 5}), 5);  // fits the first end with A
    EXPECT_EQ(nuevoValorAbierto(Ficha{3, 5, 1}, {5, 3}), 3);
    EXPECT_EQ(nuevoValorAbierto(Ficha{4, 4, 1}, {1, 4}), 4);
}

// The result is a 1-based position in jugables, not a hand slot, so jugables {2} gives 1. The
// cases fit the draw times the count, rounded down, plus one: 0.5 of 3 gives 2, 0.99999 gives 3
// and 0.0 gives 1.
TEST(Nivel, EasyAndUnknownLevelsAlwaysGiveAValidPosition) {
    const ManoFichas m = mano({{0, 1}, {0, 2}, {0, 3}});
    struct Caso { const char* nivel; double r; std::vector<int> jugables; int esperado; };
    for (const auto& c : {Caso{"1", 0.999, {2}, 1}, Caso{"1", 0.5, {1, 2, 3}, 2}, Caso{"x", 0.5, {1, 2, 3}, 2},
                          Caso{"", 0.0, {1, 2, 3}, 1}, Caso{"1", 0.99999, {1, 2, 3}, 3}}) {
        AzarGuion azar({c.r});
        EXPECT_EQ(elegirPosicion(c.nivel, {0, 6}, c.jugables, m, {}, azar), c.esperado) << c.nivel << c.r;
    }
}
