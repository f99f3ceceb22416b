// The real Win32 main window on a scripted deal, driven with the messages a
// player's mouse and keys send, its modal boxes answered from a timer.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "modal.h"

#include "engine/juego.h"
#include "testing/mesa.h"
#include "win/escala.h"
#include "win/pantalla_win.h"
#include "win/sesion_win.h"

namespace prueba_win = quindor::win::prueba;

namespace {

using namespace quindor;
using win::VentanaPrincipal;

using prueba_win::Contestador;
using prueba_win::texto;
using prueba_win::textoDe;

// The message text of a MessageBox.
std::string textoCaja(HWND caja) { return textoDe(caja, 0xFFFF); }

struct VentanaWin : ::testing::Test {
    ajustes::AlmacenMemoria almacen;
    AzarGuion azar;
    std::unique_ptr<win::SesionWin> sesion;
    Juego* juego = nullptr;
    VentanaPrincipal* v = nullptr;

    void abrir(const std::vector<prueba::Par>& jugador = prueba::JugadorSinDobles,
               const std::vector<prueba::Par>& com = prueba::ComConSeisDoble) {
        prueba::guion(azar, jugador, com);
        sesion = std::make_unique<win::SesionWin>(almacen, azar);
        juego = &sesion->juego();
        v = &sesion->ventana();
        v->cargar();
        // Not shown: messages reach a hidden window alike, and Wine with no
        // window manager waits two seconds to take a shown window down.
    }
    void TearDown() override {
        ReleaseCapture();
        sesion.reset();
    }

    // The position of the drag test: ends 1 and 4; the player holds 2-4,
    // 0-0 and 3-3, the computer 1-5, 5-6 and 0-6.
    void posicion() {
        prueba::ponerExtremos(*juego, 1, 4);
        prueba::ponerMano(*juego, {{2, 4}, {0, 0}, {3, 3}});
        prueba::ponerManoCom(*juego, {{1, 5}, {5, 6}, {0, 6}});
        v->refrescar();
    }

    // A board point in logical pixels, as the device pixel a mouse sends.
    LPARAM en(int x, int y) const {
        const UINT dpi = v->dpi();
        return MAKELPARAM(win::escalar(x, dpi), win::escalar(y, dpi));
    }
    POINT centro(int s) const {
        const Slot& j = juego->estado().linea.Jugada[s];
        return {j.Left + 10, j.Top + 10};
    }
    void presionar(POINT p) { SendMessageW(v->tablero(), WM_LBUTTONDOWN, MK_LBUTTON, en(p.x, p.y)); }
    void mover(POINT p) { SendMessageW(v->tablero(), WM_MOUSEMOVE, MK_LBUTTON, en(p.x, p.y)); }
    void soltar(POINT p) { SendMessageW(v->tablero(), WM_LBUTTONUP, 0, en(p.x, p.y)); }
    void tecla(WPARAM vk) { SendMessageW(v->tablero(), WM_KEYDOWN, vk, 0); }

    // Runs the message loop until listo() holds; false when it never does.
    bool esperar(const std::function<bool()>& listo) {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!listo()) {
            if (std::chrono::steady_clock::now() > fin) return false;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
            MSG m;
            while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&m);
                DispatchMessageW(&m);
            }
        }
        return true;
    }
    int manoCom() const { return cuantas(juego->estado().Mano_Com); }
    int mano() const { return cuantas(juego->estado().Mano); }
    HCURSOR espera() const { return LoadCursorW(nullptr, IDC_WAIT); }
};

