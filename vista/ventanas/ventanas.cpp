/*
 * Builds the descriptions of the secondary windows as ordered lists of Control values, and holds
 * the shared helpers that front-ends read them with. A control names its parent by the parent's
 * index in that list through dentro, so a parent is pushed before its children; a control pushed
 * later lies over earlier ones. enVentana turns a nested place into window coordinates,
 * descripcion joins the controls marked describe into the window's spoken words, and ensanchar
 * widens a label to its text. The options' radio buttons are a BotonesOpciones array; botonesDe,
 * eleccionDe and seleccionar convert it to and from an EleccionOpciones with one button per group
 * selected.
 */
#include "vista/ventanas/ventanas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/hoja.h"
#include "engine/textos.h"
#include "vista/arte/adornos.h"
#include "vista/arte/iconos.h"
#include "vista/texto.h"

namespace quindor::vista::ventanas {

namespace {

using colores::Azul;
using colores::Negro;
using colores::RojoOscuro;
using colores::VerdeVeredicto;

constexpr Letra Boton{Familia::Arial, 8.25, true};
constexpr Letra Negrita9{Familia::Arial, 9, true};

Control etiqueta(std::string id, Rect lugar, std::string_view texto, Letra letra, Alinear alinear,
                 std::optional<Color> color) {
    Control c = control(Clase::Etiqueta, std::move(id), lugar, texto);
    c.letra = letra;
    c.alinear = alinear;
    c.color = color;
    return c;
}

// Every window here sets predeterminado on its Aceptar button only, never on Cancelar.
Control boton(std::string id, Rect lugar, std::string_view texto, Accion accion, bool predeterminado) {
    Control c = control(Clase::Boton, std::move(id), lugar, texto);
    c.letra = Boton;
    c.accion = accion;
    c.predeterminado = predeterminado;
    return c;
}

Control dibujo(std::string id, Rect lugar, Dibujo d) {
    Control c = control(Clase::Dibujo, std::move(id), lugar);
    c.dibujo = d;
    return c;
}

// Marks a control as part of its window's words.
Control describe(Control c) {
    c.describe = true;
    return c;
}

// A hidden line stays in the list, so the indices and names of the controls after it do not move.
Control raya(std::string id, Rect lugar, int dentro, bool visible = true) {
    Control c = control(Clase::Raya, std::move(id), lugar);
    c.dentro = dentro;
    c.visible = visible;
    return c;
}

// Line breaks as "\n" whatever the text table holds (its English credits
// are joined by bare carriage returns).
std::string saltos(std::string_view s) {
    // Each \r, and each \r\n pair, becomes one \n; a lone \n is copied as it is. For example,
    // "a\r\nb\rc" gives "a\nb\nc".
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r') {
            r += '\n';
            if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
        } else {
            r += s[i];
        }
    }
    return r;
}

}  // namespace

Ventana aviso(std::string_view que, std::string_view titulo, bool ingles) {
    Ventana v{"Form5", std::string(titulo), {214, 174, 181, 100}, false, true, colores::GrisClaro, true, {}};
    v.alerta = true;
    // The bubble first, so the text lies over it.
    v.controles.push_back(dibujo("Burbuja", {32, 8, arte::AnchoBurbuja, arte::AltoBurbuja}, Dibujo::Burbuja));
    v.controles.push_back(dibujo("Computadora", {8, 56, arte::TamCaja, arte::TamCaja}, Dibujo::Computadora));
    // Only the message is marked describe, so the pictures and the button stay out of the window's
    // spoken words.
    v.controles.push_back(describe(etiqueta("Label1", {40, 24, 129, 25}, que, Negrita9, Alinear::Centro, Negro)));
    v.controles.push_back(boton("Command1", {96, 64, 73, 25}, textos::Aceptar.en_idioma(ingles), Accion::Aceptar, true));
    return v;
}

