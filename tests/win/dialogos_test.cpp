// The secondary windows, opened for real and answered from inside their
// modal loops: captions, texts and places in both languages, and every way
// out. Under Wine at 96 DPI a logical pixel is a pixel.
#include <gtest/gtest.h>

#include <oleacc.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/textos.h"
#include "modal.h"
#include "testing/almacen_memoria.h"
#include "testing/pantalla_sin_ventanas.h"
#include "vista/ventanas/ventanas.h"
#include "engine/hoja.h"
#include "win/com.h"
#include "win/controles.h"
#include "win/pantalla_win.h"
#include "win/utf.h"
#include "win/ventanas/dialogo.h"
#include "win/ventanas/ventanas.h"

namespace quindor::win {
namespace {

using namespace prueba;
namespace vv = vista::ventanas;

// A control's id by its name in the window's description: the same in either
// language and whatever the texts.
int id(const vv::Ventana& v, std::string_view nombre) {
    // idDe gives 0 for an unknown name; the failure is recorded, but 0 is still returned so the
    // test goes on.
    const int i = Dialogo::idDe(v, nombre);
    EXPECT_NE(i, 0) << nombre;
    return i;
}

const char* tituloPrincipal(bool ingles) { return ingles ? "Quindor for Windows" : "Quindor para Windows"; }

// The four ways a secondary window can be closed.
enum class Cierre { Boton, CajaDeCierre, Enter, Escape };

// boton: the window's OK button.
void cerrar(HWND d, Cierre c, int boton) {
    switch (c) {
    case Cierre::Boton: pulsar(d, boton); break;
    // SendMessageW delivers the close command synchronously, as the title bar's close box does.
    case Cierre::CajaDeCierre: SendMessageW(d, WM_SYSCOMMAND, SC_CLOSE, 0); break;
    // Through the dialog's own loop, as a key press arrives.
    case Cierre::Enter: PostMessageW(GetFocus(), WM_KEYDOWN, VK_RETURN, 0); break;
    // Same path as Enter, through the focused control.
    case Cierre::Escape: PostMessageW(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0); break;
    }
}

// --- Notice -----------------------------------------------------------------

TEST(Aviso, TextosLugaresYCadaSalida) {
    const struct {
        bool ingles;
        Cierre cierre;
        const char* boton;
    } casos[] = {
        {false, Cierre::Boton, "Aceptar"},      {true, Cierre::Boton, "O.K."},
        {false, Cierre::CajaDeCierre, "Aceptar"}, {true, Cierre::Enter, "O.K."},
        {false, Cierre::Escape, "Aceptar"},
    };
    // Built with empty texts just to look up control ids, which do not depend on the texts.
    const vv::Ventana aviso = vv::aviso("", "", false);
    const int idTexto = id(aviso, "Label1"), idBoton = id(aviso, "Command1");
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "ingles " << c.ingles << " cierre " << static_cast<int>(c.cierre));
        VentanaPrueba principal(ancho(tituloPrincipal(c.ingles)).c_str());
        ajustes::AlmacenMemoria almacen;
        almacen.valores["Idioma"] = std::string(1, c.ingles ? '1' : '0');
        int refrescos = 0;
        // The lambda counts refreshes of the main window, so the test can see how many happened
        // before the notice opened.
        PantallaWin pantalla({principal.hwnd(), [&] { ++refrescos; }, nullptr}, almacen);

