#include "web/almacen_web.h"

#include "web/puente.h"

namespace quindor::web {

namespace {
// The longest text the game writes is 3 characters: anything much longer was
// put there by another hand.
constexpr std::size_t LargoMaximo = 16;

std::string clave(std::string_view c) { return "Quindor/Opciones/" + std::string(c); }
}  // namespace

std::optional<std::string> AlmacenWeb::leerCrudo(std::string_view c) const {
    auto v = puente::leer(clave(c));
    if (v && v->size() > LargoMaximo) return std::nullopt;
    return v;
}

bool AlmacenWeb::escribir(std::string_view c, std::string_view valor) {
    if (!puente::escribir(clave(c), valor)) return false;
    return puente::leer(clave(c)) == std::optional<std::string>(std::string(valor));
}

}  // namespace quindor::web
