// Opens one of the Win32 front-end's windows for a look or a screenshot:
//   quindor_win_muestra aviso|hoja|resultado|opciones|acerca|caja [en]
// The pictures are plain stand-ins: a rounded white bubble and grey squares.
#include <windows.h>

#include <string_view>
#include <utility>

#include "engine/textos.h"
#include "testing/almacen_memoria.h"
#include "testing/pantalla_sin_ventanas.h"
#include "win/pantalla_win.h"
#include "win/ventanas/acerca.h"
#include "win/ventanas/opciones.h"

using namespace quindor;

namespace {
win::Productor cuadro(int w, int h, std::uint32_t color) {
    return [=](double escala) {
        const int pw = static_cast<int>(w * escala), ph = static_cast<int>(h * escala);
        vista::Imagen img(pw, ph, color);
        // Transparent corners, to see the blending.
        for (int y = 0; y < 3 && y < ph; ++y)
            for (int x = 0; x < 3 - y && x < pw; ++x) img.at(x, y) = 0;
        return img;
    };
}
}  // namespace

int main(int argc, char** argv) {
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const std::string_view que = argc > 1 ? std::string_view(argv[1]) : std::string_view("aviso");
    const bool ingles = argc > 2 && std::string_view(argv[2]) == "en";
    ajustes::AlmacenMemoria almacen;
    almacen.valores["Idioma"] = std::string(1, ingles ? '1' : '0');
    HWND principal = CreateWindowExW(0, L"STATIC", ingles ? L"Quindor for Windows" : L"Quindor para Windows",
                                     WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
    HojaPuntaje hoja;
    for (auto [a, b] : {std::pair{12, 0}, {0, 9}, {3, 0}, {7, 2}}) hoja.anotar(a, b);
    win::Dibujos dibujos{cuadro(145, 51, 0xffffffff), cuadro(32, 32, 0xff808080), cuadro(32, 32, 0xffffff00),
                         cuadro(32, 32, 0xff8080ff), cuadro(32, 32, 0xff00c000), cuadro(100, 32, 0xff404040)};
    win::PantallaWin pantalla({principal, nullptr, [&]() -> const HojaPuntaje& { return hoja; }}, almacen, dibujos);
    if (que == "aviso") pantalla.Msg(textos::AvisoPido.en_idioma(ingles));
    else if (que == "hoja") pantalla.mostrarHoja();
    else if (que == "resultado") pantalla.mostrarResultado(true, "151 - 87");
    else if (que == "acerca") win::mostrarAcerca(principal, ingles, dibujos);
    else if (que == "caja") pantalla.caja(textos::SalirPregunta.en_idioma(ingles), Caja::SiNoPregunta);
    else if (que == "opciones") {
        PantallaSinVentanas sin;
        win::mostrarOpciones(principal, almacen, pantalla, nullptr);
    }
    DestroyWindow(principal);
    return 0;
}
