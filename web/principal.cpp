// The game's start: the page's script calls qw_iniciar once the program is
// ready. The store is localStorage, the random source the clock; they and
// the session last as long as the page.
#include <emscripten.h>

#include <memory>

#include "engine/azar.h"
#include "web/almacen_web.h"
#include "web/exportes.h"
#include "web/sesion_web.h"

extern "C" EMSCRIPTEN_KEEPALIVE void qw_iniciar(int conFoco) {
    static quindor::web::AlmacenWeb almacen;
    static quindor::AzarReloj azar;
    static std::unique_ptr<quindor::web::SesionWeb> sesion;
    if (sesion) return;
    sesion = std::make_unique<quindor::web::SesionWeb>(almacen, azar);
    quindor::web::activar(*sesion);
    sesion->iniciar(conFoco != 0);
}
