// The faces that stand for each font role (Familia) on each system. The
// windows were laid out with Arial, Times New Roman and MS Sans Serif; a
// system without one takes the face named after it, metric-compatible where
// the layout needs the same widths, and a page may still fall back on the
// generic kind. Every front-end takes its faces from here and names none.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "vista/ventanas/descripcion.h"

namespace quindor::vista::ventanas {

inline constexpr Familia Familias[] = {Familia::Arial, Familia::Times, Familia::MsSans};

// The front-ends' systems: Qt on Linux, Win32 on Windows, the page in a
// browser.
enum class Sistema : std::uint8_t { Linux, Windows, Navegador };

// What a system picks when it has none of the faces: Win32's font family,
// CSS's generic family.
enum class Generica : std::uint8_t { SinSerifa, ConSerifa };

struct Caras {
    // In order of preference: the first one the system has is used.
    std::array<std::string_view, 2> nombres;
    Generica generica = Generica::SinSerifa;
    bool operator==(const Caras&) const = default;
};

Caras caras(Familia familia, Sistema sistema);

// The role's name in data a front-end keeps ("arial", "times", "mssans": the
// page's font table and its --familia-<name> properties).
constexpr std::string_view clave(Familia familia) {
    switch (familia) {
    case Familia::Arial: return "arial";
    case Familia::Times: return "times";
    case Familia::MsSans: return "mssans";
    }
    return {};
}

}  // namespace quindor::vista::ventanas
