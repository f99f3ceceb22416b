/*
 * Exercises the board line Linea: colocar lays a tile at one end, raising UltJugada by two and
 * moving that end's free pair outward, while buscarLibres, buscarExtremo and extremos read the
 * pair and the open values back. mostrarFlechas and desplazar scroll the whole layout, and
 * reiniciar restores the starting one. Most tests begin from abierta, which puts an opening tile
 * on slots 0 and 1 with free pairs on slots 2 to 5, and check slots through comprobar. The last
 * tests cover jugables, Extremos::ladoDelCom and contarValores, which work on hands and end values
 * rather than on slots.
 */
#include <gtest/gtest.h>

#include "engine/linea.h"

using namespace quindor;

namespace {
// A line opened with lo-hi on slots 0 and 1.
Linea abierta(int lo, int hi) {
    Linea l;
    l.Jugada[0].Picture = cara(lo);
    // Each end slot is tagged Ultimo plus the value it shows; once a tile is laid at that end, the
    // old tag is cleared and the new outer slot takes it, as the worked example checks.
    l.Jugada[0].Tag = "Ultimo" + std::to_string(lo);
    l.Jugada[1].Picture = cara(hi);
    l.Jugada[1].Tag = "Ultimo" + std::to_string(hi);
    // Only the pictures of slots 2 to 5 are set here; their tags stay as the default Linea leaves
    // them, which the reset test shows as Libres for slot 5.
    for (int s : {2, 4}) l.Jugada[s].Picture = Pic::Libre1;
    for (int s : {3, 5}) l.Jugada[s].Picture = Pic::Libre2;
    return l;
}
Ficha f(int a, int b) { return Ficha{std::uint8_t(a), std::uint8_t(b), 1}; }

struct Esperado {
    int slot, left, top;
    Pic pic;
    const char* tag;
};
void comprobar(const Linea& l, std::initializer_list<Esperado> casos) {
    for (const auto& e : casos) {
        const Slot& s = l.Jugada[e.slot];
        EXPECT_EQ(s.Left, e.left) << "slot " << e.slot;
        EXPECT_EQ(s.Top, e.top) << "slot " << e.slot;
        EXPECT_EQ(s.Picture, e.pic) << "slot " << e.slot;
        EXPECT_EQ(s.Tag, e.tag) << "slot " << e.slot;
    }
}
}  // namespace

// Trace from 3-5: 5-6 matches the right 5, so inner slot 4 shows 5 and outer slot 5 shows 6 tagged
// Ultimo6, and slots 6-7 become the new free pair; 2-3 then matches the left 3, filling slots 3
// and 2 and opening 8-9. Laid tiles sit on row 149, free pairs on row 128, and slots 0-1 lose
// their tags.
TEST(Linea, WorkedExampleSlotBySlot) {
    Linea l = abierta(3, 5);
    EXPECT_TRUE(colocar(l, Lado::Derecho, f(5, 6)).has_value());
    EXPECT_EQ(l.UltJugada, 7);
    colocar(l, Lado::Izquierdo, f(2, 3));
    EXPECT_EQ(l.UltJugada, 9);
    comprobar(l, {
        {0, 247, 128, cara(3), ""},
        {1, 267, 128, cara(5), ""},
        {2, 226, 149, cara(2), "Ultimo2"},
        {3, 246, 149, cara(3), ""},
        {4, 268, 149, cara(5), ""},
        {5, 288, 149, cara(6), "Ultimo6"},
        {6, 289, 128, Pic::Libre1, "Libres"},
        {7, 309, 128, Pic::Libre2, "Libres"},
        {8, 205, 128, Pic::Libre1, "Libres"},
        {9, 225, 128, Pic::Libre2, "Libres"},
    });
    EXPECT_EQ(buscarExtremo(l, Lado::Izquierdo)->valor, 2);
    EXPECT_EQ(buscarExtremo(l, Lado::Derecho)->valor, 6);
}

// A tile matching the end with B is drawn reversed: 1-5 on the right 5 puts 5 inside and 1
// outside, while 3-4 on the left 3 keeps its order.
TEST(Linea, DoubleShowsOneFaceTwiceAndReversalWhenBMatches) {
    struct Caso { Lado lado; Ficha ficha; Pic adentro, afuera; const char* tag; };
    for (const auto& c : {Caso{Lado::Derecho, f(5, 5), cara(5), cara(5), "Ultimo5"},
                          Caso{Lado::Derecho, f(1, 5), cara(5), cara(1), "Ultimo1"},
                          Caso{Lado::Izquierdo, f(0, 3), cara(3), cara(0), "Ultimo0"},
                          Caso{Lado::Izquierdo, f(3, 4), cara(3), cara(4), "Ultimo4"}}) {
        Linea l = abierta(3, 5);
        // The pair is read before laying, because afterwards buscarLibres would return the new
        // pair further out.
        const auto par = *buscarLibres(l, c.lado);
        colocar(l, c.lado, c.ficha);
        EXPECT_EQ(l.Jugada[par.interior].Picture, c.adentro);
        EXPECT_EQ(l.Jugada[par.exterior].Picture, c.afuera);
        EXPECT_EQ(l.Jugada[par.exterior].Tag, c.tag);
        EXPECT_EQ(l.Jugada[par.interior].Tag, "");
    }
}

