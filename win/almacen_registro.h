// The settings store on the registry, key
// HKEY_CURRENT_USER\Software\Quindor\Quindor\Opciones: one REG_SZ value per
// key holding the exact text the game writes (the same texts as the Linux
// store). Nothing is cached: every call goes to the registry. Nothing is
// written until escribir is called.
#pragma once

#include <windows.h>

#include <string>

#include "engine/ajustes.h"

namespace quindor::win {

class AlmacenRegistro : public ajustes::Almacen {
public:
    static constexpr const wchar_t* RutaOpciones = L"Software\\Quindor\\Quindor\\Opciones";

    // raiz must be a predefined root key (never closed here). Tests name
    // another ruta to reach a key that refuses writes.
    explicit AlmacenRegistro(HKEY raiz = HKEY_CURRENT_USER, std::wstring ruta = RutaOpciones)
        : raiz_(raiz), ruta_(std::move(ruta)) {}

    // Nothing when the key or value is missing, is not REG_SZ, holds an
    // embedded NUL or is far longer than any text the game writes.
    std::optional<std::string> leerCrudo(std::string_view clave) const override;
    // True only when the value was stored and reads back as written.
    bool escribir(std::string_view clave, std::string_view valor) override;

private:
    HKEY raiz_;
    std::wstring ruta_;
};

}  // namespace quindor::win
