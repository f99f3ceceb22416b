// Random presses, drags, clicks, keys and menu orders sent to the real Win32
// main window as a player's mouse and keyboard send them, every modal window
// answered at random, the game's invariants checked after each event: what
// the layer's own random run (tests/vista/entrada_azar_test.cpp) cannot see,
// the translation of Win32's messages. QUINDOR_SEED and QUINDOR_EVENTS replay
// or lengthen a run; the seed is printed on failure.
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/invariantes.h"
#include "ventana.h"
#include "vista/ventanas/menus.h"

namespace prueba_ventana {
namespace {

using vista::ventanas::Orden;

unsigned entorno(const char* nombre, unsigned porDefecto) {
    const char* v = std::getenv(nombre);
    if (!v || !*v) return porDefecto;
    char* fin = nullptr;
    const unsigned long n = std::strtoul(v, &fin, 10);
    return *fin == '\0' && n > 0 ? static_cast<unsigned>(n) : porDefecto;
}

// The push buttons and radio buttons a player could press in a dialog.
std::vector<HWND> botones(HWND dlg) {
    std::vector<HWND> r;
    EnumChildWindows(
        dlg,
        [](HWND h, LPARAM l) -> BOOL {
            wchar_t clase[16]{};
            GetClassNameW(h, clase, 16);
            if (std::wstring(clase) == L"Button" && IsWindowVisible(h) && IsWindowEnabled(h)) {
                const LONG_PTR estilo = GetWindowLongPtrW(h, GWL_STYLE) & BS_TYPEMASK;
                if (estilo == BS_PUSHBUTTON || estilo == BS_DEFPUSHBUTTON || estilo == BS_RADIOBUTTON ||
                    estilo == BS_AUTORADIOBUTTON)
                    reinterpret_cast<std::vector<HWND>*>(l)->push_back(h);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&r));
    return r;
}

TEST_F(VentanaWin, RandomInputNeverBreaksTheGame) {
    const unsigned seed = entorno("QUINDOR_SEED", 20261214u);
    const int eventos = static_cast<int>(entorno("QUINDOR_EVENTS", 1500));
    std::mt19937 gen(seed);
    const auto azar = [&](int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); };
    abrir();

    // Each window that opens gets a few random presses (a radio button
    // changes the choice and the window stays) until one of them closes it.
    int contestadas = 0;
    std::function<void(HWND)> contestar = [&](HWND dlg) {
        ++contestadas;
        for (int i = 0; i < 8 && IsWindow(dlg); ++i) {
            const std::vector<HWND> b = botones(dlg);
            if (b.empty()) break;
            SendMessageW(b[static_cast<std::size_t>(azar(static_cast<int>(b.size())))], BM_CLICK, 0, 0);
        }
        if (IsWindow(dlg)) prueba_win::pulsarPredeterminado(dlg);
    };
    // Far more answers than the run can need; what is left over is unused.
    Contestador contestador(std::vector<Contestador::Paso>(static_cast<std::size_t>(eventos), contestar));

    const auto puntoAlAzar = [&]() -> POINT {
        const Estado& e = juego->estado();
        switch (azar(4)) {
        case 0: {  // a hand tile
            const int k = 1 + azar(std::max(1, cuantas(e.Mano)));
            return {leftMano(k) + azar(40), topMano(k) + azar(20)};
        }
        case 1: {  // a line slot
            const Slot& s = e.linea.Jugada[static_cast<std::size_t>(azar(static_cast<int>(e.linea.Jugada.size())))];
            return {s.Left + azar(20), s.Top + azar(20)};
        }
        default: return {azar(vista::AnchoTablero), azar(vista::AltoTablero)};
        }
    };
    const WPARAM teclas[] = {VK_LEFT, VK_RIGHT, VK_HOME, VK_END, VK_RETURN, VK_SPACE, VK_ESCAPE, VK_PRIOR, VK_NEXT};
    const Orden ordenes[] = {Orden::Nuevo, Orden::Opciones, Orden::Espanol, Orden::Ingles, Orden::Centrar, Orden::Acerca};

    for (int n = 0; n < eventos; ++n) {
        const int accion = azar(100);
        if (accion < 45) {
            const bool derecho = azar(5) == 0;
            const POINT a = puntoAlAzar();
            SendMessageW(v->tablero(), derecho ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, derecho ? MK_RBUTTON : MK_LBUTTON,
                         en(a.x, a.y));
            for (int m = azar(3); m >= 0; --m) {
                const POINT p = puntoAlAzar();
                SendMessageW(v->tablero(), WM_MOUSEMOVE, derecho ? MK_RBUTTON : MK_LBUTTON, en(p.x, p.y));
            }
            const POINT b = puntoAlAzar();
            SendMessageW(v->tablero(), derecho ? WM_RBUTTONUP : WM_LBUTTONUP, 0, en(b.x, b.y));
        } else if (accion < 60) {
            SendMessageW(v->control("Command1(1)"), BM_CLICK, 0, 0);
        } else if (accion < 66) {
            const HWND f = v->control(azar(2) ? "Command3(1)" : "Command3(0)");
            if (IsWindowVisible(f)) SendMessageW(f, BM_CLICK, 0, 0);
        } else if (accion < 84) {
            const HWND destino = azar(4) ? v->tablero() : v->control("Command1(1)");
            SendMessageW(destino, WM_KEYDOWN, teclas[azar(static_cast<int>(std::size(teclas)))], 0);
        } else if (accion < 90) {
            const Orden o = ordenes[azar(static_cast<int>(std::size(ordenes)))];
            SendMessageW(v->hwnd(), WM_COMMAND, MAKEWPARAM(VentanaPrincipal::idOrden(o), 0), 0);
        } else {
            bombear(30);  // the hand-off ticks
        }
        const auto fallas = invariantes(*juego);
        ASSERT_TRUE(fallas.empty()) << "seed " << seed << ", event " << n << ": " << fallas.front();
        ASSERT_EQ(prueba_win::dialogoArriba(), nullptr) << "seed " << seed << ", event " << n;
        ASSERT_TRUE(IsWindow(v->hwnd())) << "seed " << seed << ", event " << n;
    }
    EXPECT_FALSE(contestador.forzado()) << "seed " << seed << ": a window stayed open";
    EXPECT_GT(juego->estado().hoja.Ronda + contestadas, 0);
}

}  // namespace
}  // namespace prueba_ventana
