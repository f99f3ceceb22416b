// The command path: one repaint per command, and the hand-off held back
// under the player's windows, with no toolkit and no timer.
#include <gtest/gtest.h>

#include <functional>

#include "testing/mesa.h"
#include "vista/mando.h"

using namespace quindor;

namespace {

// A screen whose boxes run a hook first: a tick that falls while the box
// is up.
struct PantallaConTick : PantallaSinVentanas {
    std::function<void()> alAbrir;
    Respuesta caja(std::string_view texto, Caja tipo) override {
        if (alAbrir) alAbrir();
        return PantallaSinVentanas::caja(texto, tipo);
    }
};

// The player has laid 2-4 on the right; the computer (1-5, 5-6, 0-6) has a
// reply ready for the hand-off tick.
struct Pendiente {
    ajustes::AlmacenMemoria almacen;
    AzarGuion azar;
    PantallaConTick pantalla;
    Juego juego{almacen, azar, pantalla};
    int refrescos = 0;
    vista::Mando mando{juego, [this] { ++refrescos; }};
    int ult = 0;

    Pendiente() {
        prueba::guion(azar, prueba::JugadorSinDobles, prueba::ComConSeisDoble);
        juego.iniciar();
        prueba::ponerExtremos(juego, 1, 4);
        prueba::ponerMano(juego, {{2, 4}, {0, 0}, {3, 3}});
        prueba::ponerManoCom(juego, {{1, 5}, {5, 6}, {0, 6}});
        const bool puesto = mando.soltar(1, buscarLibres(juego.estado().linea, Lado::Derecho)->interior);
        EXPECT_TRUE(puesto);
        EXPECT_TRUE(juego.estado().Timer1Activo);
        ult = juego.estado().linea.UltJugada;
        refrescos = 0;
    }
    int com() const { return cuantas(juego.estado().Mano_Com); }
    bool respondio() const { return com() == 2 && juego.estado().linea.UltJugada != ult; }
};

TEST(Mando, EachCommandRepaintsOnceAndARefusedDropNotAtAll) {
    prueba::Mesa m;
    m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
    m.juego.iniciar();
    m.ponerExtremos(1, 4);
    m.ponerMano({{2, 4}, {0, 0}});
    int refrescos = 0;
    vista::Mando mando{m.juego, [&] { ++refrescos; }};
    const int izq = buscarLibres(m.juego.estado().linea, Lado::Izquierdo)->interior;
    EXPECT_FALSE(mando.soltar(2, izq));
    EXPECT_EQ(refrescos, 0);
    mando.ejecutar([](Juego&) { return false; });
    EXPECT_EQ(refrescos, 0);
    mando.ejecutar([](Juego&) { return true; });
    EXPECT_EQ(refrescos, 1);
    mando.pulsarBoton();  // a draw
    EXPECT_EQ(refrescos, 2);
    EXPECT_EQ(cuantas(m.juego.estado().Mano), 3);
}

TEST(Mando, TheReplyWaitsUnderThePlayersWindowsAndFollowsWhenTheLastCloses) {
    struct Caso {
        const char* nombre;
        int anidadas;     // windows open one inside the other
        bool seguir;      // what the outermost window's code returns
        bool respondeAl;  // the reply is played once they close
    };
    const Caso casos[] = {
        {"one window", 1, true, true},
        {"a window opened from another", 2, true, true},
        {"three deep", 3, true, true},
        {"the window ended the game", 1, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Pendiente p;
        std::vector<bool> bajo;  // whether the computer had moved, in each window after the tick
        std::function<bool(int)> abrir = [&](int nivel) {
            bool r = true;
            p.mando.abrirDelJugador([&](Juego&) {
                if (nivel == c.anidadas) {
                    p.mando.relevo();
                    p.mando.relevo();  // a late tick is held the same
                } else {
                    abrir(nivel + 1);
                }
                bajo.push_back(p.respondio());
                r = nivel == 1 ? c.seguir : true;
                return r;
            });
            return r;
        };
        abrir(1);
        EXPECT_EQ(bajo, std::vector<bool>(static_cast<std::size_t>(c.anidadas), false));
        EXPECT_EQ(p.respondio(), c.respondeAl);
        EXPECT_EQ(p.juego.estado().Timer1Activo, !c.respondeAl);
        EXPECT_EQ(p.refrescos, 1) << "one repaint, when the last window closes";
    }
}

TEST(Mando, ATickWithNoWindowUpPlaysAtOnceAndAWindowWithNoTickPlaysNothing) {
    Pendiente p;
    p.mando.abrirDelJugador([](Juego&) { return true; });
    EXPECT_FALSE(p.respondio());
    EXPECT_TRUE(p.juego.estado().Timer1Activo);
    p.mando.relevo();
    EXPECT_TRUE(p.respondio());
    EXPECT_EQ(p.refrescos, 2);
}

TEST(Mando, NewGameAndTheExitQuestion) {
    struct Caso {
        const char* nombre;
        std::function<void(Pendiente&)> orden;
        std::deque<Respuesta> respuestas;
        bool respondeAl;
        int manoCom;  // the computer's tiles afterwards (7 in a fresh deal)
    };
    bool sale = false;
    const auto salir = [&sale](Pendiente& p) {
        sale = p.mando.salir([&p] { return p.pantalla.caja("?", Caja::SiNoPregunta) == Respuesta::Si; });
    };
    const Caso casos[] = {
        {"New game, No", [](Pendiente& p) { p.mando.nuevoJuego(); }, {Respuesta::No}, true, 2},
        {"New game, Yes: the old reply is dropped", [](Pendiente& p) { p.mando.nuevoJuego(); }, {Respuesta::Si},
         false, -1},
        {"stay", salir, {Respuesta::No}, true, 2},
        {"leave", salir, {Respuesta::Si}, false, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Pendiente p;
        p.pantalla.respuestas = c.respuestas;
        bool bajo = true;
        p.pantalla.alAbrir = [&] {
            p.mando.relevo();
            bajo = p.respondio();
        };
        sale = false;
        c.orden(p);
        EXPECT_FALSE(bajo) << "the computer moved under the window";
        EXPECT_EQ(p.respondio(), c.respondeAl);
        if (c.manoCom >= 0) {
            EXPECT_EQ(p.com(), c.manoCom);
        }
        EXPECT_EQ(sale, std::string(c.nombre) == "leave");
        EXPECT_EQ(p.refrescos, 1);
    }
}

}  // namespace