TEST_F(VentanaWin, DragFeedbackRefusedDropLayAndHandOff) {
    abrir();
    posicion();
    const auto der = *buscarLibres(juego->estado().linea, Lado::Derecho);
    const auto izq = *buscarLibres(juego->estado().linea, Lado::Izquierdo);
    const HCURSOR ficha24 = v->cursor({vista::Puntero::Ficha, indiceCanonico(2, 4)});
    const HCURSOR si = v->cursor({vista::Puntero::Aceptar});
    const HCURSOR no = v->cursor({vista::Puntero::Rechazar});
    ASSERT_TRUE(ficha24 && si && no);

    // 0-0 fits neither end: a drop on the right pair changes nothing.
    presionar({66, 249});
    EXPECT_EQ(GetCursor(), v->cursor({vista::Puntero::Ficha, indiceCanonico(0, 0)}));
    mover(centro(der.interior));
    EXPECT_EQ(GetCursor(), no);
    soltar(centro(der.interior));
    EXPECT_EQ(mano(), 3);
    EXPECT_FALSE(juego->estado().Timer1Activo);
    EXPECT_NE(GetCursor(), espera());

    presionar({38, 249});  // the B half of 2-4
    EXPECT_EQ(GetCursor(), ficha24);
    struct Paso {
        POINT donde;
        HCURSOR esperado;
    };
    for (const Paso& p : {Paso{centro(der.interior), si}, Paso{{400, 60}, ficha24}, Paso{centro(izq.interior), no},
                          Paso{{400, 60}, ficha24}, Paso{centro(0), no}, Paso{centro(der.exterior), si}}) {
        mover(p.donde);
        EXPECT_EQ(GetCursor(), p.esperado) << p.donde.x << "," << p.donde.y;
    }
    soltar(centro(der.exterior));
    EXPECT_FALSE(v->capa()->arrastrando());
    EXPECT_EQ(juego->estado().linea.Jugada[der.exterior].Tag, "Ultimo2");
    EXPECT_TRUE(juego->estado().Timer1Activo);
    EXPECT_EQ(GetCursor(), espera());

    // During the hand-off the board takes no second move.
    presionar({18, 249});
    soltar(centro(izq.interior));
    EXPECT_EQ(mano(), 2);

    ASSERT_TRUE(esperar([&] { return !juego->estado().Timer1Activo; }));
    EXPECT_EQ(manoCom(), 2);  // exactly one computer move
    EXPECT_NE(GetCursor(), espera());
}

TEST_F(VentanaWin, TheButtonDrawsUntilItPassesAndAPassWithATileThatFitsIsRefused) {
    abrir();
    const HWND boton = v->control(VentanaPrincipal::IdBoton);
    EXPECT_EQ(texto(boton), "Pedir ficha");
    for (int i = 1; i <= PedidasMax; ++i) {
        SendMessageW(boton, BM_CLICK, 0, 0);
        EXPECT_EQ(juego->estado().Pedidas, i);
        EXPECT_EQ(mano(), 7 + i);
    }
    EXPECT_EQ(texto(boton), "Paso");
    // Twelve of the fourteen left: at least two of 0-6, 2-6, 4-6, 5-6 are in
    // the hand, and the line shows 6 at both ends.
    std::string visto;
    {
        Contestador contestador({[&](HWND caja) {
            visto = textoCaja(caja);
            prueba_win::pulsar(caja, IDOK);
        }});
        SendMessageW(boton, BM_CLICK, 0, 0);
        EXPECT_TRUE(contestador.completo());
    }
    EXPECT_EQ(visto, "Ud. tiene fichas que se pueden jugar");
    EXPECT_EQ(juego->estado().Pasaron, 0);
    EXPECT_EQ(mano(), 19);
    EXPECT_EQ(manoCom(), 6);
}

