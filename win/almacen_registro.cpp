#include "win/almacen_registro.h"

#include <array>

#include "win/manijas.h"
#include "win/utf.h"

namespace quindor::win {

std::optional<std::string> AlmacenRegistro::leerCrudo(std::string_view clave) const {
    HKEY k = nullptr;
    if (RegOpenKeyExW(raiz_, ruta_.c_str(), 0, KEY_QUERY_VALUE, &k) != ERROR_SUCCESS) return std::nullopt;
    const ClaveRegistro abierta(k);

    const std::wstring nombre = ancho(clave);
    // Room for any text the store may hand back, a character being at most
    // two UTF-16 units, and its NUL. A longer value answers ERROR_MORE_DATA
    // and counts as missing.
    std::array<wchar_t, 2 * ajustes::LargoMaximo + 1> buf{};
    DWORD tipo = REG_NONE;
    DWORD bytes = sizeof(buf);
    if (RegQueryValueExW(k, nombre.c_str(), nullptr, &tipo, reinterpret_cast<BYTE*>(buf.data()), &bytes) !=
        ERROR_SUCCESS)
        return std::nullopt;
    if (tipo != REG_SZ || bytes % sizeof(wchar_t) != 0) return std::nullopt;

    // The stored size may or may not count the terminating NUL.
    std::wstring_view texto(buf.data(), bytes / sizeof(wchar_t));
    while (!texto.empty() && texto.back() == L'\0') texto.remove_suffix(1);
    if (texto.find(L'\0') != std::wstring_view::npos) return std::nullopt;
    std::string utf8 = estrecho(texto);
    if (!ajustes::largoAdmitido(utf8)) return std::nullopt;
    return utf8;
}

bool AlmacenRegistro::escribir(std::string_view clave, std::string_view valor) {
    HKEY k = nullptr;
    if (RegCreateKeyExW(raiz_, ruta_.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, &k,
                        nullptr) != ERROR_SUCCESS)
        return false;
    {
        const ClaveRegistro creada(k);
        const std::wstring nombre = ancho(clave);
        const std::wstring texto = ancho(valor);
        const auto bytes = static_cast<DWORD>((texto.size() + 1) * sizeof(wchar_t));
        if (RegSetValueExW(k, nombre.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(texto.c_str()), bytes) !=
            ERROR_SUCCESS)
            return false;
    }
    return ajustes::escrituraConfirmada(*this, clave, valor);
}

}  // namespace quindor::win
