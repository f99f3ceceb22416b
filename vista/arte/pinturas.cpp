#include "vista/arte/pinturas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace quindor::vista::arte {
namespace {


// Nearest integer, halves upward: where a fill's edge lands.
int redondo(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// Fills device pixels [x0, x1) x [y0, y1), clipped to im.
void llenar(Imagen& im, int x0, int y0, int x1, int y1, Color c) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, im.ancho);
    y1 = std::min(y1, im.alto);
    const std::uint32_t v = c.pixel();
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) im.at(x, y) = v;
}

// A filled disc of diametro logical pixels centred on logical (cx, cy). Its
// box is snapped to whole device pixels keeping its size, then a device
// pixel is in when its centre lies strictly inside the circle.
void disco(Imagen& im, const Plano& pl, double cx, double cy, double diametro, Color c) {
    const double lado = std::max(1.0, std::round(diametro * pl.escala));
    const double ex = pl.escala * cx + pl.dx - lado / 2;
    const double ey = pl.escala * cy + pl.dy - lado / 2;
    const double mx = std::floor(ex + 0.5) + lado / 2;
    const double my = std::floor(ey + 0.5) + lado / 2;
    const double r = lado / 2;
    const int y0 = static_cast<int>(std::floor(my - r));
    const int y1 = static_cast<int>(std::ceil(my + r));
    for (int y = y0; y <= y1; ++y) {
        const double dy = y + 0.5 - my;
        const double h2 = r * r - dy * dy;
        if (h2 <= 0) continue;
        const double h = std::sqrt(h2);
        const int x0 = static_cast<int>(std::floor(mx - h - 0.5)) + 1;
        const int x1 = static_cast<int>(std::ceil(mx + h - 0.5)) - 1;
        if (x1 >= x0) llenar(im, x0, y, x1 + 1, y + 1, c);
    }
}

// A dashed run of single logical pixels along one side, from (x, y) in
// steps of (px, py): dashes of 3, gaps of 3, starting with a dash.
void guiones(Imagen& im, const Plano& pl, int x, int y, int px, int py, int largo) {
    for (int i = 0; i < largo; ++i)
        if ((i / 3) % 2 == 0) rellenar(im, pl, RectPixeles{x + px * i, y + py * i, 1, 1}, colores::Negro);
}

// A band t device pixels wide along the inside of device box r.
void banda(std::vector<Relleno>& v, const RectPixeles& r, int t, Color c) {
    v.push_back({{r.x, r.y, r.ancho, t}, c});
    v.push_back({{r.x, r.y + r.alto - t, r.ancho, t}, c});
    v.push_back({{r.x, r.y + t, t, r.alto - 2 * t}, c});
    v.push_back({{r.x + r.ancho - t, r.y + t, t, r.alto - 2 * t}, c});
}

RectPixeles crecida(const RectPixeles& r, int d) { return {r.x - d, r.y - d, r.ancho + 2 * d, r.alto + 2 * d}; }

}  // namespace

int enDispositivo(int logico, double escala) {
    return static_cast<int>(std::ceil(logico * escala - 1e-9));
}

Imagen lienzo(const RectPixeles& tam, double escala) {
    return Imagen(enDispositivo(tam.ancho, escala), enDispositivo(tam.alto, escala));
}

void rellenar(Imagen& im, const Plano& pl, const RectPixeles& r, Color c) {
    // The far edge is the mapped near edge plus the mapped size, as a
    // toolkit maps a rectangle, so both round alike.
    const double x = pl.escala * r.x + pl.dx;
    const double y = pl.escala * r.y + pl.dy;
    llenar(im, redondo(x), redondo(y), redondo(x + pl.escala * r.ancho), redondo(y + pl.escala * r.alto), c);
}

void bisel(Imagen& im, const Plano& pl, const RectPixeles& r, int borde, Color luz, Color sombra, Color fondo) {
    rellenar(im, pl, r, sombra);
    for (int k = 0; k < borde; ++k) {
        rellenar(im, pl, RectPixeles{r.x + k, r.y + k, r.ancho - 1 - 2 * k, 1}, luz);
        rellenar(im, pl, RectPixeles{r.x + k, r.y + k, 1, r.alto - 1 - 2 * k}, luz);
    }
    rellenar(im, pl, RectPixeles{r.x + borde, r.y + borde, r.ancho - 2 * borde, r.alto - 2 * borde}, fondo);
}

void caraEn(Imagen& im, const Plano& pl, const RectPixeles& r, int valor, int borde, double paso,
            double diametro) {
    bisel(im, pl, r, borde, colores::GrisClaro, colores::Negro, colores::Gris);
    if (valor < 0 || valor > 6) return;
    const double mx = r.x + r.ancho / 2.0;
    const double my = r.y + r.alto / 2.0;
    for (int l = 0; l < 7; ++l) {
        if (!(Pips[static_cast<std::size_t>(valor)] & (1u << l))) continue;
        const auto [col, fila] = Rejilla[static_cast<std::size_t>(l)];
        disco(im, pl, mx + (col - 1) * paso, my + (fila - 1) * paso, diametro, colores::Blanco);
    }
}

Imagen cara(int valor, double escala) {
    if (valor < 0 || valor > 6) throw std::out_of_range("cara: valor fuera de 0..6");
    Imagen im = lienzo(TamCara, escala);
    caraEn(im, Plano{escala}, TamCara, valor, 2, 5, 4);
    return im;
}

Imagen dorso(double escala) {
    Imagen im = lienzo(TamDorso, escala);
    bisel(im, Plano{escala}, TamDorso, 2, colores::GrisClaro, colores::Gris, colores::Negro);
    return im;
}

Imagen libre(int mitad, double escala) {
    if (mitad != 1 && mitad != 2) throw std::out_of_range("libre: mitad fuera de 1..2");
    Imagen im = lienzo(TamLibre, escala);
    const Plano pl{escala};
    const int w = TamLibre.ancho;
    const int h = TamLibre.alto;
    rellenar(im, pl, TamLibre, colores::Libre);
    if (mitad == 2) {
        guiones(im, pl, w - 1, 0, -1, 0, w);
        guiones(im, pl, w - 1, h - 1, -1, 0, w);
        guiones(im, pl, w - 1, 0, 0, 1, h);
    } else {
        guiones(im, pl, 0, 0, 1, 0, w);
        guiones(im, pl, 0, h - 1, 1, 0, w);
        guiones(im, pl, 0, 0, 0, 1, h);
    }
    return im;
}

std::vector<Relleno> anillo(const RectPixeles& caja, double escala, int blanco, bool fuera) {
    const auto d = [escala](int v) { return static_cast<int>(std::lround(v * escala)); };
    const int x0 = d(caja.x);
    const int y0 = d(caja.y);
    const RectPixeles r{x0, y0, d(caja.x + caja.ancho) - x0, d(caja.y + caja.alto) - y0};
    const int tb = std::max(1, d(blanco));
    const int tn = std::max(1, d(1));
    std::vector<Relleno> v;
    v.reserve(8);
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
    for (const Relleno& r : rellenos)
        llenar(im, r.caja.x, r.caja.y, r.caja.x + r.caja.ancho, r.caja.y + r.caja.alto, r.color);
}

}  // namespace quindor::vista::arte
