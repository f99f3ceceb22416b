// The windows, boxes, menus and main-window controls as the layer describes
// them for every front-end: what each window holds, in the game's language,
// and the rules that used to be written once per front-end (the options'
// buttons and the choice, label widening, what a closed box answers, which
// item a shortcut runs, the accessible names of the arrows and totals).
#include <gtest/gtest.h>

#include "engine/hoja.h"
#include "testing/mesa.h"
#include "vista/arte/adornos.h"
#include "vista/arte/iconos.h"
#include "vista/disposicion.h"
#include "vista/ventanas/cajas.h"
#include "vista/ventanas/dibujos.h"
#include "vista/ventanas/menus.h"
#include "vista/ventanas/principal.h"
#include "vista/ventanas/ventanas.h"

using namespace quindor;
using namespace quindor::vista::ventanas;

namespace {

const Control& control(const Ventana& v, std::string_view id) {
    const Control* c = v.buscar(id);
    if (!c) throw std::runtime_error("no control " + std::string(id));
    return *c;
}

}  // namespace

TEST(Ventanas, EachWindowHasItsControlsInTheGamesLanguage) {
    struct Caso {
        Ventana es, en;
        const char* id;
        const char *textoEs, *textoEn;
        vista::Rect lugar;
    } casos[] = {
        {aviso("Pido una ficha", "T", false), aviso("I take a piece", "T", true), "Label1", "Pido una ficha",
         "I take a piece", {40, 24, 129, 25}},
        {aviso("x", "T", false), aviso("x", "T", true), "Command1", "Aceptar", "O.K.", {96, 64, 73, 25}},
        {resultado(true, "151 - 40", "T", false), resultado(true, "151 - 40", "T", true), "Label1", "Ud. gana !!",
         "You win !!", {48, 29, 169, 25}},
        {resultado(false, "40 - 151", "T", false), resultado(false, "40 - 151", "T", true), "Label1", "Ud. pierde !!",
         "You lose !!", {48, 29, 169, 25}},
        {acerca(false), acerca(true), "Label1(0)", "Quindor para Windows", "Quindor for Windows", {46, 16, 193, 25}},
        {opciones({}, false), opciones({}, true), "Frame2", "Nivel de dificultad", "Difficulty level", {8, 80, 225, 81}},
        {opciones({}, false), opciones({}, true), "Command1(0)", "Cancelar", "Cancel", {80, 176, 73, 25}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.es.id) + " " + c.id);
        EXPECT_EQ(control(c.es, c.id).texto, c.textoEs);
        EXPECT_EQ(control(c.en, c.id).texto, c.textoEn);
        EXPECT_EQ(control(c.es, c.id).lugar, c.lugar);
    }
}

TEST(Ventanas, FramesFaceAndDefaultButton) {
    const Ventana r = resultado(false, "3 - 151", "Quindor", false);
    EXPECT_EQ(r.titulo, "Quindor");
    EXPECT_EQ(r.cliente, (vista::Rect{107, 23, 272, 122}));
    EXPECT_TRUE(r.herramienta);
    EXPECT_FALSE(r.fondo);  // the system's dialog colour, unlike the other small windows
    EXPECT_EQ(control(r, "Image1_0").dibujo, Dibujo::CaraTriste);
    EXPECT_EQ(control(r, "Image1_1").dibujo, Dibujo::CaraTriste);
    EXPECT_EQ(control(r, "Label2").texto, "3 - 151");
    EXPECT_EQ(control(resultado(true, "", "", false), "Image1_0").dibujo, Dibujo::CaraFeliz);

    for (const Ventana& v : {aviso("", "", false), resultado(true, "", "", false), hoja(HojaPuntaje{}, false),
                             acerca(false), opciones({}, false)}) {
        SCOPED_TRACE(v.id);
        int predeterminados = 0;
        for (const Control& c : v.controles)
            if (c.predeterminado) {
                ++predeterminados;
                EXPECT_EQ(c.accion, Accion::Aceptar);
            }
        EXPECT_EQ(predeterminados, 1);
    }
    // A stray Escape must not drop the player's choices in the options.
    EXPECT_FALSE(opciones({}, false).escapeCancela);
    EXPECT_TRUE(acerca(false).centrada);
}

