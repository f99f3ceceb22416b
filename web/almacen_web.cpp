/*
 * Keeps the settings in the browser's storage through the bridge, prefixing each key.
 */
#include "web/almacen_web.h"

#include "web/puente.h"

namespace quindor::web {

namespace {
std::string clave(std::string_view c) { return "Quindor/Opciones/" + std::string(c); }
}  // namespace

std::optional<std::string> AlmacenWeb::leerCrudo(std::string_view c) const {
    auto v = puente::leer(clave(c));
    // A stored value of a length the settings refuse reads as absent.
    if (v && !ajustes::largoAdmitido(*v)) return std::nullopt;
    return v;
}

bool AlmacenWeb::escribir(std::string_view c, std::string_view valor) {
    return puente::escribir(clave(c), valor) && ajustes::escrituraConfirmada(*this, c, valor);
}

}  // namespace quindor::web
