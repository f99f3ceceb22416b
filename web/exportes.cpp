// What the page's script calls: the player's input and the page's events,
// each turned into one call on the active session. Calls that may open a
// window (anything reaching the game) are made by the script with asyncify's
// promise and never while another such call is suspended. qw_iniciar, which
// makes the session, is the program's own (web/principal.cpp).
#include "web/exportes.h"

#include <emscripten.h>

#include <optional>
#include <string_view>

#include "vista/seleccion.h"
#include "vista/tablero.h"
#include "vista/ventanas/menus.h"
#include "web/puente.h"
#include "web/sesion_web.h"

using quindor::web::SesionWeb;
namespace v = quindor::vista::ventanas;

namespace {

SesionWeb* activa = nullptr;

SesionWeb* sesion() { return activa; }

// A DOM key name as the layer's key; nothing for a key the board leaves alone.
std::optional<quindor::vista::Tecla> teclaDe(std::string_view k) {
    using quindor::vista::Tecla;
    if (k == "ArrowLeft") return Tecla::Izquierda;
    if (k == "ArrowRight") return Tecla::Derecha;
    if (k == "Home") return Tecla::Inicio;
    if (k == "End") return Tecla::Fin;
    if (k == "Enter") return Tecla::Intro;
    if (k == " ") return Tecla::Espacio;
    if (k == "Escape") return Tecla::Escape;
    if (k == "PageUp") return Tecla::RePag;
    if (k == "PageDown") return Tecla::AvPag;
    return std::nullopt;
}

}  // namespace

namespace quindor::web {
void activar(SesionWeb& s) { activa = &s; }
}  // namespace quindor::web

extern "C" {

// dispositivo: Pointer Events' pointerType, 0 "mouse", 1 "pen", 2 "touch".
EMSCRIPTEN_KEEPALIVE void qw_presionar(int x, int y, int otro, int dispositivo) {
    using quindor::vista::Dispositivo;
    const auto d = dispositivo == 2   ? Dispositivo::Dedo
                   : dispositivo == 1 ? Dispositivo::Lapiz
                                      : Dispositivo::Raton;
    if (sesion()) sesion()->presionar({x, y}, otro != 0, d);
}
EMSCRIPTEN_KEEPALIVE void qw_mover(int x, int y, int botones) {
    if (sesion()) sesion()->mover({x, y}, botones != 0);
}
EMSCRIPTEN_KEEPALIVE void qw_soltar(int x, int y, int botones) {
    if (sesion()) sesion()->soltar({x, y}, botones != 0);
}
// The browser took the pointer away (a touch turned into a scroll, a
// window opened): a drag under way ends with nothing dropped.
EMSCRIPTEN_KEEPALIVE void qw_cancelar() {
    if (sesion()) sesion()->cancelarArrastre();
}

// The layer's key for a DOM key name, -1 for none: asked before the key is
// passed on, so the page knows at once whether to keep the browser's own use.
EMSCRIPTEN_KEEPALIVE int qw_tecla_de(const char* nombre) {
    const auto t = teclaDe(nombre);
    return t ? static_cast<int>(*t) : -1;
}
EMSCRIPTEN_KEEPALIVE int qw_tecla(int t) {
    return sesion() && sesion()->tecla(static_cast<quindor::vista::Tecla>(t)) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void qw_foco(int entra, int porTabulador) {
    if (sesion()) sesion()->foco(entra != 0, porTabulador != 0);
}
EMSCRIPTEN_KEEPALIVE void qw_boton() {
    if (sesion()) sesion()->pulsarBoton();
}
EMSCRIPTEN_KEEPALIVE void qw_flecha(int i) {
    if (sesion() && (i == 0 || i == 1)) sesion()->desplazar(i);
}
EMSCRIPTEN_KEEPALIVE void qw_presion_en_boton() {
    if (sesion()) sesion()->presionEnBoton();
}
// What a key (qw_tecla_de's number) means on one of the board's buttons,
// vista::Tablero::TeclaBoton's number: 0 the button's own, 1 press the
// button, 2 the board's (qw_tecla). A question that reaches no game state.
EMSCRIPTEN_KEEPALIVE int qw_tecla_en_boton(int t) {
    return static_cast<int>(quindor::vista::Tablero::teclaEnBoton(static_cast<quindor::vista::Tecla>(t)));
}
EMSCRIPTEN_KEEPALIVE void qw_relevo() {
    if (sesion()) sesion()->relevo();
}
EMSCRIPTEN_KEEPALIVE void qw_orden(int o) {
    if (sesion()) sesion()->orden(static_cast<v::Orden>(o));
}
// The menu item a shortcut runs (F2: funcion 2; Ctrl+letter), or 0.
EMSCRIPTEN_KEEPALIVE int qw_atajo(int funcion, int letra) {
    return static_cast<int>(v::ordenDeAtajo({funcion, static_cast<char>(letra)}));
}
EMSCRIPTEN_KEEPALIVE void qw_escala_cambio() {
    if (sesion()) sesion()->escalaCambio();
}
// The window's sizes, asked by the page before it first fits the window:
// they hold from the start, before there is a game.
EMSCRIPTEN_KEEPALIVE void qw_medidas() {
    quindor::web::puente::medidas(quindor::vista::AnchoTablero, quindor::vista::AltoTablero, v::AltoBarraMenus);
}
EMSCRIPTEN_KEEPALIVE void qw_presentado() {
    if (sesion()) sesion()->presentado();
}

}  // extern "C"