TEST_F(VentanaWin, KeysSelectAndLayAndTabGoesToTheButton) {
    abrir();
    posicion();
    SetFocus(v->tablero());
    tecla(VK_RETURN);  // only shows the selection
    EXPECT_TRUE(v->capa()->seleccion().visible());
    EXPECT_EQ(mano(), 3);
    tecla(VK_RIGHT);
    tecla(VK_HOME);
    tecla(VK_RETURN);  // 2-4 fits the right end only
    EXPECT_EQ(mano(), 2);
    const auto der = *buscarLibres(juego->estado().linea, Lado::Derecho);
    EXPECT_EQ(juego->estado().linea.Jugada[der.interior - 1].Tag, "Ultimo2");
    EXPECT_TRUE(juego->estado().Timer1Activo);
    ASSERT_TRUE(esperar([&] { return !juego->estado().Timer1Activo; }));

    // Tab: board, button, and back (no arrow is shown).
    ASSERT_FALSE(IsWindowVisible(v->control(VentanaPrincipal::IdFlecha)));
    for (HWND esperado : {v->control(VentanaPrincipal::IdBoton), v->tablero()}) {
        MSG m{v->tablero(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
        m.hwnd = GetFocus();
        EXPECT_TRUE(v->traducir(m));
        EXPECT_EQ(GetFocus(), esperado);
    }
}

TEST_F(VentanaWin, TheCloseQuestionHoldsTheHandOffBackAndNoKeepsTheGame) {
    abrir();
    posicion();
    presionar({38, 249});
    soltar(centro(buscarLibres(juego->estado().linea, Lado::Derecho)->interior));
    ASSERT_TRUE(juego->estado().Timer1Activo);

    std::string visto;
    int comDurante = -1;
    bool pendienteDurante = false;
    {
        Contestador contestador({[&](HWND caja) {
            visto = textoCaja(caja);
            // A hand-off tick falls while the question is open.
            SendMessageW(v->hwnd(), WM_TIMER, win::PantallaWin::IdTimer1, 0);
            comDurante = manoCom();
            pendienteDurante = juego->estado().Timer1Activo;
            prueba_win::pulsar(caja, IDNO);
        }});
        SendMessageW(v->hwnd(), WM_CLOSE, 0, 0);
        EXPECT_TRUE(contestador.completo());
    }
    EXPECT_EQ(visto, "¿Salir de Quindor para Windows?");
    EXPECT_EQ(comDurante, 3);  // the computer did not move under the question
    EXPECT_TRUE(pendienteDurante);
    EXPECT_TRUE(IsWindow(v->hwnd()));
    EXPECT_FALSE(juego->estado().Timer1Activo);  // the held reply was played on No
    EXPECT_EQ(manoCom(), 2);
}

struct Idioma {
    bool soloLectura;
    const char* titulo;
    const char* boton;
    bool inglesMarcado;
};

class CambioDeIdioma : public VentanaWin, public ::testing::WithParamInterface<Idioma> {};

TEST_P(CambioDeIdioma, TheStoreDecides) {
    abrir();
    almacen.soloLectura = GetParam().soloLectura;
    SendMessageW(v->hwnd(), WM_COMMAND, VentanaPrincipal::IdIngles, 0);
    EXPECT_EQ(texto(v->hwnd()), GetParam().titulo);
    EXPECT_EQ(texto(v->control(VentanaPrincipal::IdBoton)), GetParam().boton);
    const UINT estado = GetMenuState(GetMenu(v->hwnd()), VentanaPrincipal::IdIngles, MF_BYCOMMAND);
    EXPECT_EQ((estado & MF_CHECKED) != 0, GetParam().inglesMarcado);
    const UINT espanol = GetMenuState(GetMenu(v->hwnd()), VentanaPrincipal::IdEspanol, MF_BYCOMMAND);
    EXPECT_EQ((espanol & MF_CHECKED) != 0, !GetParam().inglesMarcado);
}

INSTANTIATE_TEST_SUITE_P(VentanaWin, CambioDeIdioma,
                         ::testing::Values(Idioma{false, "Quindor for Windows", "Take a piece", true},
                                           Idioma{true, "Quindor para Windows", "Pedir ficha", false}));

SIZE tamano(HWND h) {
    RECT r{};
    GetClientRect(h, &r);
    return {r.right, r.bottom};
}

int ladoDelPuntero(HCURSOR c) {
    ICONINFO info{};
    if (!GetIconInfo(c, &info)) return 0;
    BITMAP b{};
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(b), &b);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    return b.bmWidth;
}

TEST_F(VentanaWin, ANewDpiLaysEverythingOutAgain) {
    abrir();
    struct Caso {
        UINT dpi;
        int ancho, alto, boton, puntero;
    };
    for (const Caso& c : {Caso{192, 1246, 616, 178, 64}, Caso{144, 935, 462, 134, 48}, Caso{96, 623, 308, 89, 32}}) {
        RECT sugerido{0, 0, 10, 10};
        SendMessageW(v->hwnd(), WM_DPICHANGED, MAKEWPARAM(c.dpi, c.dpi), reinterpret_cast<LPARAM>(&sugerido));
        EXPECT_EQ(tamano(v->hwnd()).cx, c.ancho) << c.dpi;
        EXPECT_EQ(tamano(v->hwnd()).cy, c.alto) << c.dpi;
        EXPECT_EQ(tamano(v->tablero()).cx, c.ancho) << c.dpi;
        EXPECT_EQ(tamano(v->control(VentanaPrincipal::IdBoton)).cx, c.boton) << c.dpi;
        EXPECT_EQ(ladoDelPuntero(v->cursor({vista::Puntero::Ficha, 1})), c.puntero) << c.dpi;
    }
}

}  // namespace
