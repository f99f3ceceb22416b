// The page's side of the front-end: every call the C++ makes into the
// page's script (web/pagina/quindor.js, object Module.pagina). The script
// only shows what it is given and reports the player's input back through
// the exports in web/exportes.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/textos.h"
#include "vista/arte/imagen.h"
#include "vista/cursor.h"
#include "vista/ventanas/cierre.h"

namespace quindor::web::puente {

// Pixels as the canvas takes them: RGBA bytes, straight alpha.
std::vector<std::uint8_t> rgba(const vista::Imagen& im);

// The board picture, im at escala device pixels per logical pixel.
void pintar(const vista::Imagen& im, double escala);
// The main window: its description, the menu bar, the page's language.
void ventanaPrincipal(const std::string& descripcion, const std::string& menus, bool ingles);
// The pointer over the board: none (0) for the page's own, else a picture
// with its hot spot in logical pixels.
void puntero(const vista::Cursor& c, const vista::Imagen& im, double escala);
void espera(bool espera);
// The hand-off's tick, ms from now.
void iniciarTimer1(int ms);
// The window's sizes in logical pixels, once at start before the page fits
// it: the board's, and the menu bar's height over it.
void medidas(int ancho, int alto, int altoMenus);
// The faces of each font role (web/json.h's familias()), once at start,
// before anything shows text.
void familias(const std::string& json);
void pitido();
// The board's accessible items (JSON) and a new announcement, if any.
void accesible(const std::string& items, const std::string& anuncio);
// Returns once the first picture of the board is on screen (the program is
// suspended meanwhile, if it must wait): a window opening as the game starts
// then opens over the board the player has seen, and its own drawing does
// not hold the board back.
void presentar();
// A picture a window shows, by name, before the window opens.
void imagen(std::string_view nombre, const vista::Imagen& im, double escala);
// A modal window of that many controls; returns once the player closed it,
// with how it closed (the button, each control's state).
vista::ventanas::Cierre ventana(const std::string& descripcion, std::size_t controles);
// A message box; returns the index of the button pressed, -1 when closed.
int caja(const std::string& descripcion);
// Device pixels per CSS pixel.
double escala();
// localStorage; nothing when the key is missing or the storage unreadable.
std::optional<std::string> leer(std::string_view clave);
// False when the storage refused the write (disabled, quota full).
bool escribir(std::string_view clave, std::string_view valor);
// Fits the window to the browser's view again, centred: a page's "centre
// the window".
void centrar();
// The texts the page shows of its own accord, both languages: the page
// picks the game's. girar: turn an upright touch screen sideways.
void textosPagina(const textos::Par& girar);
// The player left the game: the page says so and offers to start again.
void terminado(std::string_view texto, std::string_view boton);
// The width in logical pixels of a one-line text in a control's font.
int anchoTexto(std::string_view texto, const char* familia, int px, bool negrita);

}  // namespace quindor::web::puente
