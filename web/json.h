// The layer's descriptions as JSON, for the page's script to build its HTML
// from. Translation only: every field is the description's own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vista/ventanas/cajas.h"
#include "vista/ventanas/descripcion.h"
#include "vista/ventanas/menus.h"

namespace quindor::web {

// A JSON string literal, quotes included.
std::string cadena(std::string_view s);

std::string json(const vista::ventanas::Ventana& v);
std::string json(const vista::ventanas::DescripcionCaja& c);
std::string json(const std::vector<vista::ventanas::Menu>& barra);

// A font role's name in the page: a control's "familia", the key of its
// faces in familias().
const char* familia(vista::ventanas::Familia f);
// Each role's faces for a browser as a CSS font-family list, by name.
std::string familias();
// A message box's sign in the page: its description's "icono", and the name
// its picture is sent by (puente::imagen) before the box opens.
const char* icono(vista::ventanas::IconoCaja i);

}  // namespace quindor::web
