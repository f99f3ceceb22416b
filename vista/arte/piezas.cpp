#include "vista/arte/piezas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "vista/arte/pinturas.h"

namespace quindor::vista::arte {
namespace {

// The pips' places are the board pictures' own table (pinturas.h).
using arte::Pips;
using arte::Rejilla;

// Calls f(dx, dy) with each pip's offset from the face's middle, in steps.
template <class F>
void porPip(int valor, F f) {
    if (valor < 0 || valor > 6) return;
    for (int l = 0; l < 7; ++l) {
        if (!(Pips[static_cast<std::size_t>(valor)] & (1u << l))) continue;
        const auto [col, fila] = Rejilla[static_cast<std::size_t>(l)];
        f(col - 1, fila - 1);
    }
}

// A filled disc on the pixel grid (see caraEn); under rotation or shear
// there is no grid to follow, so a smooth disc is drawn instead.
void discoRecto(Lienzo& l, PuntoReal centro, double diametro, Color color) {
    const Transformacion& t = l.transformacion();
    if (!t.recta()) {
        l.rellenar(Trazado().elipse(centro, diametro / 2, diametro / 2), color);
        return;
    }
    const double lado = std::max(1.0, std::round(diametro * t.a));
    const PuntoReal esquina = t.aplicar(centro) - PuntoReal{lado / 2, lado / 2};
    const PuntoReal c{std::floor(esquina.x + 0.5) + lado / 2, std::floor(esquina.y + 0.5) + lado / 2};
    const double r = lado / 2;
    const int y0 = static_cast<int>(std::floor(c.y - r));
    const int y1 = static_cast<int>(std::ceil(c.y + r));
    for (int y = y0; y <= y1; ++y) {
        const double dy = y + 0.5 - c.y;
        const double h2 = r * r - dy * dy;
        if (h2 <= 0) continue;
        const double h = std::sqrt(h2);
        const int x0 = static_cast<int>(std::floor(c.x - h - 0.5)) + 1;
        const int x1 = static_cast<int>(std::ceil(c.x + h - 0.5)) - 1;
        if (x1 >= x0) l.rellenarPixeles(x0, y, x1 - x0 + 1, 1, color);
    }
}

}  // namespace

void bisel(Lienzo& l, int x, int y, int w, int h, int borde, Color luz, Color sombra, Color fondo) {
    l.rellenarRecto(x, y, w, h, sombra);
    for (int k = 0; k < borde; ++k) {
        l.rellenarRecto(x + k, y + k, w - 1 - 2 * k, 1, luz);
        l.rellenarRecto(x + k, y + k, 1, h - 1 - 2 * k, luz);
    }
    l.rellenarRecto(x + borde, y + borde, w - 2 * borde, h - 2 * borde, fondo);
}

void caraEn(Lienzo& l, int x, int y, int lado, int valor, int borde, double paso, double diametro) {
    bisel(l, x, y, lado, lado, borde, colores::GrisClaro, colores::Negro, colores::Gris);
    const PuntoReal medio{x + lado / 2.0, y + lado / 2.0};
    porPip(valor, [&](int dx, int dy) {
        discoRecto(l, medio + PuntoReal{dx * paso, dy * paso}, diametro, colores::Blanco);
    });
}

void fichaSuave(Lienzo& l, double w, double h, int a, int b, double trazo) {
    Trazado cuerpo;
    cuerpo.rectangulo(-w, -h, w, h);
    l.rellenar(cuerpo, Pintura::lineal({-w, -h}, {0, 0}, {{0, {160, 160, 160}}, {1, {112, 112, 112}}}));
    const Pluma pluma{trazo, Extremo::Cuadrado, Union::Inglete};
    Trazado borde = cuerpo;
    borde.moverA({-w, -h / 2}).lineaA({0, -h / 2});
    l.trazar(borde, pluma, colores::Negro);
    const double paso = w * 0.27;
    const double rp = w * 0.11;
    const int valores[2] = {a, b};
    Trazado pips;
    for (int mitad = 0; mitad < 2; ++mitad) {
        const PuntoReal medio{-w / 2, -h + h / 4 + mitad * h / 2};
        porPip(valores[mitad], [&](int dx, int dy) {
            pips.elipse(medio + PuntoReal{dx * paso, dy * paso}, rp, rp);
        });
    }
    l.rellenar(pips, colores::Blanco);
}

}  // namespace quindor::vista::arte