TEST(Ventanas, AboutCreditsBreakOnNewlinesInBothLanguages) {
    // The English credits are joined by bare carriage returns in the text table.
    for (const bool ingles : {false, true}) {
        const Ventana v = acerca(ingles);
        const std::string& t = control(v, "Label2").texto;
        EXPECT_EQ(t.find('\r'), std::string::npos);
        EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 2);
    }
}

TEST(Ventanas, ScoreSheetRowsAndStrikesFollowTheSheet) {
    HojaPuntaje h;
    h.Label1[0] = "12";
    h.Label2[0] = "0";
    h.filaVisible[0] = true;
    h.Label1[1] = "12";
    h.Label2[1] = "9";
    h.filaVisible[1] = true;
    h.tachada[0] = true;
    const Ventana v = hoja(h, false);
    EXPECT_EQ(v.titulo, "Puntaje");
    EXPECT_EQ(control(v, "Label1_0").texto, "12");
    EXPECT_TRUE(control(v, "Label2_1").visible);
    EXPECT_FALSE(control(v, "Label1_2").visible);
    EXPECT_TRUE(control(v, "Line3_0").visible);
    EXPECT_FALSE(control(v, "Line4_1").visible);
    // Rows sit in the frame: from its corner at (8, 8) of the window.
    EXPECT_EQ(v.enVentana(control(v, "Label2_1")), (vista::Rect{80, 72, 41, 17}));
    // The strikes come after the rows they lie over.
    const auto indice = [&](std::string_view id) { return &control(v, id) - v.controles.data(); };
    EXPECT_GT(indice("Line3_0"), indice("Label1_0"));
}

// What a screen reader reads as each window opens, in both languages: the
// words a sighted player reads there, the figures named with whose they are.
TEST(Ventanas, EachWindowsWordsAreItsDescription) {
    HojaPuntaje h;
    h.anotar(12, 0);
    h.anotar(0, 9);
    HojaPuntaje vacia;
    struct Caso {
        const char* que;
        Ventana v;
        std::string_view dice;
    };
    const Caso casos[] = {
        {"notice", aviso("Pido una ficha", "Quindor para Windows", false), "Pido una ficha"},
        {"notice en", aviso("I take a piece", "Quindor for Windows", true), "I take a piece"},
        {"won", resultado(true, "101 - 37", "Quindor para Windows", false), "Ud. gana !! Ud. 101, la computadora 37"},
        {"lost en", resultado(false, "37 - 101", "Quindor for Windows", true),
         "You lose !! You 37, the computer 101"},
        {"sheet", hoja(h, false), "Sus puntos: 12. Puntos de la computadora: 9"},
        {"sheet en", hoja(h, true), "Your points: 12. The computer's points: 9"},
        {"empty sheet", hoja(vacia, false), ""},
        {"options", opciones({}, false), "Tipo de puntuación. Nivel de dificultad"},
        {"options en", opciones({}, true), "Puntuation type. Difficulty level"},
        {"about", acerca(false),
         "Quindor para Windows. Versión 1.0. Creado por el equipo de Quindor. Comentarios y sugerencias: "
         "hola@quindor.example. Hecho en casa, 2026. https://quindor.example"},
        {"about en", acerca(true),
         "Quindor for Windows. Version 1.0. Created by the Quindor team. Comments and suggestions: "
         "hello@quindor.example. Made at home, 2026. https://quindor.example"},
    };
    for (const Caso& c : casos) EXPECT_EQ(descripcion(c.v), c.dice) << c.que;
    // The windows the game opens on its own are read whole as they appear;
    // those the player asks for are not.
    for (const Caso& c : casos)
        EXPECT_EQ(c.v.alerta, c.v.id == "Form5" || c.v.id == "Form6" || c.v.id == "Form3") << c.que;

    // The sheet's words follow its last row as rows are added and fall off.
    for (int i = 0; i < HojaPuntaje::Filas + 2; ++i) h.anotar(1, 2);
    EXPECT_EQ(descripcion(hoja(h, false)), "Sus puntos: 24. Puntos de la computadora: 33");
    // A hidden control says nothing, and a window may have no words.
    Ventana v = aviso("Paso", "Quindor para Windows", false);
    v.controles[2].visible = false;
    EXPECT_EQ(descripcion(v), "");
    const prueba::Mesa m;
    EXPECT_EQ(descripcion(principal(m.juego)), "");
}

