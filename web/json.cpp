/*
 * Turns the layer's window, message-box and menu-bar descriptions into JSON text by joining
 * strings, with no JSON library. Small helpers give each enum the name the page expects and format
 * numbers, booleans, rectangles and colours, while cadena escapes every text field so the result
 * parses. familias builds one object keyed by each font role's name, holding that role's faces as
 * a CSS font-family list. The json overloads use the same helpers, so a control's familia and a
 * box's icono match the keys familias sends and the picture name pantalla_web passes to
 * puente::imagen.
 */
#include "web/json.h"

#include <cstdio>

#include "vista/arte/signos.h"
#include "vista/ventanas/caras.h"

namespace quindor::web {

namespace v = vista::ventanas;

namespace {

// %g keeps six significant digits and drops a zero fraction, so 10.5 stays 10.5 and 12.0 becomes
// 12; JSON reads both as numbers.
std::string num(double d) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", d);
    return b;
}

std::string bol(bool b) { return b ? "true" : "false"; }

std::string rect(const vista::Rect& r) {
    return "[" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.ancho) + "," +
           std::to_string(r.alto) + "]";
}

const char* clase(v::Clase c) {
    switch (c) {
    case v::Clase::Etiqueta: return "etiqueta";
    case v::Clase::Boton: return "boton";
    case v::Clase::Opcion: return "opcion";
    case v::Clase::Grupo: return "grupo";
    case v::Clase::Recuadro: return "recuadro";
    case v::Clase::Raya: return "raya";
    case v::Clase::Dibujo: return "dibujo";
    case v::Clase::Panel: return "panel";
    }
    // Reached only by a value no case lists; the page then gets an empty name, as with alinear and
    // accion below.
    return "";
}

// A face's name as CSS writes it: quoted when it is more than one word.
std::string enCss(std::string_view cara) {
    return cara.find(' ') == std::string_view::npos ? std::string(cara) : "\"" + std::string(cara) + "\"";
}

const char* alinear(v::Alinear a) {
    switch (a) {
    case v::Alinear::Izquierda: return "left";
    case v::Alinear::Centro: return "center";
    case v::Alinear::Derecha: return "right";
    }
    return "";
}

const char* accion(v::Accion a) {
    switch (a) {
    case v::Accion::Ninguna: return "";
    case v::Accion::Aceptar: return "aceptar";
    case v::Accion::Cancelar: return "cancelar";
    case v::Accion::Pedir: return "pedir";
    case v::Accion::FlechaDerecha: return "flecha0";
    case v::Accion::FlechaIzquierda: return "flecha1";
    }
    return "";
}

// An absent colour becomes JSON null; a present one becomes a quoted #rrggbb with its alpha
// dropped, e.g. r 255, g 0, b 16 gives "#ff0010", nine characters that fit the buffer with its
// terminator.
std::string color(const std::optional<vista::Color>& c) {
    if (!c) return "null";
    char b[16];
    std::snprintf(b, sizeof b, "\"#%02x%02x%02x\"", c->r, c->g, c->b);
    return b;
}

}  // namespace

// Hands out the data of clave's view as a C string, so it relies on that view ending in a null;
// json(Ventana) and familias write the name into JSON unescaped.
const char* familia(v::Familia f) { return v::clave(f).data(); }

std::string familias() {
    std::string s = "{";
    for (const v::Familia f : v::Familias) {
        const v::Caras c = v::caras(f, v::Sistema::Navegador);
        std::string pila;
        // Faces in their order, each followed by a comma and a space, then the generic family
        // last: faces A and Some Face with serif give A, "Some Face", serif.
        for (const std::string_view cara : c.nombres) pila += enCss(cara) + ", ";
        pila += c.generica == v::Generica::ConSerifa ? "serif" : "sans-serif";
        if (s.size() > 1) s += ',';
        s += "\"" + std::string(familia(f)) + "\":" + cadena(pila);
    }
    return s + "}";
}

std::string cadena(std::string_view s) {
    std::string r = "\"";
    for (const char ch : s) {
        const auto u = static_cast<unsigned char>(ch);
        switch (ch) {
        case '"': r += "\\\""; break;
        case '\\': r += "\\\\"; break;
        case '\n': r += "\\n"; break;
        case '\r': r += "\\r"; break;
        case '\t': r += "\\t"; break;
        default:
            if (u < 0x20) {
                char b[8];
                std::snprintf(b, sizeof b, "\\u%04x", u);
                r += b;
            } else {
                r += ch;
            }
        }
    }
    return r + "\"";
}