        std::string titulo, mensaje, boton;
        Area cliente, lugarTexto, lugarBoton;
        // -1 tells that the window never opened.
        int refrescosAlAbrir = -1;
        bool herramienta = false;
        Contestador contestador({[&](HWND d) {
            // Expected to be 1: the main window is refreshed once before the notice appears.
            refrescosAlAbrir = refrescos;
            titulo = texto(d);
            mensaje = textoDe(d, idTexto);
            boton = textoDe(d, idBoton);
            cliente = clienteEnPantalla(d);
            lugarTexto = lugarDe(d, idTexto);
            lugarBoton = lugarDe(d, idBoton);
            // The notice is expected to be a tool window.
            herramienta = (GetWindowLongW(d, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0;
            cerrar(d, c.cierre, idBoton);
        }});
        pantalla.Msg(textos::AvisoPido.en_idioma(c.ingles));
        ASSERT_TRUE(contestador.completo());
        EXPECT_FALSE(contestador.forzado());
        EXPECT_EQ(refrescosAlAbrir, 1);
        EXPECT_EQ(titulo, tituloPrincipal(c.ingles));
        EXPECT_EQ(mensaje, textos::AvisoPido.en_idioma(c.ingles));
        EXPECT_EQ(boton, c.boton);
        // Areas are x, y, ancho, alto; the client rectangle is in screen coordinates, the
        // controls' places are relative to the client area.
        EXPECT_EQ(cliente, (Area{214, 174, 181, 100}));
        EXPECT_EQ(lugarTexto, (Area{40, 24, 129, 25}));
        EXPECT_EQ(lugarBoton, (Area{96, 64, 73, 25}));
        EXPECT_TRUE(herramienta);
    }
}

// Two Msg calls open two separate windows, each answered by the same step in turn.
TEST(Aviso, DosAvisosSonDosVentanas) {
    VentanaPrueba principal(L"Quindor para Windows");
    ajustes::AlmacenMemoria almacen;
    PantallaWin pantalla({principal.hwnd(), nullptr, nullptr}, almacen);
    std::vector<std::string> vistos;
    const vv::Ventana aviso = vv::aviso("", "", false);
    const auto paso = [&](HWND d) {
        vistos.push_back(textoDe(d, id(aviso, "Label1")));
        pulsar(d, id(aviso, "Command1"));
    };
    Contestador contestador({paso, paso});
    pantalla.Msg("Pido una ficha");
    // Msg returns only after its window is closed, so vistos keeps the order of the calls.
    pantalla.Msg("Paso");
    ASSERT_TRUE(contestador.completo());
    EXPECT_EQ(vistos, (std::vector<std::string>{"Pido una ficha", "Paso"}));
}

// --- Score sheet ------------------------------------------------------------

TEST(Hoja, MuestraLasFilasDeLaHojaYTachaLasViejas) {
    HojaPuntaje hoja;
    hoja.anotar(12, 0);
    // Rows are running totals: 12/0, then 12/9, then 15/9.
    hoja.anotar(0, 9);
    hoja.anotar(3, 0);  // 15 - 9
    for (bool ingles : {false, true}) {
        SCOPED_TRACE(ingles);
        VentanaPrueba principal(ancho(tituloPrincipal(ingles)).c_str());
        ajustes::AlmacenMemoria almacen;
        almacen.valores["Idioma"] = std::string(1, ingles ? '1' : '0');
        // The third member supplies the sheet the window shows.
        PantallaWin pantalla({principal.hwnd(), nullptr, [&]() -> const HojaPuntaje& { return hoja; }}, almacen);

        std::string titulo, boton, p1, com;
        std::vector<std::string> columna1, columna2;
        std::vector<bool> filas, rayas;
        Area cliente, fila1, linea0, aceptar;
        std::vector<std::string> tapados;
        // An empty sheet, used only to look up ids.
        const vv::Ventana descrita = vv::hoja(HojaPuntaje{}, false);
        const auto n = [&](const std::string& nombre) { return id(descrita, nombre); };
        // Builds names such as "Label1_" + "0" = "Label1_0".
        const auto fila = [&](const char* columna, int i) { return n(columna + std::to_string(i)); };
        Contestador contestador({[&](HWND d) {
            // The strike lines lie over their figures, the rules over the heads.
            for (const char* nombre : {"CabezaP1", "CabezaCom", "Label1_0", "Label2_2", "Line3_0", "Line4_1"})
                if (!alFrente(d, n(nombre))) tapados.push_back(nombre);
            titulo = texto(d);
            boton = textoDe(d, n("Command1"));
            p1 = textoDe(d, n("CabezaP1"));
            com = textoDe(d, n("CabezaCom"));
            for (int i = 0; i < HojaPuntaje::Filas; ++i) {
                // A row counts as shown only when both of its figures are visible.
                filas.push_back(visible(d, fila("Label1_", i)) && visible(d, fila("Label2_", i)));
                if (filas.back()) {
                    columna1.push_back(textoDe(d, fila("Label1_", i)));
                    columna2.push_back(textoDe(d, fila("Label2_", i)));
                }
            }
            // One strike line per row but the last, so HojaPuntaje::Filas - 1 of them.
            for (int i = 0; i < HojaPuntaje::Filas - 1; ++i)
                rayas.push_back(visible(d, fila("Line3_", i)) && visible(d, fila("Line4_", i)));
            cliente = clienteEnPantalla(d);
            fila1 = lugarDe(d, n("Label2_1"));
            linea0 = lugarDe(d, n("Line3_0"));
            aceptar = lugarDe(d, n("Command1"));
            SendMessageW(d, WM_SYSCOMMAND, SC_CLOSE, 0);  // the close box works like OK
        }});
        pantalla.mostrarHoja();
        ASSERT_TRUE(contestador.completo());
        EXPECT_EQ(titulo, ingles ? "Score" : "Puntaje");
        EXPECT_EQ(boton, ingles ? "O.K." : "Aceptar");
        EXPECT_EQ(p1, "P1");
        EXPECT_EQ(com, "Com");
        EXPECT_EQ(columna1, (std::vector<std::string>{"12", "12", "15"}));
        EXPECT_EQ(columna2, (std::vector<std::string>{"0", "9", "9"}));
        EXPECT_EQ(filas, (std::vector<bool>{true, true, true, false, false, false, false, false, false, false}));
        // Only rows 0 and 1 are struck: every row but the newest of the three filled ones.
        EXPECT_EQ(rayas, (std::vector<bool>{true, true, false, false, false, false, false, false, false}));
        EXPECT_EQ(cliente, (Area{208, 102, 145, 281}));
        EXPECT_EQ(tapados, std::vector<std::string>{}) << "something covers what should lie over it";
        // Written as the 8-pixel client margin plus the control's offset.
        EXPECT_EQ(fila1, (Area{8 + 72, 8 + 48 + 16, 41, 17}));
        EXPECT_EQ(linea0, (Area{8 + 24, 8 + 55, 25, 2}));
        EXPECT_EQ(aceptar, (Area{8, 248, 129, 25}));
    }
}

// --- Result -----------------------------------------------------------------

TEST(Resultado, VeredictoMarcadorYBotonEnCadaIdioma) {
    const struct {
        bool gano, ingles;
        const char *veredicto, *boton;
    } casos[] = {
        {true, false, "Ud. gana !!", "Aceptar"},
        {false, false, "Ud. pierde !!", "Aceptar"},
        {true, true, "You win !!", "O.K."},
        {false, true, "You lose !!", "O.K."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.veredicto);
        VentanaPrueba principal(ancho(tituloPrincipal(c.ingles)).c_str());
        ajustes::AlmacenMemoria almacen;
        almacen.valores["Idioma"] = std::string(1, c.ingles ? '1' : '0');
        PantallaWin pantalla({principal.hwnd(), nullptr, nullptr}, almacen);
        std::string titulo, veredicto, marcador, boton;
        Area cliente, lugarVeredicto;
        // Arguments chosen only to look up ids.
        const vv::Ventana descrita = vv::resultado(true, "", "", false);
        const int idVeredicto = id(descrita, "Label1"), idMarcador = id(descrita, "Label2");
        const int idBoton = id(descrita, "Command1");
        Contestador contestador({[&](HWND d) {
            titulo = texto(d);
            veredicto = textoDe(d, idVeredicto);
            marcador = textoDe(d, idMarcador);
            boton = textoDe(d, idBoton);
            cliente = clienteEnPantalla(d);
            lugarVeredicto = lugarDe(d, idVeredicto);
            pulsar(d, idBoton);
        }});
        // The score text is passed through unchanged to the second label.
        pantalla.mostrarResultado(c.gano, c.gano ? "151 - 87" : "87 - 151");
        ASSERT_TRUE(contestador.completo());
        EXPECT_EQ(titulo, tituloPrincipal(c.ingles));
        EXPECT_EQ(veredicto, c.veredicto);
        EXPECT_EQ(marcador, c.gano ? "151 - 87" : "87 - 151");
        EXPECT_EQ(boton, c.boton);
        EXPECT_EQ(cliente, (Area{107, 23, 272, 122}));
        EXPECT_EQ(lugarVeredicto, (Area{48, 29, 169, 25}));
    }
}

// --- Every window's words ------------------------------------------------------

// What a screen reader reads as each window opens: its client object's
// description, asked for as a screen reader asks, while the window is up.
TEST(Descripcion, CadaVentanaDiceSusPalabrasEnCadaIdioma) {
    // Initialises COM for the test, as AccessibleObjectFromWindow requires.
    ComIniciado com;
    HojaPuntaje hoja;
    hoja.anotar(12, 0);
    hoja.anotar(0, 9);
    const struct {
        const char* que;
        bool ingles;
        std::function<void(HWND)> abrir;
        const wchar_t* dice;
    } casos[] = {
        {"notice", false, [](HWND p) { mostrarAviso(p, "Pido una ficha", L"Quindor para Windows", false, {}); },
         L"Pido una ficha"},
        {"notice en", true, [](HWND p) { mostrarAviso(p, "I take a piece", L"Quindor for Windows", true, {}); },
         L"I take a piece"},
        {"result", false,
         [](HWND p) { mostrarResultado(p, true, "151 - 87", L"Quindor para Windows", false, {}); },
         L"Ud. gana !! Ud. 151, la computadora 87"},
        {"result en", true,
         [](HWND p) { mostrarResultado(p, false, "87 - 151", L"Quindor for Windows", true, {}); },
         L"You lose !! You 87, the computer 151"},
        {"sheet", false, [&](HWND p) { mostrarHoja(p, hoja, false); }, L"Sus puntos: 12. Puntos de la computadora: 9"},
        {"sheet en", true, [&](HWND p) { mostrarHoja(p, hoja, true); }, L"Your points: 12. The computer's points: 9"},
        {"about en", true, [](HWND p) { mostrarAcerca(p, true, {}); },
         L"Quindor for Windows. Version 1.0. Created by the Quindor team. Comments and suggestions: "
         L"hello@quindor.example. Made at home, 2026. https://quindor.example"},
        {"options", false, [](HWND p) { Dialogo(vv::opciones({}, false)).ejecutar(p); },
         L"Tipo de puntuación. Nivel de dificultad"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        VentanaPrueba principal(ancho(tituloPrincipal(c.ingles)).c_str());
        // The sentinel stays only if the accessible object could not be obtained.
        std::wstring descripcion = L"<not asked>";
        Contestador contestador({[&](HWND d) {
            // Asks for the window's client object by OBJID_CLIENT, as an assistive tool does.
            ComPtr<IAccessible> a;
            if (SUCCEEDED(AccessibleObjectFromWindow(d, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                     reinterpret_cast<void**>(a.poner())))) {
                VARIANT yo;
                VariantInit(&yo);
                yo.vt = VT_I4;
                // CHILDID_SELF asks about the client object itself, not one of its children.
                yo.lVal = CHILDID_SELF;
                Bstr b;
                // "<error>" marks a failed get_accDescription call, distinct from an empty
                // description.
                descripcion = SUCCEEDED(a->get_accDescription(yo, b.poner())) ? b.texto() : L"<error>";
            }
            // Closes through the default button, whichever window this is.
            pulsarPredeterminado(d);
        }});
        // Opens the window directly with its explicit title and language, without a screen object.
        c.abrir(principal.hwnd());
        ASSERT_TRUE(contestador.completo());
        EXPECT_EQ(descripcion, c.dice);
    }
}

// --- About ------------------------------------------------------------------

TEST(Acerca, TextosEnCadaIdiomaYCentrada) {
    for (bool ingles : {false, true}) {
        SCOPED_TRACE(ingles);
        VentanaPrueba principal(L"Quindor");
        std::string titulo, nombre, version, creditos, web, boton;
        RECT exterior{};
        Area lugarTitulo, lugarBoton;
        const vv::Ventana descrita = vv::acerca(false);
        const auto n = [&](const char* nombre) { return id(descrita, nombre); };
        Contestador contestador({[&](HWND d) {
            titulo = texto(d);
            nombre = textoDe(d, n("Label1(0)"));
            version = textoDe(d, n("Label1(1)"));
            creditos = textoDe(d, n("Label2"));
            web = textoDe(d, n("Label3(1)"));
            boton = textoDe(d, n("Command1"));
            // Screen coordinates of the whole window, frame included, used for the centring check.
            GetWindowRect(d, &exterior);
            lugarTitulo = lugarDe(d, n("Label1(0)"));
            lugarBoton = lugarDe(d, n("Command1"));
            cerrar(d, Cierre::Enter, n("Command1"));
        }});
        mostrarAcerca(principal.hwnd(), ingles, Dibujos{});
        ASSERT_TRUE(contestador.completo());
        EXPECT_FALSE(contestador.forzado());
        EXPECT_EQ(titulo, ingles ? "About Quindor" : "Acerca de Quindor");
        EXPECT_EQ(nombre, ingles ? "Quindor for Windows" : "Quindor para Windows");
        EXPECT_EQ(version, ingles ? "Version 1.0" : "Versión 1.0 ");
        EXPECT_EQ(creditos, ingles ? "Created by the Quindor team\r\nComments and suggestions: hello@quindor.example\r\n"
                                     "Made at home, 2026"
                                   : "Creado por el equipo de Quindor\r\nComentarios y sugerencias: "
                                     "hola@quindor.example\r\nHecho en casa, 2026");
        EXPECT_EQ(web, textos::Web);
        EXPECT_EQ(boton, ingles ? "O.K." : "Aceptar");
        // Right-aligned: a font wider than the original's grows it leftwards.
        EXPECT_EQ(lugarTitulo.x + lugarTitulo.ancho, 46 + 193);
        EXPECT_EQ(lugarTitulo.y, 16);
        EXPECT_EQ(lugarTitulo.alto, 25);
        // Growing only leftwards keeps the right edge at 46 + 193 = 239, so the width can only be
        // 193 or more.
        EXPECT_GE(lugarTitulo.ancho, 193);
        EXPECT_EQ(lugarBoton, (Area{176, 140, 73, 25}));
        const int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
        // Centred means left + right is about the screen width: with a 1024-pixel screen and a
        // 400-pixel window, left 312 and right 712 sum to 1024. The tolerance of 1 absorbs an odd
        // remainder.
        EXPECT_NEAR(exterior.left + exterior.right, cx, 1);
        EXPECT_NEAR(exterior.top + exterior.bottom, cy, 1);
    }
}

// textoNativo turns each "\n" into "\r\n" and keeps non-ASCII characters intact in the wide
// string.
TEST(Controles, TextoComoLoQuiereUnaVentana) {
    const struct {
        const char* descrito;
        const wchar_t* ventana;
    } casos[] = {
        {"a\nb\nc", L"a\r\nb\r\nc"},
        {"ab", L"ab"},
        {"", L""},
        {"Versi\u00f3n\n\u00bfS\u00ed?", L"Versi\u00f3n\r\n\u00bfS\u00ed?"},
    };
    for (const auto& c : casos) {
        vv::Control control;
        control.texto = c.descrito;
        // The case's own text is printed on failure to show which case broke.
        EXPECT_EQ(textoNativo(control), c.ventana) << c.descrito;
    }
}

}  // namespace
}  // namespace quindor::win
