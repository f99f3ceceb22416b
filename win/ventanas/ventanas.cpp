/*
 * Shows each display-only window by building a Dialogo straight from its description and running
 * it modally. The temporary dialog is destroyed when ejecutar returns, after its window has
 * closed.
 */
#include "win/ventanas/ventanas.h"

#include "vista/ventanas/ventanas.h"
#include "win/utf.h"
#include "win/ventanas/dialogo.h"

namespace quindor::win {

namespace vv = vista::ventanas;

void mostrarAviso(HWND dueno, std::string_view texto, std::wstring_view titulo, bool ingles,
                  const Dibujos& dibujos) {
    // The caption arrives as a wide string and is narrowed with estrecho, because the description
    // takes narrow text.
    Dialogo(vv::aviso(texto, estrecho(titulo), ingles), dibujos).ejecutar(dueno);
}

void mostrarResultado(HWND dueno, bool gano, std::string_view marcador, std::wstring_view titulo, bool ingles,
                      const Dibujos& dibujos) {
    Dialogo(vv::resultado(gano, marcador, estrecho(titulo), ingles), dibujos).ejecutar(dueno);
}

void mostrarHoja(HWND dueno, const HojaPuntaje& hoja, bool ingles) { Dialogo(vv::hoja(hoja, ingles)).ejecutar(dueno); }

void mostrarAcerca(HWND dueno, bool ingles, const Dibujos& dibujos) {
    Dialogo(vv::acerca(ingles), dibujos).ejecutar(dueno);
}

}  // namespace quindor::win