std::string json(const v::Ventana& w) {
    std::string s = "{\"id\":" + cadena(w.id) + ",\"titulo\":" + cadena(w.titulo) + ",\"cliente\":" + rect(w.cliente) +
                    ",\"centrada\":" + bol(w.centrada) + ",\"herramienta\":" + bol(w.herramienta) +
                    ",\"fondo\":" + color(w.fondo) + ",\"escapeCancela\":" + bol(w.escapeCancela) +
                    ",\"descripcion\":" + cadena(v::descripcion(w)) + ",\"alerta\":" + bol(w.alerta) +
                    ",\"controles\":[";
    bool primero = true;
    for (const v::Control& c : w.controles) {
        if (!primero) s += ',';
        primero = false;
        // One object per control in w.controles order; the font goes both as pixels from
        // letra.pixeles() and as points, and dibujo and dentro go as plain integers.
        s += "{\"clase\":\"" + std::string(clase(c.clase)) + "\",\"id\":" + cadena(c.id) + ",\"lugar\":" +
             rect(c.lugar) + ",\"texto\":" + cadena(c.texto) + ",\"familia\":\"" + familia(c.letra.familia) +
             "\",\"px\":" + std::to_string(c.letra.pixeles()) + ",\"puntos\":" + num(c.letra.puntos) +
             ",\"negrita\":" + bol(c.letra.negrita) + ",\"color\":" + color(c.color) + ",\"alinear\":\"" +
             alinear(c.alinear) + "\",\"arriba\":" + bol(c.arriba) + ",\"visible\":" + bol(c.visible) +
             ",\"predeterminado\":" + bol(c.predeterminado) + ",\"marcado\":" + bol(c.marcado) +
             ",\"dibujo\":" + std::to_string(static_cast<int>(c.dibujo)) + ",\"accion\":\"" + accion(c.accion) +
             "\",\"dentro\":" + std::to_string(c.dentro) + ",\"nombre\":" + cadena(c.nombreAccesible) + "}";
    }
    return s + "]}";
}

const char* icono(v::IconoCaja i) { return i == v::IconoCaja::Pregunta ? "pregunta" : "exclamacion"; }

std::string json(const v::DescripcionCaja& c) {
    // ladoIcono carries arte::TamSigno, the side of the sign picture; each button's respuesta and
    // the box's alCerrar go as the enum's integer value.
    std::string s = "{\"titulo\":" + cadena(c.titulo) + ",\"texto\":" + cadena(c.texto) + ",\"icono\":\"" +
                    icono(c.icono) + "\",\"ladoIcono\":" + std::to_string(vista::arte::TamSigno) + ",\"botones\":[";
    for (std::size_t i = 0; i < c.botones.size(); ++i) {
        if (i) s += ',';
        s += "{\"respuesta\":" + std::to_string(static_cast<int>(c.botones[i].respuesta)) +
             ",\"texto\":" + cadena(c.botones[i].texto) + "}";
    }
    return s + "],\"predeterminado\":" + std::to_string(c.predeterminado) +
           ",\"alCerrar\":" + std::to_string(static_cast<int>(c.alCerrar)) + "}";
}

std::string json(const std::vector<v::Menu>& barra) {
    std::string s = "[";
    for (std::size_t m = 0; m < barra.size(); ++m) {
        if (m) s += ',';
        s += "{\"id\":" + cadena(barra[m].id) + ",\"texto\":" + cadena(barra[m].texto) + ",\"items\":[";
        for (std::size_t i = 0; i < barra[m].items.size(); ++i) {
            const v::ItemMenu& it = barra[m].items[i];
            if (i) s += ',';
            std::string atajo;
            // A function key wins over a letter: funcion 2 gives F2, else letra N gives Ctrl+N,
            // and neither leaves atajo an empty string rather than omitting the field.
            if (it.atajo.funcion) atajo = "F" + std::to_string(it.atajo.funcion);
            else if (it.atajo.letra) atajo = std::string("Ctrl+") + it.atajo.letra;
            s += "{\"id\":" + cadena(it.id) + ",\"texto\":" + cadena(it.texto) +
                 ",\"orden\":" + std::to_string(static_cast<int>(it.orden)) + ",\"atajo\":" + cadena(atajo) +
                 ",\"separador\":" + bol(it.separador) + ",\"marcable\":" + bol(it.marcable) +
                 ",\"marcado\":" + bol(it.marcado) + "}";
        }
        s += "]}";
    }
    return s + "]";
}

}  // namespace quindor::web
