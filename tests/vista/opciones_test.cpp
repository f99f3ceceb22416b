// The options flow and the language switch with no dialog: what is read,
// asked, written and abandoned, on an in-memory store and a windowless
// screen.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/textos.h"
#include "testing/mesa.h"
#include "vista/mando.h"
#include "vista/opciones.h"

using namespace quindor;
using vista::EleccionOpciones;
using Valores = std::map<std::string, std::string>;

namespace {

TEST(Opciones, TheDialogOpensOnTheStoredSettings) {
    struct Caso {
        const char* nombre;
        Valores guardados;
        EleccionOpciones eleccion;
    };
    const Caso casos[] = {
        {"empty store: per tenth, easy", {}, {false, 1}},
        {"per unit, hard", {{"Puntuacion", "255"}, {"Dificultad", "3"}}, {true, 3}},
        {"per tenth, medium", {{"Puntuacion", "0"}, {"Dificultad", "2"}}, {false, 2}},
        {"values the game never writes", {{"Puntuacion", "7"}, {"Dificultad", "9"}}, {false, 1}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        prueba::Mesa m;
        m.almacen.valores = c.guardados;
        vista::Opciones flujo(m.almacen, m.pantalla, {});
        std::vector<EleccionOpciones> puestas;
        flujo.cargar([&](const EleccionOpciones& e) {
            puestas.push_back(e);
            flujo.pulsada();  // a toolkit that reports its own setting as a click
        });
        EXPECT_EQ(puestas, std::vector<EleccionOpciones>{c.eleccion});
        EXPECT_FALSE(flujo.cambiado()) << "the dialog's own setting is no change of the player's";
        EXPECT_EQ(m.almacen.escrituras, 0);
    }
}

TEST(Opciones, AcceptingAsksAfterAChangeAndEndsTheGameOnlyForSettingsThatHold) {
    struct Caso {
        const char* nombre;
        bool pulsada;
        std::deque<Respuesta> respuestas;
        bool soloLectura;
        bool aceptado;
        std::vector<std::string> cajas;
        bool abandonado;
        Valores guardados;  // afterwards
    };
    const std::string pregunta(textos::SeraTerminado.es);
    const std::string rehusada(textos::OpcionesNoGuardadas.es);
    const Valores antes{{"Puntuacion", "0"}, {"Dificultad", "1"}};
    const Valores nuevos{{"Puntuacion", "255"}, {"Dificultad", "3"}};
    const Caso casos[] = {
        {"untouched: written, nothing asked", false, {}, false, true, {}, false, nuevos},
        {"changed, OK: the game ends, then the settings are written", true, {Respuesta::Ok}, false, true, {pregunta},
         true, nuevos},
        {"changed, Cancel: the stored settings stay", true, {Respuesta::Cancelar}, false, false, {pregunta}, false,
         antes},
        {"changed, OK, the store refuses: the game stays, the player is told", true, {Respuesta::Ok}, true, false,
         {pregunta, rehusada}, false, {}},
        {"untouched, the store refuses: nothing asked, nothing ended", false, {}, true, true, {}, false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        prueba::Mesa m;
        m.almacen.soloLectura = c.soloLectura;
        m.pantalla.respuestas = c.respuestas;
        bool abandonado = false;
        Valores alAbandonar;
        vista::Opciones flujo(m.almacen, m.pantalla, [&] {
            abandonado = true;
            alAbandonar = m.almacen.valores;
        });
        flujo.cargar([](const EleccionOpciones&) {});
        if (c.pulsada) flujo.pulsada();
        EXPECT_EQ(flujo.aceptar({true, 3}), c.aceptado);
        EXPECT_EQ(m.pantalla.cajas, c.cajas);
        EXPECT_EQ(abandonado, c.abandonado);
        if (c.abandonado) {
            EXPECT_EQ(alAbandonar, antes) << "the game ends before the new settings are written";
        }
        EXPECT_EQ(m.almacen.valores, c.guardados);
    }
}

TEST(Opciones, TheMenuCommandRepaintsFirstAndAConfirmedChangeAbandonsTheGame) {
    prueba::Mesa m;
    m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
    m.juego.iniciar();
    prueba::armar(m.juego).hoja.anotar(9, 4);
    ASSERT_NE(m.juego.estado().hoja.Label4[0], "0");
    int refrescos = 0;
    vista::Mando mando{m.juego, [&] { ++refrescos; }};
    int refrescosAlAbrir = -1;
    vista::ordenOpciones(mando, m.almacen, m.pantalla, [&](vista::Opciones& flujo) {
        refrescosAlAbrir = refrescos;
        flujo.cargar([](const EleccionOpciones&) {});
        flujo.pulsada();
        EXPECT_TRUE(flujo.aceptar({true, 2}));
    });
    EXPECT_EQ(refrescosAlAbrir, 1) << "the board is repainted before the dialog opens";
    EXPECT_EQ(refrescos, 2);
    EXPECT_EQ(m.juego.estado().hoja.Label4[0], "0") << "the game was abandoned";
    EXPECT_EQ(m.almacen.valores.at("Dificultad"), "2");
}

TEST(Idioma, TheSwitchHoldsOnlyWhenTheStoreTakesIt) {
    struct Caso {
        const char* nombre;
        bool ingles;
        bool soloLectura;
        bool hecho;
        std::string boton;
    };
    const Caso casos[] = {
        {"to English", true, false, true, std::string(textos::PedirFicha.en)},
        {"to Spanish", false, false, true, std::string(textos::PedirFicha.es)},
        {"to English, the store refuses", true, true, false, std::string(textos::PedirFicha.es)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        prueba::Mesa m;
        m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
        m.juego.iniciar();
        ASSERT_FALSE(m.juego.ingles());
        m.almacen.soloLectura = c.soloLectura;
        EXPECT_EQ(vista::cambiarIdioma(m.juego, m.almacen, c.ingles), c.hecho);
        EXPECT_EQ(m.juego.ingles(), c.hecho && c.ingles);
        EXPECT_EQ(m.juego.estado().Boton, c.boton);
    }
}

}  // namespace
