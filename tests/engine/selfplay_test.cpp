#include <gtest/gtest.h>

#include "tools/partida.h"

using namespace quindor;

namespace {
Encargo encargo(std::uint64_t semilla, bool porUnidad, long long manos) {
    Encargo e;
    e.jugador = Estilo::AlAzar;
    e.nivelCom = 1;  // easy draws on the game's generator too
    e.porUnidad = porUnidad;
    e.manos = manos;
    e.semilla = semilla;
    e.guardarManos = true;
    return e;
}
}  // namespace

TEST(SelfPlay, SameSeedReplaysTheRunExactly) {
    const Balance a = jugar(encargo(5, false, 300));
    const Balance b = jugar(encargo(5, false, 300));
    const Balance c = jugar(encargo(6, false, 300));
    EXPECT_EQ(a.porMano, b.porMano);
    EXPECT_EQ(a.acciones, b.acciones);
    EXPECT_EQ(a.juegos, b.juegos);
    EXPECT_EQ(a.juegosJugador, b.juegosJugador);
    EXPECT_NE(a.porMano, c.porMano);
}

// The points are read as differences of the totals, which restart at every
// new game: no hand may come out negative or score for both sides.
TEST(SelfPlay, HandPointsSurviveTheTotalsReset) {
    const Balance b = jugar(encargo(11, true, 200));
    ASSERT_FALSE(b.falla);
    ASSERT_EQ(b.porMano.size(), 200u);
    EXPECT_GE(b.juegos, 3);
    long long jugador = 0, com = 0;
    for (const auto& p : b.porMano) {
        EXPECT_GE(p.jugador, 0);
        EXPECT_GE(p.com, 0);
        EXPECT_FALSE(p.jugador > 0 && p.com > 0);
        jugador += p.jugador;
        com += p.com;
    }
    EXPECT_EQ(jugador, b.puntosJugador);
    EXPECT_EQ(com, b.puntosCom);
}

TEST(SelfPlay, StopsAfterTheGamesAsked) {
    Encargo e = encargo(3, false, 0);
    e.juegos = 4;
    const Balance b = jugar(e);
    EXPECT_EQ(b.juegos, 4);
    EXPECT_GT(b.manos, 4);
}

TEST(SelfPlay, AHandThatNeverEndsIsReported) {
    Encargo e = encargo(1, false, 10);
    e.maxAccionesMano = 2;  // no hand ends within two of the player's actions
    const Balance b = jugar(e);
    ASSERT_TRUE(b.falla);
    EXPECT_EQ(b.falla->mano, 1);
    EXPECT_EQ(b.falla->accion, 2);
    EXPECT_EQ(b.manos, 0);
}

TEST(SelfPlay, WilsonInterval) {
    const Intervalo cero = wilson(0, 10);
    EXPECT_DOUBLE_EQ(cero.bajo, 0.0);
    EXPECT_NEAR(cero.alto, 0.2775, 1e-4);
    const Intervalo mitad = wilson(5, 10);
    EXPECT_NEAR(mitad.bajo, 0.2366, 1e-4);
    EXPECT_NEAR(mitad.alto, 0.7634, 1e-4);
    const Intervalo mucho = wilson(8123, 10000);
    EXPECT_NEAR(mucho.bajo, 0.80453, 1e-4);
    EXPECT_NEAR(mucho.alto, 0.81983, 1e-4);
}
