// The screen port's pointer and hand-off timer, and what the screen reader
// is told around its windows.
#include "win/pantalla_win.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/hoja.h"
#include "modal.h"
#include "testing/almacen_memoria.h"

namespace quindor::win {
namespace {

using namespace prueba;

// Pumps the thread's messages until the main window's hand-off ticks.
// Bounded by the message count, never by a clock.
bool esperarTick(HWND ventana) {
    MSG m;
    for (int i = 0; i < 100000 && GetMessageW(&m, nullptr, 0, 0) > 0; ++i) {
        if (m.message == WM_TIMER && m.hwnd == ventana && m.wParam == PantallaWin::IdTimer1) return true;
        DispatchMessageW(&m);
    }
    return false;
}

TEST(PantallaWin, ElTimer1DaUnSoloTick) {
    VentanaPrueba principal(L"Quindor");
    ajustes::AlmacenMemoria almacen;
    PantallaWin pantalla({principal.hwnd(), nullptr, nullptr}, almacen);
    pantalla.iniciarTimer1();
    ASSERT_TRUE(esperarTick(principal.hwnd()));
    EXPECT_FALSE(PantallaWin::atenderTimer1(principal.hwnd(), PantallaWin::IdTimer1 + 1));
    // The first call is the main window's: it takes the tick and stops the timer.
    EXPECT_TRUE(PantallaWin::atenderTimer1(principal.hwnd(), PantallaWin::IdTimer1));
    EXPECT_FALSE(KillTimer(principal.hwnd(), PantallaWin::IdTimer1));  // already stopped
}

// What the screen reader is told as a window opens (the refresh before it)
// is held while the window is up and told once it has closed: each window
// the game opens, in that order.
TEST(PantallaWin, LoDichoAlAbrirseUnaVentanaSeDiceAlCerrarse) {
    VentanaPrueba principal(L"Quindor");
    ajustes::AlmacenMemoria almacen;
    HojaPuntaje hoja;
    std::vector<std::string> orden;
    PantallaWin pantalla({principal.hwnd(), [&] { orden.push_back("refrescar"); },
                          [&]() -> const HojaPuntaje& { return hoja; }, [&] { orden.push_back("retener"); },
                          [&] { orden.push_back("soltar"); }},
                         almacen);
    const std::vector<std::function<void()>> ventanas = {
        [&] { pantalla.Msg("Pido una ficha"); },
        [&] { pantalla.caja("?", Caja::SiNoPregunta); },
        [&] { pantalla.mostrarHoja(); },
        [&] { pantalla.mostrarResultado(true, "151 - 87"); },
    };
    for (const auto& abrir : ventanas) {
        orden.clear();
        Contestador contestador({[&](HWND d) {
            orden.push_back("ventana");
            pulsarPredeterminado(d);
        }});
        abrir();
        ASSERT_TRUE(contestador.completo());
        EXPECT_EQ(orden, (std::vector<std::string>{"retener", "refrescar", "ventana", "soltar"}));
    }
}

TEST(PantallaWin, RelojDeArenaMientrasEspera) {
    VentanaPrueba principal(L"Quindor");
    ajustes::AlmacenMemoria almacen;
    PantallaWin pantalla({principal.hwnd(), nullptr, nullptr}, almacen);
    EXPECT_FALSE(pantalla.enEspera());
    pantalla.cursorEspera(true);
    EXPECT_TRUE(pantalla.enEspera());
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_WAIT));
    pantalla.cursorEspera(false);
    EXPECT_FALSE(pantalla.enEspera());
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
}

}  // namespace
}  // namespace quindor::win
