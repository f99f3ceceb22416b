/*
 * Builds the About window from the engine's texts, each widened from UTF-8 by ancho in the
 * language fixed at construction. crear places the icon and logo pictures, four labels and the OK
 * button. mostrarAcerca makes one on the stack and runs it over dueno, so the window and its
 * reference to dibujos last only for that call.
 */
#include "win/ventanas/acerca.h"

#include "engine/textos.h"
#include "win/utf.h"

namespace quindor::win {

VentanaAcerca::VentanaAcerca(bool ingles, const Dibujos& dibujos)
    : Dialogo(Aspecto{ancho(textos::AcercaTitulo.en_idioma(ingles)), {260, 172}, std::nullopt, false, false}),
      ingles_(ingles),
      dibujos_(dibujos) {}

void VentanaAcerca::crear() {
    lamina(dibujos_.icono, {8, 16, 32, 32});
    lamina(dibujos_.logo, {8, 120, 100, 32});
    etiqueta(ancho(textos::Titulo.en_idioma(ingles_)), {46, 16, 193, 25}, IdTitulo, SS_RIGHT, {14.25, true},
             RojoOscuro);
    etiqueta(ancho(textos::Version.en_idioma(ingles_)), {48, 40, 193, 17}, IdVersion, SS_RIGHT, {9.75, true},
             RojoOscuro);
    // The English credits are joined by bare carriage returns, which a static
    // control would not break on.
    etiqueta(saltosDeLinea(ancho(textos::Creditos.en_idioma(ingles_))), {0, 64, 257, 41}, IdCreditos, SS_CENTER,
             {});
    // The web address is one text for both languages, so no en_idioma is picked here.
    etiqueta(ancho(textos::Web), {9, 152, 105, 17}, IdWeb, SS_LEFT, {8.25, false}, RojoOscuro);
    boton(ancho(textos::Aceptar.en_idioma(ingles_)), {176, 140, 73, 25}, IDOK, true);
}

void mostrarAcerca(HWND dueno, bool ingles, const Dibujos& dibujos) {
    VentanaAcerca ventana(ingles, dibujos);
    ventana.ejecutar(dueno);
}

}  // namespace quindor::win
