// The per-user settings store: three keys of section "Opciones", each holding
// the exact text the game writes. Plain C++: the engine reads it through this
// interface; the program backs it with QSettings, tests with memory.
#pragma once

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
    virtual std::optional<std::string> leerCrudo(std::string_view clave) const = 0;
    // False when the store could not take the value; the caller goes on
    // with what it can read.
    virtual bool escribir(std::string_view clave, std::string_view valor) = 0;

    // The key's text, or porDefecto as decimal text when the key is missing.
    // A text the game never writes for that key counts as missing, so a
    // hand-edited or damaged store cannot lead the game astray.
    std::string leer(std::string_view clave, int porDefecto) const;
};

// True when the text is one the game itself writes for the key.
bool valorValido(std::string_view clave, std::string_view valor);

// Language rule: English when "Idioma" reads 1, Spanish otherwise.
bool esIngles(const Almacen& almacen);

}  // namespace quindor::ajustes