TEST(Ventanas, OptionButtonsAndTheChoice) {
    struct Caso {
        vista::EleccionOpciones e;
        BotonesOpciones b;
    } casos[] = {
        {{false, 1}, {false, true, true, false, false}},
        {{true, 1}, {true, false, true, false, false}},
        {{true, 2}, {true, false, false, true, false}},
        {{false, 3}, {false, true, false, false, true}},
        // A level the store could not hold leaves the designed easy.
        {{false, 7}, {false, true, true, false, false}},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(botonesDe(c.e), c.b);
        const Ventana v = opciones(c.e, false);
        for (int i = 0; i < NumOpciones; ++i)
            EXPECT_EQ(control(v, "Option1(" + std::to_string(i) + ")").marcado, c.b[static_cast<std::size_t>(i)]);
    }
    for (const Caso& c : casos) {
        if (c.e.nivel <= 3) {
            EXPECT_EQ(eleccionDe(botonesDe(c.e)), c.e);
        }
    }

    // Selecting a button clears only its own group.
    BotonesOpciones b = botonesDe({true, 2});
    seleccionar(b, 4);
    EXPECT_EQ(b, (BotonesOpciones{true, false, false, false, true}));
    seleccionar(b, PorDecena);
    EXPECT_EQ(b, (BotonesOpciones{false, true, false, false, true}));
    seleccionar(b, 9);  // no such button: nothing changes
    EXPECT_EQ(b, (BotonesOpciones{false, true, false, false, true}));
    // Options sit in their groups: Option1(3) at (16, 40) of Frame2.
    const Ventana v = opciones({}, false);
    EXPECT_EQ(v.enVentana(control(v, "Option1(3)")), (vista::Rect{24, 120, 97, 13}));
}

TEST(Ventanas, ALabelGrowsAwayFromItsAlignedSide) {
    struct Caso {
        vista::Rect lugar;
        int texto;
        Alinear a;
        vista::Rect esperado;
    } casos[] = {
        {{46, 16, 193, 25}, 150, Alinear::Derecha, {46, 16, 193, 25}},  // fits: unchanged
        {{46, 16, 193, 25}, 201, Alinear::Derecha, {38, 16, 201, 25}},
        {{9, 152, 105, 17}, 110, Alinear::Izquierda, {9, 152, 110, 17}},
        {{48, 29, 169, 25}, 175, Alinear::Centro, {45, 29, 175, 25}},
        {{48, 29, 169, 25}, 176, Alinear::Centro, {45, 29, 176, 25}},
        {{46, 16, 193, 25}, 260, Alinear::Derecha, {0, 16, 239, 25}},   // never past the window's left
        {{200, 0, 50, 10}, 80, Alinear::Izquierda, {200, 0, 60, 10}},   // nor its right (260)
    };
    for (const Caso& c : casos) EXPECT_EQ(ensanchar(c.lugar, c.texto, c.a, 260), c.esperado);
}