Ventana resultado(bool gano, std::string_view marcador, std::string_view titulo, bool ingles) {
    // Keeps the system's dialog colour rather than the grey of the others.
    Ventana v{"Form6", std::string(titulo), {107, 23, 272, 122}, false, true, std::nullopt, true, {}};
    v.alerta = true;
    // Both faces show the same mood: two smiles for a win, two frowns for a loss.
    const Dibujo cara = gano ? Dibujo::CaraFeliz : Dibujo::CaraTriste;
    v.controles.push_back(dibujo("Image1_0", {8, 24, arte::TamCaja, arte::TamCaja}, cara));
    v.controles.push_back(dibujo("Image1_1", {224, 24, arte::TamCaja, arte::TamCaja}, cara));
    // The verdict stays green whichever way the game went.
    v.controles.push_back(describe(etiqueta("Label1", {48, 29, 169, 25},
                                            (gano ? textos::Gana : textos::Pierde).en_idioma(ingles),
                                            {Familia::Arial, 15.75, true}, Alinear::Centro, VerdeVeredicto)));
    // With no separator in marcador, the accessible name stays empty and descripcion reads the
    // label's plain text instead.
    Control cuenta = describe(etiqueta("Label2", {8, 56, 249, 17}, marcador, {Familia::MsSans, 8.25, true},
                                      Alinear::Centro, std::nullopt));
    // "P1 - Com" read as figures says nothing of whose they are.
    if (const auto corte = marcador.find(textos::SeparadorMarcador); corte != std::string_view::npos)
        cuenta.nombreAccesible = llenar(textos::Marcador.en_idioma(ingles),
                                        {marcador.substr(0, corte),
                                         marcador.substr(corte + textos::SeparadorMarcador.size())});
    v.controles.push_back(cuenta);
    v.controles.push_back(boton("Command1", {184, 88, 73, 25}, textos::Aceptar.en_idioma(ingles), Accion::Aceptar, true));
    return v;
}

Ventana hoja(const HojaPuntaje& h, bool ingles) {
    Ventana v{"Form3", std::string(textos::Puntaje.en_idioma(ingles)), {208, 102, 145, 281}, false, true, colores::GrisClaro, true, {}};
    v.alerta = true;
    // The frame is pushed first, so its index is 0; m below relies on that.
    v.controles.push_back(control(Clase::Recuadro, "Marco", {8, 8, 129, 225}));
    constexpr int m = 0;  // everything else on the sheet sits in the frame
    auto enMarco = [](Control c) {
        c.dentro = m;
        return c;
    };
    v.controles.push_back(enMarco(etiqueta("CabezaP1", {8, 24, 57, 17}, textos::CabezaP1, Negrita9, Alinear::Centro, Azul)));
    v.controles.push_back(enMarco(etiqueta("CabezaCom", {64, 24, 57, 17}, textos::CabezaCom, Negrita9, Alinear::Centro, Azul)));
    v.controles.push_back(raya("Raya0", {8, 40, 113, 1}, m));   // under the heads
    v.controles.push_back(raya("Raya1", {64, 16, 1, 201}, m));  // between the columns
    // Row i lies at y = 48 + 16i inside the frame, with the P1 column at x 16 and the Com column
    // at x 72.
    for (int i = 0; i < HojaPuntaje::Filas; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::string n = std::to_string(i);
        Control a = enMarco(etiqueta("Label1_" + n, {16, 48 + 16 * i, 41, 17}, h.Label1[k], Negrita9, Alinear::Centro,
                                     RojoOscuro));
        Control b = enMarco(etiqueta("Label2_" + n, {72, 48 + 16 * i, 41, 17}, h.Label2[k], Negrita9, Alinear::Centro,
                                     RojoOscuro));
        // Hidden rows keep their controls, so every row's names and indices stay fixed whatever
        // the sheet holds.
        a.visible = b.visible = h.filaVisible[k];
        // The last row shown is the game's totals so far: the sheet's words,
        // each figure named with whose it is.
        const bool ultima = h.filaVisible[k] && (i + 1 == HojaPuntaje::Filas || !h.filaVisible[k + 1]);
        if (ultima) {
            a.describe = b.describe = true;
            a.nombreAccesible = llenar(textos::TotalJugador.en_idioma(ingles), {h.Label1[k]});
            b.nombreAccesible = llenar(textos::TotalComNombre.en_idioma(ingles), {h.Label2[k]});
        }
        v.controles.push_back(a);
        v.controles.push_back(b);
    }
    // After the rows, so they lie over the figures they strike through: two
    // pixels thick, on the row's middle line y = 56 + 16i.
    for (int i = 0; i < HojaPuntaje::Filas - 1; ++i) {
        // Only the first Filas - 1 rows get strike lines, so the final row can never be struck
        // through.
        const bool tachada = h.tachada[static_cast<std::size_t>(i)];
        const std::string n = std::to_string(i);
        v.controles.push_back(raya("Line3_" + n, {24, 55 + 16 * i, 25, 2}, m, tachada));
        v.controles.push_back(raya("Line4_" + n, {80, 55 + 16 * i, 25, 2}, m, tachada));
    }
    v.controles.push_back(boton("Command1", {8, 248, 129, 25}, textos::Aceptar.en_idioma(ingles), Accion::Aceptar, true));
    return v;
}

