// Random input at the board layer, a short run in every build: presses,
// drags, keys, focus changes, ticks and the player's windows thrown at the
// layer, the engine's rules and the layer's own checked after each event
// (testing/entrada_azar.h). QUINDOR_SEED and QUINDOR_EVENTS replay or
// lengthen a run; bench/'s quindor_azar_vista throws millions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "testing/entrada_azar.h"

using quindor::prueba::EntradaAzar;

namespace {

constexpr long long EventosPorDefecto = 20000;

long long entero(const char* nombre, long long porDefecto) {
    const char* v = std::getenv(nombre);
    if (!v || !*v) return porDefecto;
    try {
        return std::stoll(v);
    } catch (const std::exception&) {
        return porDefecto;
    }
}

TEST(EntradaAzar, RandomInputNeverBreaksTheGameOrTheBoard) {
    const auto semilla = static_cast<std::uint64_t>(entero("QUINDOR_SEED", 20261213));
    const long long eventos = entero("QUINDOR_EVENTS", EventosPorDefecto);
    EntradaAzar entrada(semilla);
    const auto falla = entrada.correr(eventos);
    ASSERT_FALSE(falla) << falla->texto();
    const auto& c = entrada.cuentas();
    EXPECT_EQ(c.eventos, eventos);
    if (eventos < EventosPorDefecto) return;
    // The run reached what it is meant to: tiles laid by drops and by keys,
    // hands scored, ticks held back under the player's windows, the program
    // left and started again.
    EXPECT_GT(c.colocadasRaton, 0);
    EXPECT_GT(c.colocadasTecla, 0);
    EXPECT_GT(c.colocadasToque, 0);
    EXPECT_GT(c.pedidas, 0);
    EXPECT_GT(c.manos, 0);
    EXPECT_GT(c.retenidos, 0);
    EXPECT_GT(c.sesiones, 1);
}

TEST(EntradaAzar, ASeedReplaysItsRun) {
    EntradaAzar a(7), b(7), otra(8);
    for (EntradaAzar* e : {&a, &b, &otra}) ASSERT_FALSE(e->correr(3000));
    EXPECT_EQ(a.huella(), b.huella());
    EXPECT_EQ(a.cuentas().ventanas, b.cuentas().ventanas);
    EXPECT_EQ(a.cuentas().colocadasRaton, b.cuentas().colocadasRaton);
    EXPECT_NE(a.huella(), otra.huella());
}

}  // namespace
