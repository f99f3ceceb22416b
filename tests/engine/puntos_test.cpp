/*
 * Covers scoring: pipsMano sums a hand, puntosMano turns two hand sums into points by units or by
 * tenths, and HojaPuntaje keeps the running rows of the score sheet. The FinDeMano tests drive a
 * whole Juego through prueba::Mesa, which scripts deals and records what the screen is asked to
 * show. Through it they check the end-of-hand sheet, the game limit, the final verdict and
 * abandoning a game.
 */
#include <gtest/gtest.h>

#include "engine/puntos.h"
#include "testing/mesa.h"

using namespace quindor;
using prueba::Mesa;
using prueba::Par;

// The side with fewer pips scores the other side's pips, so a player out against 3-4 and 0-0 gets
// 7. A lone 0-0 counts 10, but beside other tiles it adds nothing. The tenths fit rounding up: 5,
// 7 and 10 give 1, while 11 and 20 give 2.
TEST(Puntos, HandScoringTable) {
    struct Caso {
        const char* nombre;
        std::vector<Par> jugador, com;
        int unidad[2], decena[2];  // player, computer
    };
    const Caso casos[] = {
        {"player out, 3-4 and 0-0 left", {}, {{3, 4}, {0, 0}}, {7, 0}, {1, 0}},
        {"computer's lone 0-0 counts 10", {}, {{0, 0}}, {10, 0}, {1, 0}},
        {"0-0 with 2-3 counts 5", {}, {{0, 0}, {2, 3}}, {5, 0}, {1, 0}},
        {"player's lone 0-0 in a blocked hand", {{0, 0}}, {{1, 5}}, {0, 10}, {0, 1}},
        {"equal pips score nothing", {{1, 2}}, {{0, 3}}, {0, 0}, {0, 0}},
        {"11 pips are 2 tenths", {}, {{5, 6}}, {11, 0}, {2, 0}},
        {"20 pips are 2 tenths", {}, {{4, 6}, {4, 6}}, {20, 0}, {2, 0}},
    };
    auto manoDe = [](const std::vector<Par>& fichas) {
        ManoFichas m{};
        int k = 0;
        for (auto [a, b] : fichas) m[++k] = Ficha{std::uint8_t(a), std::uint8_t(b), 1};
        return m;
    };
    for (const auto& c : casos) {
        const int pj = pipsMano(manoDe(c.jugador)), pc = pipsMano(manoDe(c.com));
        // true scores by units, false by tenths.
        const auto u = puntosMano(pj, pc, true);
        const auto d = puntosMano(pj, pc, false);
        EXPECT_EQ(u.jugador, c.unidad[0]) << c.nombre;
        EXPECT_EQ(u.com, c.unidad[1]) << c.nombre;
        EXPECT_EQ(d.jugador, c.decena[0]) << c.nombre;
        EXPECT_EQ(d.com, c.decena[1]) << c.nombre;
    }
}

// Label1 and Label2 hold each row's running totals for player and computer, and Label4 holds the
// current totals; a row is struck through once a later row is written below it.
TEST(Hoja, RowsAfterHandsOneTwoAndEleven) {
    HojaPuntaje h;
    auto t = h.anotar(12, 0);
    EXPECT_EQ(h.Label1[0], "12");
    EXPECT_EQ(h.Label4[0], "12");
    EXPECT_EQ(h.Label4[1], "0");
    EXPECT_TRUE(h.filaVisible[0]);
    EXPECT_FALSE(h.tachada[0]);
    t = h.anotar(0, 9);
    EXPECT_EQ(t.jugador, 12);
    EXPECT_EQ(t.com, 9);
    EXPECT_EQ(h.Label2[1], "9");
    EXPECT_TRUE(h.tachada[0]);
    EXPECT_FALSE(h.tachada[1]);
    // These rows repeat the unchanged totals, so rows 8 and 9 still read 12.
    for (int i = 3; i <= 10; ++i) h.anotar(0, 0);  // a hand nobody scores still adds a row
    EXPECT_EQ(h.Label1[9], "12");
    EXPECT_EQ(h.Label1[8], "12");
    // All ten rows are used, so row 0 now holds the totals after hand 2 and row 9 holds 12+5 and
    // 9+1.
    t = h.anotar(5, 1);  // the eleventh: the first total falls off
    EXPECT_EQ(h.Ronda, 11);
    EXPECT_EQ(h.Label1[0], "12");
    EXPECT_EQ(h.Label2[0], "9");  // totals after hand 2
    EXPECT_EQ(h.Label1[9], "17");
    EXPECT_EQ(h.Label2[9], "10");
    EXPECT_EQ(h.Label4[0], "17");
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(h.filaVisible[i]);
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(h.tachada[i]);
    h.reiniciar();
    EXPECT_EQ(h.Ronda, 0);
    EXPECT_EQ(h.Label4[0], "0");
    EXPECT_FALSE(h.filaVisible[0] || h.tachada[0]);
}

