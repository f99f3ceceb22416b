// The main window's menu bar described once: the menus, their items in the
// game's language with their access letters ("&"), the shortcut keys and
// which language is checked. A front-end builds its native menus from this
// and sends the chosen item's Orden back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quindor::vista::ventanas {

enum class Orden : std::uint8_t { Ninguna, Nuevo, Centrar, Salir, Opciones, Espanol, Ingles, Acerca };

// A shortcut: F2, or Ctrl and a letter.
struct Atajo {
    int funcion = 0;  // n for the key Fn; 0: a letter
    char letra = 0;   // upper case, with Ctrl; 0: none
    bool operator==(const Atajo&) const = default;
    bool vacio() const { return funcion == 0 && letra == 0; }
};

struct ItemMenu {
    std::string id;     // the design's name: "Menu1(0)", "mnuIdioma(1)"
    std::string texto;  // with "&" before the access letter, if any
    Orden orden = Orden::Ninguna;
    Atajo atajo;
    bool separador = false;
    bool marcable = false;
    bool marcado = false;
};

struct Menu {
    std::string id;
    std::string texto;
    std::vector<ItemMenu> items;
};

std::vector<Menu> barraMenus(bool ingles);

// The menu bar's height in logical pixels where a front-end draws the bar
// itself (the page), the system's at 96 dpi; Qt and Win32 take the system's.
inline constexpr int AltoBarraMenus = 23;

// The item a shortcut runs; Orden::Ninguna when none.
Orden ordenDeAtajo(const Atajo& a);

}  // namespace quindor::vista::ventanas
