// The options flow and the language switch with no dialog: what is read,
// asked, written and abandoned, on an in-memory store and a windowless
// screen.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/textos.h"
#include "testing/mesa.h"
#include "vista/mando.h"
#include "vista/opciones.h"

using namespace quindor;
using vista::EleccionOpciones;
using Valores = std::map<std::string, std::string>;

namespace {

// What the dialog shows for what the store holds. Every front-end's dialog
// only turns the choice into its buttons; these are the store's cases.
TEST(Opciones, TheDialogOpensOnTheStoredSettings) {
    // Each case pairs what the store holds with the one selection the dialog's loader should be
    // handed and whether the flow reads the language as English; keys the game never writes fall
    // back to per tenth, easy and Spanish.
    struct Caso {
        const char* nombre;
        Valores guardados;
        EleccionOpciones eleccion;
        bool ingles;
    };
    // Traced from the cases: "Puntuacion" "255" gives per unit (true), while "0", "7" or no key
    // gives per tenth; "Dificultad" "2" or "3" passes through, while "9" or no key gives 1.
    const Caso casos[] = {
        {"empty store: per tenth, easy, Spanish", {}, {false, 1}, false},
        {"per unit, hard", {{"Puntuacion", "255"}, {"Dificultad", "3"}}, {true, 3}, false},
        {"English, per tenth, medium", {{"Idioma", "1"}, {"Puntuacion", "0"}, {"Dificultad", "2"}}, {false, 2}, true},
        {"values the game never writes", {{"Idioma", "7"}, {"Puntuacion", "7"}, {"Dificultad", "9"}}, {false, 1},
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        prueba::Mesa m;
        m.almacen.valores = c.guardados;
        // No game-ending hook is passed, since this test only loads and never accepts.
        vista::Opciones flujo(m.almacen, m.pantalla, {});
        EXPECT_EQ(flujo.ingles(), c.ingles);
        std::vector<EleccionOpciones> puestas;
        // The hook calls pulsada from inside cargar, as a toolkit does when setting its own
        // controls; the checks below need that click not to count as the player's change.
        flujo.cargar([&](const EleccionOpciones& e) {
            puestas.push_back(e);
            flujo.pulsada();  // a toolkit that reports its own setting as a click
        });
        EXPECT_EQ(puestas, std::vector<EleccionOpciones>{c.eleccion});
        EXPECT_FALSE(flujo.cambiado()) << "the dialog's own setting is no change of the player's";
        // Loading only reads: no writes, and the map stays key for key as it was, odd values
        // included.
        EXPECT_EQ(m.almacen.escrituras, 0);
        EXPECT_EQ(m.almacen.valores, c.guardados);
    }
}

// The OK button for every answer and store. The front-ends' dialogs only
// report clicks (pulsada) and hand over their selection.
TEST(Opciones, AcceptingAsksAfterAChangeAndEndsTheGameOnlyForSettingsThatHold) {
    // pulsada is whether the player clicked after loading; cajas lists the texts of the boxes
    // shown, in order; escrituras counts store writes.
    struct Caso {
        const char* nombre;
        Valores antes;
        bool pulsada;
        EleccionOpciones eleccion;  // the dialog's selection at OK
        std::deque<Respuesta> respuestas;
        bool soloLectura;
        bool aceptado;
        std::vector<std::string> cajas;
        std::optional<Valores> alAbandonar;  // the store as the game ends; none: it does not end
        int escrituras;
        Valores despues;
    };
    // Expected box texts come from the text table in both languages; the case whose store holds
    // Idioma "1" expects the English question.
    const std::string pregunta(textos::SeraTerminado.es);
    const std::string preguntaEn(textos::SeraTerminado.en);
    const std::string rehusada(textos::OpcionesNoGuardadas.es);
    // porDefecto is an empty store after the defaults are written back: two keys and no Idioma
    // key.
    const Valores porDefecto{{"Puntuacion", "0"}, {"Dificultad", "1"}};
    const Valores nuevos{{"Puntuacion", "255"}, {"Dificultad", "3"}};
    const Valores inglesUnidadMedio{{"Idioma", "1"}, {"Puntuacion", "255"}, {"Dificultad", "2"}};
    // Trace of "changed, OK" on an empty store: the question is shown and answered Ok; the game
    // ends while the store holds porDefecto, which took two writes; then the two new values
    // follow, four writes in all, ending at nuevos. With Cancel, the two writes of defaults stay
    // and aceptar returns false.
    const Caso casos[] = {
        {"untouched: written, nothing asked", {}, false, {true, 3}, {}, false, true, {}, std::nullopt, 2, nuevos},
        {"untouched, the selection as stored", nuevos, false, {true, 3}, {}, false, true, {}, std::nullopt, 2,
         nuevos},
        // A confirmed change first writes back what is stored, to learn that
        // the store takes writes before the game is thrown away.
        {"changed, OK: the game ends, then the settings are written", {}, true, {true, 3}, {Respuesta::Ok}, false,
         true, {pregunta}, porDefecto, 4, nuevos},
        {"changed from what was stored, OK", nuevos, true, {false, 1}, {Respuesta::Ok}, false, true, {pregunta},
         nuevos, 4, porDefecto},
        {"changed, Cancel: the defaults of missing keys are written", {}, true, {true, 3}, {Respuesta::Cancelar},
         false, false, {pregunta}, std::nullopt, 2, porDefecto},
        {"changed, Cancel, in English: what was stored stays", inglesUnidadMedio, true, {false, 1},
         {Respuesta::Cancelar}, false, false, {preguntaEn}, std::nullopt, 2, inglesUnidadMedio},
        {"changed, OK, the store refuses: the game stays, the player is told", {}, true, {true, 3}, {Respuesta::Ok},
         true, false, {pregunta, rehusada}, std::nullopt, 0, {}},
        {"untouched, the store refuses: nothing asked, nothing ended", {}, false, {true, 3}, {}, true, true, {},
         std::nullopt, 0, {}},
    };
    // A fresh table for each case, so the write counter and the box list start empty.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        prueba::Mesa m;
        m.almacen.valores = c.antes;
        m.almacen.soloLectura = c.soloLectura;
        m.pantalla.respuestas = c.respuestas;
        std::optional<Valores> alAbandonar;
        // The hook takes a snapshot of the store at the moment the game ends; the check inside
        // fails if it is called a second time.
        vista::Opciones flujo(m.almacen, m.pantalla, [&] {
            EXPECT_FALSE(alAbandonar) << "the game ends once";
            alAbandonar = m.almacen.valores;
        });
        // Loading comes before the click, so that pulsada counts as the player's change and not as
        // the dialog's own setting.
        flujo.cargar([](const EleccionOpciones&) {});
        if (c.pulsada) flujo.pulsada();
        EXPECT_EQ(flujo.aceptar(c.eleccion), c.aceptado);
        EXPECT_EQ(m.pantalla.cajas, c.cajas);
        // The game ends before the new settings are written.
        EXPECT_EQ(alAbandonar, c.alAbandonar);
        EXPECT_EQ(m.almacen.escrituras, c.escrituras);
        EXPECT_EQ(m.almacen.valores, c.despues);
    }
}

// The menu path runs the options flow through the command path instead of calling it directly.
TEST(Opciones, TheMenuCommandRepaintsFirstAndAConfirmedChangeAbandonsTheGame) {
    prueba::Mesa m;
    m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
    m.juego.iniciar();
    // A score is noted on the sheet so that abandoning the game shows: Label4[0] reads something
    // other than "0" now, and must read "0" again afterwards.
    prueba::armar(m.juego).hoja.anotar(9, 4);
    ASSERT_NE(m.juego.estado().hoja.Label4[0], "0");
    int refrescos = 0;
    vista::Mando mando{m.juego, [&] { ++refrescos; }};
    int refrescosAlAbrir = -1;
    // The callback stands in for the dialog: it records how many repaints came before it opened,
    // then loads, clicks and accepts per unit at difficulty 2.
    vista::ordenOpciones(mando, m.almacen, m.pantalla, [&](vista::Opciones& flujo) {
        refrescosAlAbrir = refrescos;
        flujo.cargar([](const EleccionOpciones&) {});
        flujo.pulsada();
        EXPECT_TRUE(flujo.aceptar({true, 2}));
    });
    EXPECT_EQ(refrescosAlAbrir, 1) << "the board is repainted before the dialog opens";
    // One repaint before the dialog and one more by the end, two in all.
    EXPECT_EQ(refrescos, 2);
    EXPECT_EQ(m.juego.estado().hoja.Label4[0], "0") << "the game was abandoned";
    EXPECT_EQ(m.almacen.valores.at("Dificultad"), "2");
}

// The switch returns whether it held; the button text follows the language in force, so a refusing
// store leaves the Spanish text.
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
        // A fresh game on an empty store starts in Spanish, so every case switches away from
        // Spanish or stays in it.
        ASSERT_FALSE(m.juego.ingles());
        m.almacen.soloLectura = c.soloLectura;
        EXPECT_EQ(vista::cambiarIdioma(m.juego, m.almacen, c.ingles), c.hecho);
        // English only when the switch held and English was asked for.
        EXPECT_EQ(m.juego.ingles(), c.hecho && c.ingles);
        EXPECT_EQ(m.juego.estado().Boton, c.boton);
    }
}

