// The options dialog's controls: the flow's choice on its option buttons,
// its texts and places, and the player's clicks and OK reaching the flow.
// What the flow reads, asks and writes is tested once, on the board layer
// (tests/vista/opciones_test.cpp).
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/textos.h"
#include "modal.h"
#include "testing/almacen_memoria.h"
#include "testing/armado.h"
#include "testing/mesa.h"
#include "testing/pantalla_sin_ventanas.h"
#include "vista/mando.h"
#include "vista/opciones.h"
#include "vista/ventanas/ventanas.h"
#include "win/ventanas/opciones.h"

namespace quindor::win {
namespace {

using namespace prueba;
using Valores = std::map<std::string, std::string>;

// The controls' ids by their names in the description.
int id(const std::string& nombre) { return Dialogo::idDe(vista::ventanas::opciones({}, false), nombre); }
// Option1(i): 0 per unit, 1 per tenth, 2..4 easy, medium, hard.
int op(int i) { return id("Option1(" + std::to_string(i) + ")"); }
// Worked out during static initialization from the dialog's description, before any test runs.
const int IdFrame1 = id("Frame1"), IdFrame2 = id("Frame2");
const int IdCancelar = id("Command1(0)"), IdAceptar = id("Command1(1)");

// One flag per option button, in Option1 order: indices 0 and 1 are the scoring group, 2 to 4 the
// level group.
std::vector<bool> marcadas(HWND d) {
    std::vector<bool> v;
    for (int i = 0; i < 5; ++i) v.push_back(IsDlgButtonChecked(d, op(i)) == BST_CHECKED);
    return v;
}

TEST(Opciones, AbreConLaEleccionEnSusBotones) {
    // Per unit checks option 0 and per tenth option 1. Level n checks option 1 + n, so {true, 2}
    // expects options 0 and 3.
    const struct {
        vista::EleccionOpciones eleccion;
        std::vector<bool> esperadas;
    } casos[] = {
        {{false, 1}, {false, true, true, false, false}}, {{false, 2}, {false, true, false, true, false}},
        {{false, 3}, {false, true, false, false, true}}, {{true, 1}, {true, false, true, false, false}},
        {{true, 2}, {true, false, false, true, false}},  {{true, 3}, {true, false, false, false, true}},
    };
    VentanaPrueba principal(L"Quindor para Windows");
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.eleccion.porUnidad << " " << c.eleccion.nivel);
        ajustes::AlmacenMemoria almacen;
        // The store as the flow writes the choice.
        almacen.valores = {{"Puntuacion", c.eleccion.porUnidad ? "255" : "0"},
                           {"Dificultad", std::to_string(c.eleccion.nivel)}};
        PantallaSinVentanas pantalla;
        std::vector<bool> vistas;
        // A single step reads the buttons and cancels. completo() then shows that the dialog
        // really opened.
        Contestador contestador({[&](HWND d) {
            vistas = marcadas(d);
            pulsar(d, IdCancelar);
        }});
        // Blocks until the dialog closes; the step runs from inside the dialog's own loop.
        mostrarOpciones(principal.hwnd(), almacen, pantalla, nullptr);
        ASSERT_TRUE(contestador.completo());
        EXPECT_EQ(vistas, c.esperadas);
        EXPECT_EQ(almacen.escrituras, 0);  // Cancel never writes
        // Cancel asks no question.
        EXPECT_TRUE(pantalla.cajas.empty());
    }
}