Ventana acerca(bool ingles) {
    Ventana v{"Form2", std::string(textos::AcercaTitulo.en_idioma(ingles)), {0, 0, 260, 172}, true, false, std::nullopt, true, {}};
    v.controles.push_back(dibujo("Image1", {8, 16, arte::TamIcono, arte::TamIcono}, Dibujo::Icono));
    v.controles.push_back(describe(etiqueta("Label1(0)", {46, 16, 193, 25}, textos::Titulo.en_idioma(ingles),
                                            {Familia::Times, 14.25, true}, Alinear::Derecha, RojoOscuro)));
    v.controles.push_back(describe(etiqueta("Label1(1)", {48, 40, 193, 17}, textos::Version.en_idioma(ingles),
                                            {Familia::Times, 9.75, true}, Alinear::Derecha, RojoOscuro)));
    // Normalising the breaks lets descripcion read each credits line as a sentence of its own.
    v.controles.push_back(describe(etiqueta("Label2", {0, 64, 257, 41}, saltos(textos::Creditos.en_idioma(ingles)),
                                            {Familia::MsSans, 8.25, false}, Alinear::Centro, std::nullopt)));
    v.controles.push_back(dibujo("Picture2", {8, 120, arte::AnchoLogo, arte::AltoLogo}, Dibujo::Logo));
    v.controles.push_back(describe(etiqueta("Label3(1)", {9, 152, 105, 17}, textos::Web,
                                            {Familia::Arial, 8.25, false}, Alinear::Izquierda, RojoOscuro)));
    v.controles.push_back(boton("Command1", {176, 140, 73, 25}, textos::Aceptar.en_idioma(ingles), Accion::Aceptar, true));
    return v;
}

Ventana opciones(const EleccionOpciones& e, bool ingles) {
    Ventana v{"Form4", std::string(textos::Opciones.en_idioma(ingles)), {152, 102, 243, 211}, false, false, std::nullopt, false, {}};
    auto grupo = [&](std::string id, Rect lugar, const textos::Par& texto) {
        // What the window asks: its groups' captions are its words.
        Control g = describe(control(Clase::Grupo, std::move(id), lugar, texto.en_idioma(ingles)));
        g.letra = Negrita9;
        v.controles.push_back(g);
        // Returns the group's index in controles, which its options take as dentro; the group must
        // therefore be pushed before its options.
        return static_cast<int>(v.controles.size()) - 1;
    };
    const int frame1 = grupo("Frame1", {8, 8, 225, 65}, textos::TipoPuntuacion);
    const int frame2 = grupo("Frame2", {8, 80, 225, 81}, textos::NivelDificultad);
    struct Fila {
        int grupo;
        const textos::Par& texto;
        int y;
    };
    // The order of filas gives the Option1 indices and must match Opcion: PorUnidad 0, PorDecena
    // 1, then Facil and the levels after it.
    const std::array<Fila, NumOpciones> filas{{
        {frame1, textos::PorUnidad, 24},
        {frame1, textos::PorDecena, 40},
        {frame2, textos::Facil, 24},
        {frame2, textos::Medio, 40},
        {frame2, textos::Dificil, 56},
    }};
    const BotonesOpciones marcados = botonesDe(e);
    for (std::size_t i = 0; i < filas.size(); ++i) {
        // 13 pixels high, 16 apart: neighbouring buttons never share a pixel
        // of hit area.
        Control o = control(Clase::Opcion, "Option1(" + std::to_string(i) + ")", {16, filas[i].y, 97, 13},
                            filas[i].texto.en_idioma(ingles));
        o.dentro = filas[i].grupo;
        o.marcado = marcados[i];
        v.controles.push_back(o);
    }
    v.controles.push_back(boton("Command1(0)", {80, 176, 73, 25}, textos::Cancelar.en_idioma(ingles), Accion::Cancelar, false));
    v.controles.push_back(boton("Command1(1)", {160, 176, 73, 25}, textos::Aceptar.en_idioma(ingles), Accion::Aceptar, true));
    return v;
}

BotonesOpciones botonesDe(const EleccionOpciones& e) {
    // The designed selection, per tenth and easy, which the choice overrides.
    BotonesOpciones b{};
    seleccionar(b, PorDecena);
    seleccionar(b, Facil);
    if (e.porUnidad) seleccionar(b, PorUnidad);
    // Levels 1 to 3 map to buttons 2 to 4. For example, nivel 2 selects button 3, medium; a level
    // outside 1 to 3 keeps the easy button selected.
    if (e.nivel >= 1 && e.nivel <= 3) seleccionar(b, Facil + e.nivel - 1);
    return b;
}

