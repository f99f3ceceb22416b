// The fixture of the main-window tests: the real Win32 main window on a
// scripted deal, and the messages a player's mouse and keys send to it.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modal.h"

#include "engine/juego.h"
#include "testing/mesa.h"
#include "win/escala.h"
#include "win/pantalla_win.h"
#include "win/sesion_win.h"

namespace prueba_win = quindor::win::prueba;

namespace prueba_ventana {

using namespace quindor;
using win::VentanaPrincipal;

using prueba_win::Contestador;
using prueba_win::texto;
using prueba_win::textoDe;

// The message text of a MessageBox.
inline std::string textoCaja(HWND caja) { return textoDe(caja, 0xFFFF); }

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
    // Runs the message loop for at least ms milliseconds: a wait for timers
    // to have fired, never a measurement.
    void bombear(int ms) {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < fin) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
            MSG m;
            while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&m);
                DispatchMessageW(&m);
            }
        }
    }
    int manoCom() const { return cuantas(juego->estado().Mano_Com); }
    int mano() const { return cuantas(juego->estado().Mano); }
    HCURSOR espera() const { return LoadCursorW(nullptr, IDC_WAIT); }
};

}  // namespace prueba_ventana
