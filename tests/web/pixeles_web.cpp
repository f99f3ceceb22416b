// quindor_pixeles_web: the page's board for one position of
// pixeles/posiciones.h, named in the page's query ("index.html?jugadas"),
// painted by the game's own web session at the page's scale, for
// tests/web/pixeles.js to read back from the canvas and compare with the Qt
// board's. It replaces the game's start (web/principal.cpp): the scripted
// deal of the other front-ends' pixel programs, the position built on it,
// and then what the position asks for (a key, or the hand's last tile). It
// tells the page how far it got in the root element's data-pixeles:
// "listo" once the board shows the position, "hoja" just before the score
// sheet opens over it, "error: ..." when the position could not be built.
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "pixeles/posiciones.h"
#include "testing/almacen_memoria.h"
#include "testing/azar_guion.h"
#include "testing/mesa.h"
#include "vista/seleccion.h"
#include "web/exportes.h"
#include "web/sesion_web.h"

// clang-format off
EM_JS(char*, js_posicion, (), {
    const v = decodeURIComponent(location.search.slice(1));
    const n = lengthBytesUTF8(v) + 1;
    const p = _malloc(n);
    stringToUTF8(v, p, n);
    return p;
});
EM_JS(void, js_senal, (const char* texto), {
    document.documentElement.dataset.pixeles = UTF8ToString(texto);
});
// clang-format on

namespace {

using namespace quindor;
namespace px = quindor::prueba::pixeles;

std::string posicion() {
    char* p = js_posicion();
    std::string s(p);
    std::free(p);
    return s;
}

void senal(const std::string& s) { js_senal(s.c_str()); }

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void qw_iniciar(int conFoco) {
    static ajustes::AlmacenMemoria almacen;
    static AzarGuion azar;
    static std::unique_ptr<web::SesionWeb> sesion;
    if (sesion) return;
    const std::string nombre = posicion();
    const auto& todas = px::posiciones();
    const auto pos = std::find_if(todas.begin(), todas.end(), [&](const px::Posicion& p) { return nombre == p.nombre; });
    if (pos == todas.end()) {
        senal("error: no position \"" + nombre + "\"");
        return;
    }
    prueba::guion(azar, prueba::JugadorSinDobles, prueba::ComConSeisDoble);
    sesion = std::make_unique<web::SesionWeb>(almacen, azar);
    web::activar(*sesion);
    sesion->iniciar(conFoco != 0);
    if (const std::string fallo = pos->armar(sesion->juego(), azar); !fallo.empty()) {
        senal("error: " + fallo);
        return;
    }
    sesion->refrescar();
    switch (pos->despues) {
    case px::Despues::Nada: break;
    case px::Despues::FlechaDerecha:
        // The board takes the focus by a click, not by Tab: the key shows
        // the selection.
        sesion->foco(true, false);
        sesion->tecla(vista::Tecla::Derecha);
        break;
    case px::Despues::UltimaFicha: {
        // The board is read while the sheet is up; this returns once the
        // reader closed it.
        senal("hoja");
        const std::string fallo = px::ultimaFicha(sesion->juego());
        senal(fallo.empty() ? "cerrada" : "error: " + fallo);
        return;
    }
    }
    senal("listo");
}