EleccionOpciones eleccionDe(const BotonesOpciones& b) {
    EleccionOpciones e;
    e.porUnidad = b[PorUnidad];
    for (int nivel = 1; nivel <= 3; ++nivel)
        if (b[static_cast<std::size_t>(Facil + nivel - 1)]) e.nivel = nivel;
    return e;
}

void seleccionar(BotonesOpciones& b, int i) {
    // An index outside the array leaves b unchanged.
    if (i < 0 || i >= NumOpciones) return;
    // Buttons 0 and 1 form the scoring group, and Facil up to NumOpciones - 1 form the level
    // group; only i's group is rewritten. For example, i = 3 sets b[2..4] to false, true, false
    // and leaves b[0..1] as they were.
    const int primero = i < Facil ? PorUnidad : Facil;
    const int ultimo = i < Facil ? PorDecena : NumOpciones - 1;
    for (int k = primero; k <= ultimo; ++k) b[static_cast<std::size_t>(k)] = k == i;
}

// ---- descripcion.h

Control control(Clase clase, std::string id, Rect lugar, std::string_view texto) {
    Control c;
    c.clase = clase;
    c.id = std::move(id);
    c.lugar = lugar;
    c.texto = std::string(texto);
    return c;
}

// Converts points to pixels at 96 dpi, rounding to the nearest: 8.25 pt gives 11, 9 pt gives 12
// and 15.75 pt gives 21.
int Letra::pixeles() const { return static_cast<int>(std::lround(puntos * 96.0 / 72.0)); }

// Returns the first control whose id matches, or nullptr when none does.
const Control* Ventana::buscar(std::string_view nombre) const {
    for (const Control& c : controles)
        if (c.id == nombre) return &c;
    return nullptr;
}

// Adds each ancestor's offset by following dentro up the chain, and stops at a negative or
// out-of-range index. For example, a row label at (16, 48) in the frame at (8, 8) ends at (24,
// 56).
Rect Ventana::enVentana(const Control& c) const {
    Rect r = c.lugar;
    for (int p = c.dentro; p >= 0 && p < static_cast<int>(controles.size());
         p = controles[static_cast<std::size_t>(p)].dentro) {
        r.x += controles[static_cast<std::size_t>(p)].lugar.x;
        r.y += controles[static_cast<std::size_t>(p)].lugar.y;
    }
    return r;
}

// Collects the visible controls marked describe, in list order, taking the accessible name when
// there is one and the text otherwise.
std::string descripcion(const Ventana& v) {
    std::string r;
    const auto frase = [&r](std::string_view s) {
        while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
        while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
        if (s.empty()) return;
        // A ". " goes between two pieces unless the text so far already ends in . ! ? or :, which
        // gets a single space instead. For example, "You win" and "3 - 2" give "You win. 3 - 2".
        if (!r.empty()) r += std::string_view(".!?:").find(r.back()) == std::string_view::npos ? ". " : " ";
        r += s;
    };
    for (const Control& c : v.controles) {
        if (!c.describe || !c.visible) continue;
        // Each line of a label is a sentence of its own.
        const std::string_view t = c.nombreAccesible.empty() ? c.texto : c.nombreAccesible;
        // The loop runs while desde <= size, so a final line with no '\n' is still read; an empty
        // text yields one empty piece, which frase drops.
        for (std::size_t desde = 0; desde <= t.size();) {
            const std::size_t fin = std::min(t.find('\n', desde), t.size());
            frase(t.substr(desde, fin - desde));
            desde = fin + 1;
        }
    }
    return r;
}

// Widens a rect narrower than its text on the side away from its alignment, then clips it to the
// window. For example, x 40, ancho 129, text 140, centred: falta 11, the left edge moves 5 to 35,
// the right 6 to 175, width 140.
Rect ensanchar(Rect r, int anchoTexto, Alinear alinear, int anchoVentana) {
    const int falta = anchoTexto - r.ancho;
    if (falta <= 0) return r;
    int izq = r.x, der = r.x + r.ancho;  // der one past the last pixel
    switch (alinear) {
    case Alinear::Derecha: izq -= falta; break;
    case Alinear::Centro:
        izq -= falta / 2;
        der += falta - falta / 2;
        break;
    case Alinear::Izquierda: der += falta; break;
    }
    // Clipping to the window can leave the result narrower than the text.
    if (izq < 0) izq = 0;
    if (der > anchoVentana) der = anchoVentana;
    return {izq, r.y, der - izq, r.alto};
}

}  // namespace quindor::vista::ventanas
