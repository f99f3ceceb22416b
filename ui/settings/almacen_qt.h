// The settings store on QSettings: organisation and application "Quindor",
// group "Opciones" ($XDG_CONFIG_HOME/Quindor/Quindor.conf on Linux). Every
// read opens the store afresh: nothing is cached.
#pragma once

#include "engine/ajustes.h"

namespace quindor {

class AlmacenQt : public ajustes::Almacen {
public:
    std::optional<std::string> leerCrudo(std::string_view clave) const override;
    // Refuses to write into a store it cannot read, so that keys it could
    // not see are never dropped by rewriting the file without them.
    bool escribir(std::string_view clave, std::string_view valor) override;
};

}  // namespace quindor