// The language menu on every front-end: the item already checked changes
// nothing, the other switches as one command when the store takes it.
TEST(Idioma, TheMenuItemAlreadyCheckedChangesNothing) {
    // A null guardado leaves the Idioma key out of the store altogether.
    struct Caso {
        const char* nombre;
        const char* guardado;  // the stored language; nullptr: none
        bool ingles;           // the item chosen
        bool soloLectura;
        bool cambio;
        int escrituras;
    };
    const Caso casos[] = {
        {"Spanish checked, English chosen", "0", true, false, true, 1},
        {"English checked, Spanish chosen", "1", false, false, true, 1},
        {"Spanish checked and chosen again", "0", false, false, false, 0},
        {"English checked and chosen again", "1", true, false, false, 0},
        {"nothing stored reads as Spanish: chosen again", nullptr, false, false, false, 0},
        {"a value the game never writes reads as Spanish", "7", false, false, false, 0},
        {"English chosen, the store refuses", "0", true, true, false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        prueba::Mesa m;
        m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
        // The language is stored before iniciar so the game reads it as it starts.
        if (c.guardado) m.almacen.valores["Idioma"] = c.guardado;
        m.juego.iniciar();
        const bool antes = m.juego.ingles();
        m.almacen.soloLectura = c.soloLectura;
        // The write counter is zeroed here so that only the menu's own writes are counted.
        m.almacen.escrituras = 0;
        int refrescos = 0;
        std::vector<bool> retitulos;
        vista::Mando mando{m.juego, [&] { ++refrescos; }};
        // A change acts as one command: one write, one repaint and one retitle with the new
        // language. Choosing the item already checked, or a store that refuses, gives none of
        // these.
        EXPECT_EQ(vista::elegirIdioma(mando, m.almacen, c.ingles, [&](bool en) { retitulos.push_back(en); }),
                  c.cambio);
        EXPECT_EQ(m.juego.ingles(), c.cambio ? c.ingles : antes);
        EXPECT_EQ(m.almacen.escrituras, c.escrituras);
        EXPECT_EQ(refrescos, c.cambio ? 1 : 0);
        // The retitle hook hears the chosen language once, and only when the language changed.
        EXPECT_EQ(retitulos, c.cambio ? std::vector<bool>{c.ingles} : std::vector<bool>{});
    }
}

}  // namespace
