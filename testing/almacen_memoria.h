// In-memory store: for tests and the self-play tool.
#pragma once

#include <map>
#include <string>

#include "engine/ajustes.h"

namespace quindor::ajustes {

// Holds settings in a map, so values last only as long as the object.
class AlmacenMemoria : public Almacen {
public:
    std::optional<std::string> leerCrudo(std::string_view clave) const override {
        auto it = valores.find(std::string(clave));
        if (it == valores.end()) return std::nullopt;
        // A missing key gives nullopt.
        return it->second;
    }
    bool escribir(std::string_view clave, std::string_view valor) override {
        // A read-only store refuses writes and leaves both the map and the count untouched.
        if (soloLectura) return false;
        valores[std::string(clave)] = std::string(valor);
        // Counts only the writes that succeeded.
        ++escrituras;
        return true;
    }

    std::map<std::string, std::string> valores;
    bool soloLectura = false;
    int escrituras = 0;
};

}  // namespace quindor::ajustes