TEST(Linea, TenthTileAtEachEndAndItsVisibility) {
    // Doubles keep the open value, so ten of them can be laid at one end.
    Linea l = abierta(3, 3);
    // Each double adds two slots, so UltJugada goes from 5 to 25 here and to 45 after the next
    // ten.
    for (int i = 0; i < 10; ++i) colocar(l, Lado::Derecho, f(3, 3));
    const Slot& a = l.Jugada[l.UltJugada - 1];
    const Slot& b = l.Jugada[l.UltJugada];
    // On the right, the inner half of the tenth tile at Left 478 still shows while the outer half
    // at 498 is hidden.
    EXPECT_EQ(a.Left, 478);
    EXPECT_TRUE(a.Visible);
    EXPECT_EQ(b.Left, 498);
    EXPECT_FALSE(b.Visible);

    for (int i = 0; i < 10; ++i) colocar(l, Lado::Izquierdo, f(3, 3));
    const Slot& c = l.Jugada[l.UltJugada - 1];
    const Slot& d = l.Jugada[l.UltJugada];
    // On the left the last slot is the inner half: the outer one at 16 is hidden and the inner one
    // at 36 shows.
    EXPECT_EQ(c.Left, 16);
    EXPECT_FALSE(c.Visible);
    EXPECT_EQ(d.Left, 36);
    EXPECT_TRUE(d.Visible);
    EXPECT_EQ(l.UltJugada, 45);
}

TEST(Scroll, StepsMoveRowsArrowsAndComeBack) {
    Linea l = abierta(3, 3);
    for (int i = 0; i < 9; ++i) colocar(l, Lado::Izquierdo, f(3, 3));
    mostrarFlechas(l, true, false);
    const auto par = *buscarLibres(l, Lado::Izquierdo);
    EXPECT_EQ(l.Jugada[par.exterior].Left, 37);
    EXPECT_EQ(l.Jugada[par.interior].Left, 57);
    EXPECT_TRUE(l.Jugada[par.exterior].Visible);
    EXPECT_TRUE(l.Command3[0]);
    EXPECT_FALSE(l.Command3[1]);

    const Linea antes = l;
    // Direction 0 moves every slot 21 pixels right, 37 to 58 and 57 to 78, and clears the left
    // arrow.
    desplazar(l, 0);
    EXPECT_EQ(l.Jugada[par.exterior].Left, 58);
    EXPECT_EQ(l.Jugada[par.interior].Left, 78);
    EXPECT_FALSE(l.Command3[0]);
    EXPECT_EQ(l.X1, 286);
    EXPECT_EQ(l.X2, 286);

    // Direction 1 undoes that step exactly: the slot count, X1 and every Left and Top match the
    // copy.
    desplazar(l, 1);
    ASSERT_EQ(l.Jugada.size(), antes.Jugada.size());
    EXPECT_EQ(l.X1, antes.X1);
    for (std::size_t s = 0; s < l.Jugada.size(); ++s) {
        EXPECT_EQ(l.Jugada[s].Left, antes.Jugada[s].Left) << s;
        EXPECT_EQ(l.Jugada[s].Top, antes.Jugada[s].Top) << s;
    }
}

// Ten right doubles put the last slot at 498, out of view; one step in direction 1 moves it 21
// pixels left to 477 so both halves show, and the right arrow stays on.
TEST(Scroll, RightEdgeKeepsArrowAt477) {
    Linea l = abierta(3, 3);
    for (int i = 0; i < 10; ++i) colocar(l, Lado::Derecho, f(3, 3));
    mostrarFlechas(l, false, true);
    EXPECT_TRUE(l.Command3[1]);
    desplazar(l, 1);
    const Slot& a = l.Jugada[l.UltJugada - 1];
    const Slot& b = l.Jugada[l.UltJugada];
    EXPECT_EQ(a.Left, 457);
    EXPECT_EQ(b.Left, 477);
    EXPECT_TRUE(a.Visible);
    EXPECT_TRUE(b.Visible);
    EXPECT_TRUE(l.Command3[1]);
}

