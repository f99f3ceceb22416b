/*
 * Builds the window that ends a game: two copies of one face picture on either side of a large
 * green verdict, the final score in bold beneath them, and a default OK button. Each showing
 * constructs a new Resultado and runs it modally, so its texts follow the language passed at that
 * moment.
 */
#include "win/ventanas/resultado.h"

#include "engine/textos.h"
#include "win/utf.h"

namespace quindor::win {

// Only a reference to dibujos is kept, so it must outlive the window. In mostrarResultado the
// window is destroyed before the call returns.
Resultado::Resultado(bool gano, std::string_view marcador, std::wstring_view titulo, bool ingles,
                     const Dibujos& dibujos)
    // Keeps the system's dialog colour rather than the grey of the other windows.
    : Dialogo(Aspecto{std::wstring(titulo), {272, 122}, POINT{107, 23}, true, false}),
      gano_(gano),
      marcador_(ancho(marcador)),
      ingles_(ingles),
      dibujos_(dibujos) {}

void Resultado::crear() {
    // gano_ alone picks the producer, so both faces always match the verdict.
    const Productor& cara = gano_ ? dibujos_.caraGana : dibujos_.caraPierde;
    lamina(cara, {8, 24, 32, 32});
    lamina(cara, {224, 24, 32, 32});
    // The verdict stays green whichever way the game went.
    etiqueta(ancho((gano_ ? textos::Gana : textos::Pierde).en_idioma(ingles_)), {48, 29, 169, 25}, IdVeredicto,
             SS_CENTER, {15.75, true}, VerdeVeredicto);
    etiqueta(marcador_, {8, 56, 249, 17}, IdMarcador, SS_CENTER, {8.25, true});
    boton(ancho(textos::Aceptar.en_idioma(ingles_)), {184, 88, 73, 25}, IDOK, true);
}

void mostrarResultado(HWND dueno, bool gano, std::string_view marcador, std::wstring_view titulo, bool ingles,
                      const Dibujos& dibujos) {
    Resultado ventana(gano, marcador, titulo, ingles, dibujos);
    ventana.ejecutar(dueno);
}

}  // namespace quindor::win
