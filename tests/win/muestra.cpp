// Opens one of the Win32 front-end's windows for a look or a screenshot:
//   quindor_win_muestra aviso|hoja|resultado|perdido|opciones|acerca|caja [en]
// With the game's own pictures, at the DPI the system gives the window.
#include <windows.h>

#include <string_view>
#include <utility>

#include "engine/textos.h"
#include "testing/almacen_memoria.h"
#include "win/pantalla_win.h"
#include "win/ventanas/ventanas.h"
#include "win/ventanas/opciones.h"

using namespace quindor;

int main(int argc, char** argv) {
    // Set before any window is created, so the windows opened below take their monitor's DPI.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    // Any name outside the list opens nothing, and the program exits at once.
    const std::string_view que = argc > 1 ? std::string_view(argv[1]) : std::string_view("aviso");
    const bool ingles = argc > 2 && std::string_view(argv[2]) == "en";
    ajustes::AlmacenMemoria almacen;
    // Idioma is '1' for English and '0' for Spanish; the windows below read it from this store.
    almacen.valores["Idioma"] = std::string(1, ingles ? '1' : '0');
    // A plain STATIC window, titled like the game's, owns the windows opened below.
    HWND principal = CreateWindowExW(0, L"STATIC", ingles ? L"Quindor for Windows" : L"Quindor para Windows",
                                     WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
    HojaPuntaje hoja;
    // Four scored rounds give the sheet and the result windows rows to show.
    for (auto [a, b] : {std::pair{12, 0}, {0, 9}, {3, 0}, {7, 2}}) hoja.anotar(a, b);
    const win::Dibujos dibujos;
    win::PantallaWin pantalla({principal, nullptr, [&]() -> const HojaPuntaje& { return hoja; }}, almacen, dibujos);
    // Each call blocks in its window's modal loop until the window is closed by hand. Only then is
    // the owner destroyed.
    if (que == "aviso") pantalla.Msg(textos::AvisoPido.en_idioma(ingles));
    else if (que == "hoja") pantalla.mostrarHoja();
    else if (que == "resultado") pantalla.mostrarResultado(true, "151 - 87");
    else if (que == "perdido") pantalla.mostrarResultado(false, "87 - 151");
    else if (que == "acerca") win::mostrarAcerca(principal, ingles, dibujos);
    else if (que == "caja") pantalla.caja(textos::SalirPregunta.en_idioma(ingles), Caja::SiNoPregunta);
    else if (que == "opciones") win::mostrarOpciones(principal, almacen, pantalla, nullptr);
    DestroyWindow(principal);
    return 0;
}