TEST(Cajas, ButtonsInTheGamesLanguageAndWhatAClosedBoxAnswers) {
    struct Caso {
        Caja tipo;
        bool ingles;
        std::vector<std::pair<Respuesta, std::string>> botones;
        Respuesta cerrada;
        IconoCaja icono;
    } casos[] = {
        {Caja::SiNoPregunta, false, {{Respuesta::Si, "Sí"}, {Respuesta::No, "No"}}, Respuesta::No, IconoCaja::Pregunta},
        {Caja::SiNoPregunta, true, {{Respuesta::Si, "Yes"}, {Respuesta::No, "No"}}, Respuesta::No, IconoCaja::Pregunta},
        {Caja::OkExclamacion, false, {{Respuesta::Ok, "Aceptar"}}, Respuesta::Cancelar, IconoCaja::Exclamacion},
        {Caja::OkCancelarExclamacion, true, {{Respuesta::Ok, "OK"}, {Respuesta::Cancelar, "Cancel"}},
         Respuesta::Cancelar, IconoCaja::Exclamacion},
    };
    for (const Caso& c : casos) {
        const DescripcionCaja d = caja("Quindor for Windows", "¿Salir?", c.tipo, c.ingles);
        EXPECT_EQ(d.titulo, "Quindor for Windows");
        EXPECT_EQ(d.texto, "¿Salir?");
        ASSERT_EQ(d.botones.size(), c.botones.size());
        for (std::size_t i = 0; i < d.botones.size(); ++i) {
            EXPECT_EQ(d.botones[i].respuesta, c.botones[i].first);
            EXPECT_EQ(d.botones[i].texto, c.botones[i].second);
        }
        EXPECT_EQ(d.predeterminado, 0);
        EXPECT_EQ(d.alCerrar, c.cerrada);
        EXPECT_EQ(d.icono, c.icono);
    }
}

TEST(Menus, ItemsShortcutsAndTheCheckedLanguage) {
    for (const bool ingles : {false, true}) {
        const std::vector<Menu> barra = barraMenus(ingles);
        ASSERT_EQ(barra.size(), 4u);
        EXPECT_EQ(barra[0].texto, ingles ? "&Game" : "&Juego");
        EXPECT_EQ(barra[2].texto, "&Idioma - Language");
        ASSERT_EQ(barra[0].items.size(), 4u);
        EXPECT_TRUE(barra[0].items[2].separador);
        EXPECT_EQ(barra[0].items[0].texto, ingles ? "New" : "Nuevo");
        EXPECT_TRUE(barra[2].items[0].marcable);
        EXPECT_EQ(barra[2].items[0].marcado, !ingles);
        EXPECT_EQ(barra[2].items[1].marcado, ingles);
        EXPECT_EQ(barra[3].items[0].orden, Orden::Acerca);
    }
    struct Caso {
        Atajo a;
        Orden o;
    } casos[] = {{{2, 0}, Orden::Nuevo}, {{0, 'C'}, Orden::Centrar}, {{0, 'S'}, Orden::Salir},
                 {{3, 0}, Orden::Ninguna}, {{0, 'X'}, Orden::Ninguna}, {{0, 0}, Orden::Ninguna}};
    for (const Caso& c : casos) EXPECT_EQ(ordenDeAtajo(c.a), c.o);
}

TEST(Principal, ControlsFollowTheGameAndNameThemselvesForAScreenReader) {
    prueba::Mesa m;
    m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
    m.juego.iniciar();
    for (const bool ingles : {false, true}) {
        m.almacen.escribir(ajustes::Idioma, ingles ? "1" : "0");
        m.juego.traducirBoton(ingles);
        const Ventana v = principal(m.juego);
        EXPECT_EQ(v.titulo, ingles ? "Quindor for Windows" : "Quindor para Windows");
        EXPECT_EQ(control(v, "Command1(1)").texto, ingles ? "Take a piece" : "Pedir ficha");
        EXPECT_EQ(control(v, "Command3(0)").texto, "->");
        EXPECT_EQ(control(v, "Command3(0)").nombreAccesible, ingles ? "Move the line right" : "Mover la línea a la derecha");
        EXPECT_EQ(control(v, "Command3(1)").nombreAccesible, ingles ? "Move the line left" : "Mover la línea a la izquierda");
        EXPECT_FALSE(control(v, "Command3(1)").visible);  // nothing to scroll at a hand's start
        EXPECT_EQ(control(v, "Label4(0)").texto, "0");
        EXPECT_EQ(control(v, "Label4(0)").nombreAccesible, ingles ? "Your points: 0" : "Sus puntos: 0");
        EXPECT_EQ(control(v, "Label4(1)").nombreAccesible,
                  ingles ? "The computer's points: 0" : "Puntos de la computadora: 0");
    }
}

