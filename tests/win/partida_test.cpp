// The main window through a whole game: the computer's pending reply under
// each window the player opens, and a game played to its end by keys alone.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ventana.h"

#include "engine/textos.h"
#include "vista/ventanas/ventanas.h"
#include "win/ventanas/dialogo.h"

namespace {

using namespace quindor;
using namespace prueba_ventana;
using win::VentanaPrincipal;

struct Retencion : VentanaWin {
    // The player lays 2-4 on the right; the computer (1-5, 5-6, 0-6) has a
    // reply ready for the tick 25 ms later.
    void jugarYDejarPendiente() {
        abrir();
        posicion();
        presionar({38, 249});
        soltar(centro(buscarLibres(juego->estado().linea, Lado::Derecho)->interior));
        ASSERT_TRUE(juego->estado().Timer1Activo);
        ASSERT_EQ(manoCom(), 3);
    }
    void teclaDeMenu(WPARAM vk) {
        MSG m{v->tablero(), WM_KEYDOWN, vk, 0, 0, {}};
        EXPECT_TRUE(v->traducir(m));
    }
    void menu(vista::ventanas::Orden o) { SendMessageW(v->hwnd(), WM_COMMAND, VentanaPrincipal::idOrden(o), 0); }
};

// What the board held while a window was open over it, after the tick had
// had time to fire inside the window's own loop.
struct BajoLaVentana {
    bool visto = false;
    int manoCom = -1;
    int ultJugada = -1;
    bool pendiente = false;
};

TEST_F(Retencion, EachWindowOfThePlayersHoldsTheReplyBack) {
    struct Caso {
        const char* nombre;
        std::function<void(Retencion&)> abrirVentana;
        int respuesta;
    };
    const Caso casos[] = {
        {"New game (F2), No", [](Retencion& t) { t.teclaDeMenu(VK_F2); }, IDNO},
        {"Options, Cancel", [](Retencion& t) { t.menu(vista::ventanas::Orden::Opciones); },
         win::Dialogo::idDe(vista::ventanas::opciones({}, false), "Command1(0)")},
        {"About, OK", [](Retencion& t) { t.menu(vista::ventanas::Orden::Acerca); },
         win::Dialogo::idDe(vista::ventanas::acerca(false), "Command1")},
        {"exit question, No", [](Retencion& t) { SendMessageW(t.v->hwnd(), WM_CLOSE, 0, 0); }, IDNO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        jugarYDejarPendiente();
        const int linea = juego->estado().linea.UltJugada;
        BajoLaVentana bajo;
        {
            Contestador contestador({[&](HWND w) {
                bombear(120);
                bajo = {true, manoCom(), juego->estado().linea.UltJugada, juego->estado().Timer1Activo};
                prueba_win::pulsar(w, c.respuesta);
            }});
            c.abrirVentana(*this);
            EXPECT_TRUE(contestador.completo());
        }
        ASSERT_TRUE(bajo.visto);
        EXPECT_EQ(bajo.manoCom, 3) << "the computer moved under the window";
        EXPECT_EQ(bajo.ultJugada, linea);
        EXPECT_TRUE(bajo.pendiente);
        // Dismissed: the reply follows at once, exactly one move.
        EXPECT_FALSE(juego->estado().Timer1Activo);
        EXPECT_EQ(manoCom(), 2);
        EXPECT_GT(int(juego->estado().linea.UltJugada), linea);
        EXPECT_TRUE(IsWindow(v->hwnd()));
        TearDown();
    }
}

TEST_F(Retencion, YesToANewGameDropsTheOldReply) {
    jugarYDejarPendiente();
    prueba::armar(*juego).hoja.anotar(9, 4);
    BajoLaVentana bajo;
    {
        Contestador contestador({[&](HWND w) {
            bombear(120);
            bajo = {true, manoCom(), juego->estado().linea.UltJugada, juego->estado().Timer1Activo};
            // The new hand: the computer holds 6-6, opens, and the player moves.
            prueba::guion(azar, prueba::JugadorSinDobles, prueba::ComConSeisDoble);
            prueba_win::pulsar(w, IDYES);
        }});
        teclaDeMenu(VK_F2);
        EXPECT_TRUE(contestador.completo());
    }
    ASSERT_TRUE(bajo.visto);
    EXPECT_EQ(bajo.manoCom, 3);
    // A tick of the old hand arriving late plays nothing in the new one.
    SendMessageW(v->hwnd(), WM_TIMER, win::PantallaWin::IdTimer1, 0);
    bombear(60);
    EXPECT_FALSE(juego->estado().Timer1Activo);
    EXPECT_EQ(int(juego->estado().linea.UltJugada), 5) << "only the opening tile is on the line";
    EXPECT_EQ(mano(), 7);
    EXPECT_EQ(manoCom(), 6);
    EXPECT_EQ(texto(v->control("Label4(0)")), "0");
    EXPECT_TRUE(juego->aceptaJugador());
    EXPECT_NE(GetCursor(), espera());
}

// A whole game by keys: the player starts two points short of the limit, so
// the game ends with the first hand the player wins (the second on this deal,
// drawing from the boneyard on the way).
struct PartidaPorTeclas : VentanaWin, ::testing::WithParamInterface<bool> {
    // Every window the game opens (notices, score sheets, the result) is
    // answered with its OK button; the result window's texts are kept. The
    // result window is the one whose Label1 gives a verdict.
    std::string veredicto, marcador;

    Contestador::Paso aceptar() {
        return [this](HWND w) {
            const vista::ventanas::Ventana resultado = vista::ventanas::resultado(true, "", "", GetParam());
            const std::string dicho = textoDe(w, win::Dialogo::idDe(resultado, "Label1"));
            if (dicho == textos::Gana.en_idioma(GetParam()) || dicho == textos::Pierde.en_idioma(GetParam())) {
                veredicto = dicho;
                marcador = textoDe(w, win::Dialogo::idDe(resultado, "Label2"));
            }
            prueba_win::pulsarPredeterminado(w);
        };
    }
    // Tab as the window's message loop sends it: from the focused window.
    void tab() {
        MSG m{GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
        EXPECT_TRUE(v->traducir(m));
    }
};

TEST_P(PartidaPorTeclas, AGameEndsInTheResultWindowAndANewOneFollows) {
    const bool ingles = GetParam();
    almacen.valores[std::string(ajustes::Puntuacion)] = "255";  // per unit: the limit is 150
    almacen.valores[std::string(ajustes::Idioma)] = ingles ? "1" : "0";
    abrir();
    prueba::armar(*juego).hoja.anotar(148, 0);
    v->refrescar();
    SetFocus(v->tablero());
    const HWND boton = v->control("Command1(1)");

    // Far more answers than a few hands need: the guard is the key count.
    Contestador contestador(std::vector<Contestador::Paso>(60, aceptar()));
    int teclas = 0;
    constexpr int TeclasMaximas = 600;
    auto pulsarTecla = [&](WPARAM vk) {
        ++teclas;
        tecla(vk);
    };
    while (veredicto.empty() && teclas < TeclasMaximas) {
        ASSERT_TRUE(esperar([&] { return juego->aceptaJugador() || !veredicto.empty(); }));
        if (!veredicto.empty()) break;
        const auto& sel = v->capa()->seleccion();
        const int n = mano();
        int k = 1;
        while (k <= n && sel.encaja(k) == std::pair{false, false}) ++k;
        if (k <= n) {
            pulsarTecla(VK_HOME);
            for (int i = 1; i < k; ++i) pulsarTecla(VK_RIGHT);
            pulsarTecla(VK_RETURN);
            if (sel.levantada()) {  // it fits both ends: the right one
                pulsarTecla(VK_RIGHT);
                pulsarTecla(VK_RETURN);
            }
        } else {
            // Nothing fits: the button draws or passes.
            for (int i = 0; i < 4 && GetFocus() != boton; ++i, ++teclas) tab();
            ASSERT_EQ(GetFocus(), boton);
            ++teclas;
            SendMessageW(boton, WM_KEYDOWN, VK_SPACE, 0);
            SendMessageW(boton, WM_KEYUP, VK_SPACE, 0);
            for (int i = 0; i < 4 && GetFocus() != v->tablero(); ++i, ++teclas) tab();
            ASSERT_EQ(GetFocus(), v->tablero());
        }
    }
    ASSERT_FALSE(veredicto.empty()) << "no result after " << teclas << " keys";
    ASSERT_TRUE(esperar([&] { return juego->aceptaJugador(); }));
    EXPECT_FALSE(contestador.forzado());

    // The verdict agrees with the final score, in the game's language.
    const auto guion = marcador.find(textos::SeparadorMarcador);
    ASSERT_NE(guion, std::string::npos) << marcador;
    const int p1 = std::stoi(marcador.substr(0, guion));
    const int com = std::stoi(marcador.substr(guion + textos::SeparadorMarcador.size()));
    EXPECT_TRUE(p1 > 150 || com > 150) << marcador;
    EXPECT_EQ(veredicto, (p1 > com ? textos::Gana : textos::Pierde).en_idioma(ingles));

    // A fresh game follows.
    EXPECT_EQ(juego->estado().hoja.Label4[0], "0");
    EXPECT_EQ(juego->estado().hoja.Label4[1], "0");
    EXPECT_EQ(texto(v->control("Label4(0)")), "0");
    EXPECT_EQ(texto(v->control("Label4(1)")), "0");
}

INSTANTIATE_TEST_SUITE_P(VentanaWin, PartidaPorTeclas, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "English" : "Spanish"; });

}  // namespace
