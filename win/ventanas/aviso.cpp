/*
 * The notice text arrives as UTF-8 and is widened once at construction. crear then lays the bubble
 * and computer pictures, sets the text inside the bubble's area, and adds the OK button in the
 * chosen language.
 */
#include "win/ventanas/aviso.h"

#include "engine/textos.h"
#include "win/utf.h"

namespace quindor::win {

Aviso::Aviso(std::string_view texto, std::wstring_view titulo, bool ingles, const Dibujos& dibujos)
    : Dialogo(Aspecto{std::wstring(titulo), {181, 100}, POINT{214, 174}, true, true}),
      texto_(ancho(texto)),
      ingles_(ingles),
      dibujos_(dibujos) {}

void Aviso::crear() {
    lamina(dibujos_.burbuja, {32, 8, 145, 51});
    lamina(dibujos_.computadora, {8, 56, 32, 32});
    // Drawn over the bubble, which shows through around the letters.
    control({L"STATIC", texto_, WS_VISIBLE | SS_NOPREFIX | SS_CENTER, {40, 24, 129, 25}, IdTexto, {9, true}, Negro,
             true});
    boton(ancho(textos::Aceptar.en_idioma(ingles_)), {96, 64, 73, 25}, IDOK, true);
}

// The notice lives only for this call, so texto and dibujos need only outlast it.
void mostrarAviso(HWND dueno, std::string_view texto, std::wstring_view titulo, bool ingles,
                  const Dibujos& dibujos) {
    Aviso aviso(texto, titulo, ingles, dibujos);
    aviso.ejecutar(dueno);
}

}  // namespace quindor::win
