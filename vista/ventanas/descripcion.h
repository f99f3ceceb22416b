// A window described as data: each control's kind, place, text, font role,
// colour and id. Every front-end builds its native controls from these
// descriptions (a Qt widget, a Win32 control, an HTML element) and sends
// their events back; none of them holds a place, a text or a colour of its
// own. Places are logical pixels from the top-left of the parent's client
// area: the window's, or the group's the control sits in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vista/arte/colores.h"
#include "vista/geometria.h"

namespace quindor::vista::ventanas {

// The typefaces the windows were laid out with. A front-end maps each to its
// system's face (or a metric-compatible one) and converts points at 96 dpi.
enum class Familia : std::uint8_t { Arial, Times, MsSans };

struct Letra {
    Familia familia = Familia::MsSans;
    double puntos = 8.25;
    bool negrita = false;

    // The size in logical pixels: points at 96 dpi, rounded (9 pt is 12 px).
    int pixeles() const;
    bool operator==(const Letra&) const = default;
};

enum class Clase : std::uint8_t {
    Etiqueta,  // a label: plain text, never markup
    Boton,     // a push button
    Opcion,    // an option (radio) button; exclusive within its group
    Grupo,     // a group box with a caption, holding options
    Recuadro,  // an etched frame with no caption, holding labels
    Raya,      // a solid black bar standing for a drawn line
    Dibujo,    // one of the layer's pictures (see Dibujo)
    // A panel of the board holding controls: it paints nothing, the board's
    // picture (its outline included) shows through. color is what the
    // controls on it lie on, for a style that draws their edges from it.
    Panel,
};

enum class Alinear : std::uint8_t { Izquierda, Centro, Derecha };

// The pictures a window shows, drawn by the layer (vista/arte) at the
// device's scale; a front-end only copies their pixels.
enum class Dibujo : std::uint8_t { Ninguno, Burbuja, Computadora, CaraFeliz, CaraTriste, Icono, Logo };

// What pressing a push button does to its window.
enum class Accion : std::uint8_t {
    Ninguna,
    Aceptar,   // the window's OK: ends it accepted (the options ask the flow first)
    Cancelar,  // ends it as cancelled
    // On the main window: the draw/pass button and the two scroll arrows.
    Pedir,
    FlechaDerecha,
    FlechaIzquierda,
};

struct Control {
    Clase clase = Clase::Etiqueta;
    // The control's name, kept from the game's design where a test or a
    // screen reader looks it up ("Label1", "Option1(3)", "Command1(1)").
    std::string id;
    Rect lugar;
    std::string texto;  // line breaks as "\n"
    Letra letra;
    // The text's colour; none: the system's.
    std::optional<Color> color;
    Alinear alinear = Alinear::Izquierda;
    // Text at the top of the box (the small windows' labels) rather than
    // centred on its height (the board's panels).
    bool arriba = true;
    bool visible = true;
    // The default push button, pressed by Enter.
    bool predeterminado = false;
    // An option that is selected.
    bool marcado = false;
    Dibujo dibujo = Dibujo::Ninguno;
    Accion accion = Accion::Ninguna;
    // The index in Ventana::controles of the group or frame this control
    // sits in (its place is then from that parent's corner); -1: the window.
    int dentro = -1;
    // What a screen reader calls it, when its text does not say it ("->" is
    // "Move the line right"); empty: its text.
    std::string nombreAccesible;
    // Part of the window's words: what a screen reader reads as the window
    // opens, its description (see descripcion()).
    bool describe = false;
};

// A control of clase named id at lugar showing texto, the rest as the
// defaults above: the start every description builds on.
Control control(Clase clase, std::string id, Rect lugar, std::string_view texto = {});

struct Ventana {
    std::string id;      // "Form5"; empty for the windows the design left unnamed
    std::string titulo;  // the caption
    // The client area's size; its x and y are where its top-left corner sits
    // on the screen, unless centrada.
    Rect cliente;
    bool centrada = false;
    // A tool window: a small caption bar and a close box only.
    bool herramienta = false;
    // The client area's colour; none: the system's own dialog colour.
    std::optional<Color> fondo;
    // Escape cancels the window. Off where a stray Escape must not drop the
    // player's choices (the options).
    bool escapeCancela = true;
    std::vector<Control> controles;
    // A window the game opens on its own, with something to tell (the
    // notice, the score sheet, the result), rather than one the player asked
    // for: a screen reader reads it whole as it appears, wherever its focus
    // was.
    bool alerta = false;

    // The control named id, or nullptr.
    const Control* buscar(std::string_view id) const;
    // The control's place in the window's client area, through its parents.
    Rect enVentana(const Control& c) const;
};

// The window's words as a screen reader reads them when it opens: the
// visible controls marked describe, in their order, each by its accessible
// name or else its text, line breaks as spaces, joined into sentences.
// Empty when none is marked.
std::string descripcion(const Ventana& v);

// The places suit the windows' original fonts; a stand-in face can set a
// one-line caption a few pixels wider than its box. Such a label grows away
// from the side its text is aligned to, within the window's width, rather
// than clip or wrap its text. anchoTexto is the text's width as drawn.
Rect ensanchar(Rect lugar, int anchoTexto, Alinear alinear, int anchoVentana);

}  // namespace quindor::vista::ventanas