TEST(Opciones, TextosYLugaresEnCadaIdioma) {
    for (bool ingles : {false, true}) {
        SCOPED_TRACE(ingles);
        VentanaPrueba principal(L"Quindor");
        ajustes::AlmacenMemoria almacen;
        almacen.valores["Idioma"] = std::string(1, ingles ? '1' : '0');
        PantallaSinVentanas pantalla;
        std::map<int, std::string> textosVistos;
        std::map<int, Area> lugares;
        Area cliente;
        std::vector<int> tapados;
        Contestador contestador({[&](HWND d) {
            // Key 0 holds the dialog's caption; the other keys are control ids.
            textosVistos[0] = texto(d);
            for (int i = 0; i < 5; ++i)
                if (!alFrente(d, op(i))) tapados.push_back(i);
            for (int id : {IdFrame1, IdFrame2, op(0), op(1), op(2), op(3), op(4),
                           IdCancelar, IdAceptar}) {
                textosVistos[id] = textoDe(d, id);
                lugares[id] = lugarDe(d, id);
            }
            cliente = clienteEnPantalla(d);
            // Closes through the system menu's close command rather than a button.
            SendMessageW(d, WM_SYSCOMMAND, SC_CLOSE, 0);
        }});
        mostrarOpciones(principal.hwnd(), almacen, pantalla, nullptr);
        ASSERT_TRUE(contestador.completo());
        const auto t = [ingles](const textos::Par& p) { return std::string(p.en_idioma(ingles)); };
        EXPECT_EQ(textosVistos, (std::map<int, std::string>{
                                    {0, t(textos::Opciones)},
                                    {IdFrame1, t(textos::TipoPuntuacion)},
                                    {IdFrame2, t(textos::NivelDificultad)},
                                    {op(0), t(textos::PorUnidad)},
                                    {op(1), t(textos::PorDecena)},
                                    {op(2), t(textos::Facil)},
                                    {op(3), t(textos::Medio)},
                                    {op(4), t(textos::Dificil)},
                                    {IdCancelar, t(textos::Cancelar)},
                                    {IdAceptar, t(textos::Aceptar)},
                                }));
        // Places in pixels of the dialog's client area, the same in both languages.
        EXPECT_EQ(lugares, (std::map<int, Area>{
                               {IdFrame1, {8, 8, 225, 65}},
                               {IdFrame2, {8, 80, 225, 81}},
                               {op(0), {24, 32, 97, 13}},
                               {op(1), {24, 48, 97, 13}},
                               {op(2), {24, 104, 97, 13}},
                               {op(3), {24, 120, 97, 13}},
                               {op(4), {24, 136, 97, 13}},
                               {IdCancelar, {80, 176, 73, 25}},
                               {IdAceptar, {160, 176, 73, 25}},
                           }));
        // The client area's corner is at screen (152, 102) and it is 243 x 211. The OK button ends
        // at 160 + 73 = 233, which leaves 10 pixels to the right edge.
        EXPECT_EQ(cliente, (Area{152, 102, 243, 211}));
        EXPECT_TRUE(tapados.empty()) << "the groups cover their option buttons";
        EXPECT_EQ(almacen.escrituras, 0);  // the close box never writes
    }
}

// OK hands the buttons' choice to the flow, and every click on an option
// reaches it, even one that selects again what was selected: then it asks,
// and the owner's callback runs with the dialog still open. Whatever the
// flow decides, the dialog closes by itself.
TEST(Opciones, FlujoDeAceptar) {
    // Expected in Spanish: the store starts empty, with no Idioma value.
    const std::string pregunta(textos::SeraTerminado.es);
    const struct {
        const char* caso;
        std::vector<int> clics;              // option indices clicked, in order
        std::optional<Respuesta> respuesta;  // the answer to the question
        std::vector<std::string> cajas;
        int confirmaciones;
        Valores final;
    } casos[] = {
        {"sin cambios no pregunta y escribe lo que se ve", {}, std::nullopt, {}, 0,
         {{"Puntuacion", "0"}, {"Dificultad", "1"}}},
        {"un cambio confirmado", {3, 0}, Respuesta::Ok, {pregunta}, 1, {{"Puntuacion", "255"}, {"Dificultad", "2"}}},
        {"volver a la misma opcion tambien es un cambio", {3, 2}, Respuesta::Ok, {pregunta}, 1,
         {{"Puntuacion", "0"}, {"Dificultad", "1"}}},
        {"cancelar la pregunta cierra el dialogo igual", {4}, Respuesta::Cancelar, {pregunta}, 0,
         {{"Puntuacion", "0"}, {"Dificultad", "1"}}},
    };
    VentanaPrueba principal(L"Quindor para Windows");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ajustes::AlmacenMemoria almacen;
        PantallaSinVentanas pantalla;
        // A case with no question queues no answer.
        if (c.respuesta) pantalla.respuestas.push_back(*c.respuesta);
        int confirmaciones = 0;
        bool abiertaAlConfirmar = false;
        Contestador contestador({[&](HWND d) {
            for (int i : c.clics) pulsar(d, op(i));
            pulsar(d, IdAceptar);
        }});
        // The owner's callback counts confirmations. It also records whether a dialog was still up
        // when it ran.
        mostrarOpciones(principal.hwnd(), almacen, pantalla, [&] {
            ++confirmaciones;
            abiertaAlConfirmar = dialogoArriba() != nullptr;
        });
        ASSERT_TRUE(contestador.completo());
        EXPECT_FALSE(contestador.forzado());
        EXPECT_EQ(pantalla.cajas, c.cajas);
        EXPECT_EQ(confirmaciones, c.confirmaciones);
        EXPECT_EQ(almacen.valores, c.final);
        EXPECT_EQ(abiertaAlConfirmar, c.confirmaciones > 0);
    }
}