TEST(Scroll, ResetRestoresStartingLayout) {
    Linea l = abierta(3, 3);
    for (int i = 0; i < 10; ++i) colocar(l, Lado::Derecho, f(3, 3));
    // The scroll and the ten doubles move slots, X1 and the arrows away from the start, so the
    // reset has something to undo.
    desplazar(l, 1);
    l.reiniciar();
    EXPECT_EQ(l.UltJugada, 5);
    EXPECT_EQ(l.Jugada.size(), 6u);
    EXPECT_EQ(l.X1, 265);
    EXPECT_FALSE(l.Command3[0] || l.Command3[1]);
    comprobar(l, {{0, 247, 128, cara(3), "Ultimo4"}, {5, 288, 149, cara(3), "Libres"}});
}

// jugables returns the 1-based hand slots whose tile fits either end, each at most once: for ends
// 3 and 5, 1-3, 5-6 and 3-4 in slots 1, 3 and 4 fit, while 0-2 and 4-4 do not.
TEST(Jugables, TheHandSlotsOfTheTilesThatFitEitherEnd) {
    struct Caso {
        const char* nombre;
        int izquierdo, derecho;
        std::vector<std::pair<int, int>> mano;
        std::vector<int> esperadas;
    };
    const Caso casos[] = {
        {"each end by either half", 3, 5, {{1, 3}, {0, 2}, {5, 6}, {3, 4}, {4, 4}}, {1, 3, 4}},
        {"a tile fitting both ends once", 2, 4, {{2, 4}, {0, 1}}, {1}},
        {"a double", 6, 6, {{0, 1}, {6, 6}}, {2}},
        {"none fits", 0, 6, {{1, 2}, {3, 4}, {5, 5}}, {}},
        {"an empty hand", 1, 2, {}, {}},
    };
    for (const auto& c : casos) {
        ManoFichas mano{};
        int k = 0;
        for (auto [a, b] : c.mano) mano[++k] = f(a, b);
        const auto fin = extremos(abierta(c.izquierdo, c.derecho));
        ASSERT_TRUE(fin.has_value()) << c.nombre;
        EXPECT_EQ(jugables(mano, *fin), c.esperadas) << c.nombre;
    }
}

TEST(Jugables, TheLastSlotIsRead) {
    // 19 tiles is the most a hand holds: the walk reaches slot 19.
    ManoFichas mano{};
    // 0-0 fits neither 4 nor 5, so only the 1-4 in slot 19 qualifies.
    for (int k = 1; k <= 18; ++k) mano[k] = f(0, 0);
    mano[19] = f(1, 4);
    const auto fin = *extremos(abierta(4, 5));
    EXPECT_EQ(jugables(mano, fin), std::vector<int>{19});
}

// ladoDelCom picks the left end whenever the tile fits it and the right end only otherwise, so 2-4
// on ends 2 and 4 goes left.
TEST(Extremos, TheComputerLaysAtTheLeftEndWheneverTheTileFitsIt) {
    struct Caso {
        const char* nombre;
        int izquierdo, derecho;
        std::pair<int, int> ficha;
        Lado lado;
    };
    const Caso casos[] = {
        {"left only", 3, 5, {1, 3}, Lado::Izquierdo},
        {"right only", 3, 5, {5, 6}, Lado::Derecho},
        {"both ends, by either half", 2, 4, {2, 4}, Lado::Izquierdo},
        {"both ends showing one value", 6, 6, {6, 1}, Lado::Izquierdo},
        {"a double on the right", 1, 4, {4, 4}, Lado::Derecho},
    };
    for (const auto& c : casos) {
        const Extremos fin{{0, c.izquierdo}, {1, c.derecho}};
        EXPECT_EQ(fin.ladoDelCom(f(c.ficha.first, c.ficha.second)), c.lado) << c.nombre;
    }
}

// contarValores adds one for each distinct value on the tile: 2-5 adds to 2 and 5, 3-3 adds to 3
// only once, and 0-5 adds to 0 and 5, which brings 5 to 2.
TEST(ContarValores, ATileCountsOnceUnderEachValueItShows) {
    std::array<std::uint8_t, 7> jugados{};
    contarValores(jugados, f(2, 5));
    contarValores(jugados, f(3, 3));
    contarValores(jugados, f(0, 5));
    EXPECT_EQ(jugados, (std::array<std::uint8_t, 7>{1, 0, 1, 1, 0, 2, 0}));
    std::array<int, 7> propias{};
    contarValores(propias, f(6, 6));
    EXPECT_EQ(propias, (std::array<int, 7>{0, 0, 0, 0, 0, 0, 1}));
}
