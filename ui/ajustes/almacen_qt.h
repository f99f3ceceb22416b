// The settings store on QSettings, group "Opciones", in the file that the
// application's names place ($XDG_CONFIG_HOME/Quindor/Quindor.conf on Linux):
// a default-constructed QSettings is this store. Every read opens the store
// afresh: nothing is cached.
#pragma once

#include "engine/ajustes.h"

namespace quindor {

// Names the organisation and the application "Quindor". Every main calls it
// once, before the first QSettings is opened.
void nombrarAplicacion();

class AlmacenQt : public ajustes::Almacen {
public:
    std::optional<std::string> leerCrudo(std::string_view clave) const override;
    // Refuses to write into a store it cannot read, so that keys it could
    // not see are never dropped by rewriting the file without them.
    bool escribir(std::string_view clave, std::string_view valor) override;
};

}  // namespace quindor
