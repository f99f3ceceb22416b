// The per-user settings store: three keys of section "Opciones", each holding
// the exact text the game writes. Plain C++: the engine reads it through this
// interface; each front-end backs it with its system's store (QSettings, the
// registry), tests with memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quindor::ajustes {

inline constexpr std::string_view Idioma = "Idioma";
inline constexpr std::string_view Puntuacion = "Puntuacion";
inline constexpr std::string_view Dificultad = "Dificultad";

class Almacen {
public:
    virtual ~Almacen() = default;

    // The stored text, or nothing when the key is missing or cannot be read.
    // A store on a real medium also answers nothing for a text longer than
    // largoAdmitido allows.
    virtual std::optional<std::string> leerCrudo(std::string_view clave) const = 0;
    // False when the store could not take the value; the caller goes on
    // with what it can read. A store on a real medium answers
    // escrituraConfirmada once it has put the value there.
    virtual bool escribir(std::string_view clave, std::string_view valor) = 0;

    // The key's text, or porDefecto as decimal text when the key is missing.
    // A text the game never writes for that key counts as missing, so a
    // hand-edited or damaged store cannot lead the game astray.
    std::string leer(std::string_view clave, int porDefecto) const;
};

// The rules every store on a real medium keeps (the Qt settings file, the
// registry, a browser's storage), whatever holds its texts.

// The longest text a store hands back, in characters. The game writes at
// most 3; anything much longer was put there by another hand and is not read
// at all.
inline constexpr std::size_t LargoMaximo = 16;

// True when a text found in a store (UTF-8) is at most LargoMaximo characters
// long.
bool largoAdmitido(std::string_view texto);

// A write has succeeded only when the store gives the value back: the value
// read afresh under the key is the one written.
bool escrituraConfirmada(const Almacen& almacen, std::string_view clave, std::string_view valor);

// True when the text is one the game itself writes for the key.
bool valorValido(std::string_view clave, std::string_view valor);

// Language rule: English when "Idioma" reads 1, Spanish otherwise.
bool esIngles(const Almacen& almacen);

}  // namespace quindor::ajustes
