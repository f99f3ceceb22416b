#include "win/ventanas/hoja.h"

#include <tuple>
#include <utility>
#include <vector>

#include "engine/textos.h"
#include "win/utf.h"

namespace quindor::win {

namespace {
// Everything inside the sheet's frame is placed from the frame's corner.
constexpr int MarcoX = 8;
constexpr int MarcoY = 8;
constexpr Area enMarco(int x, int y, int w, int h) { return {MarcoX + x, MarcoY + y, w, h}; }
}  // namespace

VentanaHoja::VentanaHoja(const HojaPuntaje& hoja, bool ingles)
    : Dialogo(Aspecto{ancho(textos::Puntaje.en_idioma(ingles)), {145, 281}, POINT{208, 102}, true, true}),
      hoja_(hoja),
      ingles_(ingles) {}

void VentanaHoja::crear() {
    control({L"STATIC", L"", WS_VISIBLE | SS_ETCHEDFRAME, {MarcoX, MarcoY, 129, 225}, 0, {}, std::nullopt, false,
             true});

    const Letra negrita{9, true};
    etiqueta(ancho(textos::CabezaP1), enMarco(8, 24, 57, 17), IdCabezaP1, SS_CENTER, negrita, Azul);
    etiqueta(ancho(textos::CabezaCom), enMarco(64, 24, 57, 17), IdCabezaCom, SS_CENTER, negrita, Azul);
    std::vector<HWND> rayas;
    rayas.push_back(etiqueta(L"", enMarco(8, 40, 113, 1), 0, SS_BLACKRECT, {}));   // under the heads
    rayas.push_back(etiqueta(L"", enMarco(64, 16, 1, 201), 0, SS_BLACKRECT, {}));  // between the columns

    for (int i = 0; i < HojaPuntaje::Filas; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const DWORD visible = hoja_.filaVisible[k] ? WS_VISIBLE : 0;
        for (const auto& [columna, x, id] : {std::tuple{&hoja_.Label1, 16, IdLabel1}, {&hoja_.Label2, 72, IdLabel2}})
            control({L"STATIC", ancho((*columna)[k]), visible | SS_NOPREFIX | SS_CENTER, enMarco(x, 48 + 16 * i, 41, 17),
                     id + i, negrita, RojoOscuro, false, false});
    }
    // Two pixels thick, on the row's middle line y = 56 + 16i.
    for (int i = 0; i < HojaPuntaje::Filas - 1; ++i) {
        const DWORD visible = hoja_.tachada[static_cast<std::size_t>(i)] ? WS_VISIBLE : 0;
        for (const auto& [x, id] : {std::pair{24, IdLine3}, {80, IdLine4}})
            rayas.push_back(control({L"STATIC", L"", visible | SS_BLACKRECT, enMarco(x, 55 + 16 * i, 25, 2), id + i,
                                     {}, std::nullopt, false, false}));
    }
    // The lines lie over the figures they strike through and the rules over
    // the labels they cross: moved up, since each new control goes below.
    for (HWND r : rayas) SetWindowPos(r, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    boton(ancho(textos::Aceptar.en_idioma(ingles_)), {8, 248, 129, 25}, IDOK, true);
}

void mostrarHoja(HWND dueno, const HojaPuntaje& hoja, bool ingles) {
    VentanaHoja ventana(hoja, ingles);
    ventana.ejecutar(dueno);
}

}  // namespace quindor::win
