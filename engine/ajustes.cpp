#include "engine/ajustes.h"

#include <initializer_list>

namespace quindor::ajustes {

namespace {
bool unoDe(std::string_view valor, std::initializer_list<std::string_view> validos) {
    for (auto v : validos)
        if (valor == v) return true;
    return false;
}
}  // namespace

bool valorValido(std::string_view clave, std::string_view valor) {
    if (clave == Idioma) return unoDe(valor, {"0", "1"});
    if (clave == Puntuacion) return unoDe(valor, {"0", "255"});
    if (clave == Dificultad) return unoDe(valor, {"1", "2", "3"});
    return false;
}

std::string Almacen::leer(std::string_view clave, int porDefecto) const {
    auto crudo = leerCrudo(clave);
    if (crudo && valorValido(clave, *crudo)) return *crudo;
    return std::to_string(porDefecto);
}

bool largoAdmitido(std::string_view texto) {
    // Every character but the first byte of each is a continuation byte
    // (10xxxxxx).
    std::size_t caracteres = 0;
    for (const char c : texto)
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++caracteres;
    return caracteres <= LargoMaximo;
}

bool escrituraConfirmada(const Almacen& almacen, std::string_view clave, std::string_view valor) {
    return almacen.leerCrudo(clave) == valor;
}

bool esIngles(const Almacen& almacen) { return almacen.leer(Idioma, 0) == "1"; }

}  // namespace quindor::ajustes
