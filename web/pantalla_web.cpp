/*
 * Carries out the screen port's calls in the browser. Each call that opens a window first runs
 * refrescar_ so the board under it is current, then builds the layer's description, sends its
 * pictures at the page's present scale and waits in a puente call until the player closes it.
 * abrir also serves the session's own windows. Caption and language come from the game given
 * through juego(); with none set, ingles() is false.
 */
#include "web/pantalla_web.h"

#include "engine/juego.h"
#include "vista/arte/signos.h"
#include "vista/mando.h"
#include "vista/ventanas/cajas.h"
#include "vista/ventanas/dibujos.h"
#include "vista/ventanas/principal.h"
#include "vista/ventanas/ventanas.h"
#include "web/json.h"
#include "web/puente.h"

namespace quindor::web {

namespace v = vista::ventanas;

// Takes the description by value, so widened labels change only this copy; a label with a line
// break keeps its place because anchoTexto measures one line.
v::Cierre abrir(v::Ventana w) {
    // The places suit the original fonts: a one-line label whose text comes
    // out wider grows as the layer says.
    for (v::Control& c : w.controles)
        if (c.clase == v::Clase::Etiqueta && c.texto.find('\n') == std::string::npos) {
            const int ancho = puente::anchoTexto(c.texto, familia(c.letra.familia), c.letra.pixeles(), c.letra.negrita);
            c.lugar = v::ensanchar(c.lugar, ancho, c.alinear, w.cliente.ancho);
        }
    const double escala = puente::escala();
    for (const v::Control& c : w.controles)
        if (c.clase == v::Clase::Dibujo) puente::imagen(c.id, v::dibujo(c.dibujo, escala), escala);
    return puente::ventana(json(w), w.controles.size());
}

std::string PantallaWeb::titulo() const { return std::string(v::titulo(ingles())); }
bool PantallaWeb::ingles() const { return juego_ && juego_->ingles(); }

// Each window opens over an up-to-date board, so the player sees the
// position that the window speaks about.
void PantallaWeb::Msg(std::string_view que) {
    refrescar_();
    abrir(v::aviso(que, titulo(), ingles()));
}

Respuesta PantallaWeb::caja(std::string_view texto, Caja tipo) {
    refrescar_();
    const v::DescripcionCaja d = v::caja(titulo(), texto, tipo, ingles());
    const double escala = puente::escala();
    puente::imagen(icono(d.icono), vista::arte::signo(d.icono, escala), escala);
    const int i = puente::caja(json(d));
    // An index out of range, such as -1 when the box closed without a button or 2 for a two-button
    // box, gives the box's alCerrar answer.
    if (i < 0 || i >= static_cast<int>(d.botones.size())) return d.alCerrar;
    return d.botones[static_cast<std::size_t>(i)].respuesta;
}

void PantallaWeb::mostrarHoja() {
    refrescar_();
    if (juego_) abrir(v::hoja(juego_->estado().hoja, ingles()));
}

void PantallaWeb::mostrarResultado(bool gano, std::string_view marcador) {
    refrescar_();
    abrir(v::resultado(gano, marcador, titulo(), ingles()));
}

void PantallaWeb::cursorEspera(bool espera) {
    // Set before esperaCambia_ runs, so a callback that reads enEspera sees the new state.
    espera_ = espera;
    puente::espera(espera);
    esperaCambia_();
}

void PantallaWeb::iniciarTimer1() { puente::iniciarTimer1(vista::MsRelevo); }

}  // namespace quindor::web