// The menu command's path: the board layer's flow, the game ended by the
// confirmed change before the new level is written, the board repainted
// before the dialog opens and once after.
TEST(Opciones, ElMenuAbreElDialogoSobreElFlujoDeLaCapa) {
    const struct {
        const char* caso;
        Respuesta respuesta;
        bool abandonado;
        std::string dificultad;
    } casos[] = {
        {"confirmado", Respuesta::Ok, true, "3"},
        {"cancelado", Respuesta::Cancelar, false, "1"},
    };
    VentanaPrueba principal(L"Quindor para Windows");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        quindor::prueba::Mesa m;
        // Scripted hands and a round scored 9 to 4 give the game a score that abandoning can
        // reset.
        m.guion(quindor::prueba::JugadorSinDobles, quindor::prueba::ComConSeisDoble);
        m.juego.iniciar();
        quindor::prueba::armar(m.juego).hoja.anotar(9, 4);
        m.pantalla.respuestas.push_back(c.respuesta);
        int refrescos = 0;
        // Counts each repaint the layer's command asks for.
        vista::Mando mando{m.juego, [&] { ++refrescos; }};
        int refrescosAlAbrir = -1;
        Contestador contestador({[&](HWND d) {
            refrescosAlAbrir = refrescos;
            pulsar(d, op(4));
            pulsar(d, IdAceptar);
        }});
        // The layer's command builds the flow and hands it to this lambda, which opens the Win32
        // dialog on it.
        vista::ordenOpciones(mando, m.almacen, m.pantalla,
                             [&](vista::Opciones& flujo) { mostrarOpciones(principal.hwnd(), flujo); });
        ASSERT_TRUE(contestador.completo());
        // One repaint before the dialog opened and one after it closed.
        EXPECT_EQ(refrescosAlAbrir, 1);
        EXPECT_EQ(refrescos, 2);
        EXPECT_EQ(m.pantalla.cajas, (std::vector<std::string>{std::string(textos::SeraTerminado.es)}));
        // Label4 starting with "0" is expected only in the confirmed case.
        EXPECT_EQ(m.juego.estado().hoja.Label4[0] == "0", c.abandonado);
        EXPECT_EQ(m.almacen.valores.at("Dificultad"), c.dificultad);
    }
}

// The dialog ignores IDCANCEL, as Escape sends it: it stays open with the player's unconfirmed
// choice, and only the Cancel button closes it.
TEST(Opciones, EscapeNoHaceNada) {
    VentanaPrueba principal(L"Quindor para Windows");
    ajustes::AlmacenMemoria almacen;
    PantallaSinVentanas pantalla;
    bool abiertaTrasEscape = false;
    Contestador contestador({[&](HWND d) {
        pulsar(d, op(4));
        // What the dialog manager sends for Escape.
        SendMessageW(d, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
        // Checks that the dialog is still shown and that hard is still checked after the Escape
        // command.
        abiertaTrasEscape = IsWindowVisible(d) && marcadas(d)[4];
        pulsar(d, IdCancelar);
    }});
    mostrarOpciones(principal.hwnd(), almacen, pantalla, nullptr);
    ASSERT_TRUE(contestador.completo());
    EXPECT_TRUE(abiertaTrasEscape);
    // Neither Escape nor Cancel writes to the store.
    EXPECT_EQ(almacen.escrituras, 0);
}

}  // namespace
}  // namespace quindor::win
