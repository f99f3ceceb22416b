/*
 * Draws the board's pictures into new Imagen buffers: each is sized with enDispositivo and drawn
 * with nitido.h's shape calls through a plain scale transformation. anillo works in device pixels
 * instead, and only returns the ring's rectangles, which rellenar later fills into an image that
 * already exists.
 */
#include "vista/arte/pinturas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace quindor::vista::arte {
namespace {

// A dashed run of single logical pixels along one side, from (x, y) in
// steps of (px, py): dashes of 3, gaps of 3, starting with a dash.
void guiones(Imagen& im, const Transformacion& t, int x, int y, int px, int py, int largo) {
    // With largo 20 the dashes cover 0–2, 6–8, 12–14 and 18–19, so the last one is cut short.
    for (int i = 0; i < largo; ++i)
        if ((i / 3) % 2 == 0)
            rellenar(im, t, RectPixeles{x + px * i, y + py * i, 1, 1}, colores::Negro, Bordes::Cercanos);
}

// A band t device pixels wide along the inside of device box r.
void banda(std::vector<Relleno>& v, const RectPixeles& r, int t, Color c) {
    // Top and bottom span the full width and the sides fit between them (alto - 2t tall), so the
    // four rectangles never overlap.
    v.push_back({{r.x, r.y, r.ancho, t}, c});
    v.push_back({{r.x, r.y + r.alto - t, r.ancho, t}, c});
    v.push_back({{r.x, r.y + t, t, r.alto - 2 * t}, c});
    v.push_back({{r.x + r.ancho - t, r.y + t, t, r.alto - 2 * t}, c});
}

// A negative d shrinks the box, which anillo uses to step inside it.
RectPixeles crecida(const RectPixeles& r, int d) { return {r.x - d, r.y - d, r.ancho + 2 * d, r.alto + 2 * d}; }

// Logical pixels to device ones: a picture is never turned or moved.
Transformacion aEscala(double escala) { return {escala, 0, 0, escala, 0, 0}; }

}  // namespace

int enDispositivo(int logico, double escala) {
    // The tiny amount taken off keeps a product that lands a hair above a whole number from
    // gaining a pixel; 20 at 1.5 is exactly 30.
    return static_cast<int>(std::ceil(logico * escala - 1e-9));
}

Imagen imagenVacia(const RectPixeles& tam, double escala) {
    return Imagen(enDispositivo(tam.ancho, escala), enDispositivo(tam.alto, escala));
}

Imagen cara(int valor, double escala) {
    if (valor < 0 || valor > 6) throw std::out_of_range("cara: valor fuera de 0..6");
    Imagen im = imagenVacia(TamCara, escala);
    caraEn(im, aEscala(escala), TamCara, valor, 2, 5, 4, Bordes::Cercanos);
    return im;
}

Imagen dorso(double escala) {
    Imagen im = imagenVacia(TamDorso, escala);
    bisel(im, aEscala(escala), TamDorso, 2, colores::GrisClaro, colores::Gris, colores::Negro, Bordes::Cercanos);
    return im;
}

Imagen libre(int mitad, double escala) {
    if (mitad != 1 && mitad != 2) throw std::out_of_range("libre: mitad fuera de 1..2");
    Imagen im = imagenVacia(TamLibre, escala);
    const Transformacion t = aEscala(escala);
    const int w = TamLibre.ancho;
    const int h = TamLibre.alto;
    rellenar(im, t, TamLibre, colores::Libre, Bordes::Cercanos);
    // Mitad 2 starts its runs at x = w - 1, steps left, and uses the right column; mitad 1 starts
    // at x = 0, steps right, and uses the left column. The side where the halves meet gets no
    // dashes.
    if (mitad == 2) {
        guiones(im, t, w - 1, 0, -1, 0, w);
        guiones(im, t, w - 1, h - 1, -1, 0, w);
        guiones(im, t, w - 1, 0, 0, 1, h);
    } else {
        guiones(im, t, 0, 0, 1, 0, w);
        guiones(im, t, 0, h - 1, 1, 0, w);
        guiones(im, t, 0, 0, 0, 1, h);
    }
    return im;
}

std::vector<Relleno> anillo(const RectPixeles& caja, double escala, int blanco, bool fuera) {
    // Each edge is rounded on its own (lround, halves away from zero), so the width is the gap
    // between rounded edges: caja {3, 3, 20, 20} at 1.5 gives x0 5, x1 35, width 30.
    const auto d = [escala](int v) { return static_cast<int>(std::lround(v * escala)); };
    const int x0 = d(caja.x);
    const int y0 = d(caja.y);
    const RectPixeles r{x0, y0, d(caja.x + caja.ancho) - x0, d(caja.y + caja.alto) - y0};
    // At 1.5, blanco 2 gives tb 3 and tn lround(1.5) = 2; the max keeps both at least one pixel at
    // small scales.
    const int tb = std::max(1, d(blanco));
    const int tn = std::max(1, d(1));
    std::vector<Relleno> v;
    v.reserve(8);
    // Outside: the white touches r from outside and the black lies beyond it. Inside: the white
    // lines r and the black lies within the white.
    if (fuera) {
        banda(v, crecida(r, tb), tb, colores::Blanco);
        banda(v, crecida(r, tb + tn), tn, colores::Negro);
    } else {
        banda(v, r, tb, colores::Blanco);
        banda(v, crecida(r, -tb), tn, colores::Negro);
    }
    return v;
}

void rellenar(Imagen& im, const std::vector<Relleno>& rellenos) {
    // llenar takes two opposite corners, the far one at x + ancho, y + alto.
    for (const Relleno& r : rellenos)
        llenar(im, r.caja.x, r.caja.y, r.caja.x + r.caja.ancho, r.caja.y + r.caja.alto, r.color);
}

}  // namespace quindor::vista::arte