namespace {
// A hand the player ends by laying 2-4 on the right end; what the computer
// holds then decides the points.
void terminarMano(Mesa& m, std::vector<Par> com) {
    // With ends 6 and 4 and only 2-4 in hand, laying it on the right empties the hand and scores
    // at once.
    m.ponerExtremos(6, 4);
    m.ponerMano({{2, 4}});
    m.ponerManoCom(com);
    // The next deal is scripted before the drop, because ending the hand deals again.
    m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
    const auto par = *buscarLibres(m.juego.estado().linea, Lado::Derecho);
    ASSERT_TRUE(m.juego.soltar(1, par.interior));
}
}  // namespace

// The computer's leftover decides the points: 4-6 adds 10 under Puntuacion 255 and 0-1 adds 1
// under 0. The game ends only once the player's total passes the limit: 140+10=150 goes on but 151
// ends it, and 19+1=20 goes on but 21 ends it.
TEST(FinDeMano, LimitEndsTheGameAndResetsTotals) {
    struct Caso { const char* puntuacion; int previo; std::vector<Par> com; bool termina; };
    for (const auto& c : {Caso{"255", 140, {{4, 6}}, false}, Caso{"255", 141, {{4, 6}}, true},
                          Caso{"0", 19, {{0, 1}}, false}, Caso{"0", 20, {{0, 1}}, true}}) {
        Mesa m;
        m.almacen.valores["Puntuacion"] = c.puntuacion;
        m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
        m.juego.iniciar();
        // armar exposes the game's state for writing; the preset row sets the totals before the
        // hand.
        prueba::armar(m.juego).hoja.anotar(c.previo, 3);
        terminarMano(m, c.com);
        EXPECT_EQ(m.pantalla.hojas, 1);
        ASSERT_EQ(m.pantalla.resultados.size(), c.termina ? 1u : 0u) << c.puntuacion << " " << c.previo;
        if (c.termina) {
            EXPECT_TRUE(m.pantalla.resultados[0].gano);
            EXPECT_EQ(m.pantalla.resultados[0].marcador, std::to_string(c.previo + (c.puntuacion[0] == '0' ? 1 : 10)) + " - 3");
            EXPECT_EQ(m.juego.estado().hoja.Label4[0], "0");
            EXPECT_EQ(m.juego.estado().hoja.Ronda, 0);
        } else {
            // The preset row and the hand just scored make two rows.
            EXPECT_EQ(m.juego.estado().hoja.Ronda, 2);
        }
    }
}

// gano holds only when the player's total is strictly higher, so 20 against 20 loses; either way
// the totals and Ronda go back to zero.
TEST(FinDeMano, VerdictsOfGano) {
    struct Caso { const char* p1; const char* com; bool gano; };
    for (const auto& c : {Caso{"151", "87", true}, Caso{"87", "151", false}, Caso{"20", "20", false}}) {
        Mesa m;
        prueba::armar(m.juego).hoja.Label4 = {c.p1, c.com};
        prueba::armar(m.juego).hoja.Ronda = 4;
        // The end-of-game step alone: no hand leads to a tie above the limit.
        prueba::Armado::gano(m.juego, Puntaje::Puntuar);
        ASSERT_EQ(m.pantalla.resultados.size(), 1u);
        EXPECT_EQ(m.pantalla.resultados[0].gano, c.gano);
        EXPECT_EQ(m.pantalla.resultados[0].marcador, std::string(c.p1) + " - " + c.com);
        EXPECT_EQ(m.juego.estado().hoja.Label4[1], "0");
        EXPECT_EQ(m.juego.estado().hoja.Ronda, 0);
    }
}

TEST(FinDeMano, AbandonRevealsRecordsNothingAndDealsAgain) {
    Mesa m;
    m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
    m.juego.iniciar();
    prueba::armar(m.juego).hoja.anotar(30, 12);
    // Answering No keeps the game and its totals. The second call, with that answer used up,
    // abandons the game: no sheet or result is shown, totals and rows reset, and a fresh
    // seven-tile hand is dealt.
    m.pantalla.respuestas = {Respuesta::No};
    m.juego.nuevoJuego();
    EXPECT_EQ(m.juego.estado().hoja.Label4[0], "30");
    EXPECT_EQ(m.pantalla.cajas.back(), "¿Abandonar el juego actual?");

    m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
    m.juego.nuevoJuego();  // Yes
    EXPECT_EQ(m.pantalla.hojas, 0);
    EXPECT_TRUE(m.pantalla.resultados.empty());
    EXPECT_EQ(m.juego.estado().hoja.Label4[0], "0");
    EXPECT_EQ(m.juego.estado().hoja.Ronda, 0);
    EXPECT_FALSE(m.juego.estado().hoja.filaVisible[0]);
    EXPECT_EQ(cuantas(m.juego.estado().Mano), 7);
    for (const auto& e : m.juego.estado().Image6) EXPECT_FALSE(e.has_value());
}