// Every front-end builds the panels from the description: Qt as frames
// that hold their controls, Win32 and the page as nothing or an empty box,
// with the controls placed on the board. Both must put each control at the
// board's place for it.
TEST(Principal, ThePanelsComeFirstAndHoldTheirControlsAtTheBoardsPlaces) {
    prueba::Mesa m;
    m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
    m.juego.iniciar();
    const Ventana v = principal(m.juego);
    struct Caso {
        const char* id;
        Clase clase;
        vista::Rect enTablero;
        int dentro;
    };
    const Caso casos[] = {
        {"Frame1", Clase::Panel, vista::LugarPozo, -1},
        {"Frame2", Clase::Panel, vista::LugarTotales, -1},
        {"Command1(1)", Clase::Boton, vista::LugarBoton, 0},
        {"Command3(0)", Clase::Boton, vista::LugarFlecha[0], -1},
        {"Command3(1)", Clase::Boton, vista::LugarFlecha[1], -1},
        {"Label3(0)", Clase::Etiqueta, vista::LugarNombreP1, 1},
        {"Label3(1)", Clase::Etiqueta, vista::LugarNombreCom, 1},
        {"Label4(0)", Clase::Etiqueta, vista::LugarTotal[0], 1},
        {"Label4(1)", Clase::Etiqueta, vista::LugarTotal[1], 1},
    };
    ASSERT_EQ(v.controles.size(), std::size(casos));
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        const Caso& c = casos[i];
        const Control& k = v.controles[i];
        SCOPED_TRACE(c.id);
        EXPECT_EQ(k.id, c.id);
        EXPECT_EQ(k.clase, c.clase);
        EXPECT_EQ(k.dentro, c.dentro);
        EXPECT_EQ(v.enVentana(k), c.enTablero);
        if (k.clase == Clase::Panel) {
            // What the controls on it lie on: the cloth.
            EXPECT_EQ(k.color, vista::colores::Tapete);
            EXPECT_TRUE(k.visible);
        }
        // A control on a panel lies wholly inside it; one on the board
        // lies outside both.
        if (k.clase == Clase::Panel) continue;
        const vista::Rect r = v.enVentana(k);
        for (int p = 0; p < 2; ++p) {
            const vista::Rect panel = v.controles[static_cast<std::size_t>(p)].lugar;
            const bool dentro = panel.contiene({r.x, r.y}) && panel.contiene({r.x + r.ancho - 1, r.y + r.alto - 1});
            EXPECT_EQ(dentro, k.dentro == p) << p;
        }
    }
}

// Which picture each Dibujo of a description means, for every front-end.
TEST(Ventanas, EachWindowPictureIsTheLayersOwn) {
    namespace arte = quindor::vista::arte;
    struct Caso {
        Dibujo dibujo;
        vista::Imagen (*esperada)(double);
    };
    const Caso casos[] = {
        {Dibujo::Burbuja, arte::burbuja},
        {Dibujo::Computadora, arte::computadora},
        {Dibujo::CaraFeliz, [](double e) { return arte::carita(true, e); }},
        {Dibujo::CaraTriste, [](double e) { return arte::carita(false, e); }},
        {Dibujo::Icono, arte::icono},
        {Dibujo::Logo, [](double e) { return arte::logo(e); }},
    };
    for (const double e : {1.0, 2.0})
        for (const Caso& c : casos) EXPECT_EQ(dibujo(c.dibujo, e), c.esperada(e)) << int(c.dibujo) << " at " << e;
    EXPECT_EQ(dibujo(Dibujo::Ninguno, 1), vista::Imagen());
}
