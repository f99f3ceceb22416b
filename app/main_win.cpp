// Builds the store, the random source and the game on the Win32 screen, runs
// the message loop. Nothing else.
#include <windows.h>

#include <commctrl.h>

#include "engine/azar.h"
#include "win/almacen_registro.h"
#include "win/sesion_win.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int mostrar) {
    // The manifest asks for per-monitor DPI awareness v2; this covers a
    // program started without it (a renamed copy, a test harness).
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    INITCOMMONCONTROLSEX cc{sizeof(cc), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&cc);

    quindor::win::AlmacenRegistro almacen;
    quindor::AzarReloj azar;
    quindor::win::SesionWin sesion(almacen, azar);
    quindor::win::VentanaPrincipal& ventana = sesion.ventana();
    ventana.terminarAlCerrar();
    ventana.cargar();
    ShowWindow(ventana.hwnd(), mostrar);
    UpdateWindow(ventana.hwnd());

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (ventana.traducir(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}
