// The settings store in the browser's localStorage, under the keys
// "Quindor/Opciones/<key>", holding the same texts as on the desktop.
#pragma once

#include "engine/ajustes.h"

namespace quindor::web {

class AlmacenWeb : public ajustes::Almacen {
public:
    std::optional<std::string> leerCrudo(std::string_view clave) const override;
    // A full or disabled storage refuses; success means the value reads back.
    bool escribir(std::string_view clave, std::string_view valor) override;
};

}  // namespace quindor::web
