// quindor_lector_web: the page's game on the fixed hands of the
// screen-reader tests (tests/lector/reparto.h) instead of the clock's, for
// Orca in Chromium (tests/lector/orca.sh --pagina) and the page's own
// accessibility test. The page's query names the language ("index.html?en";
// Spanish otherwise); the settings are kept in memory, so every visit
// starts alike. It replaces the game's start (web/principal.cpp) and nothing
// else: the page, its script and the session are the game's.
#include <emscripten.h>

#include <memory>

#include "engine/ajustes.h"
#include "testing/almacen_memoria.h"
#include "testing/azar_guion.h"
#include "tests/lector/reparto.h"
#include "web/exportes.h"
#include "web/sesion_web.h"

// clang-format off
EM_JS(int, js_en_ingles, (), { return location.search === "?en" ? 1 : 0; });
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE void qw_iniciar(int conFoco) {
    static quindor::ajustes::AlmacenMemoria almacen;
    static quindor::AzarGuion azar;
    static std::unique_ptr<quindor::web::SesionWeb> sesion;
    if (sesion) return;
    almacen.escribir(quindor::ajustes::Idioma, js_en_ingles() ? "1" : "0");
    quindor::prueba::lector::repartir(azar);
    sesion = std::make_unique<quindor::web::SesionWeb>(almacen, azar);
    quindor::web::activar(*sesion);
    sesion->iniciar(conFoco != 0);
}
