/*
 * Draws onto pixels with no softened edges. sobre blends a colour source-over onto a premultiplied
 * pixel, llenar applies it to a clipped block of pixels, and rellenar maps a logical rectangle to
 * such a block by the rule of Bordes. disco and bisel build on these, and caraEn draws a bevelled
 * face, then one disc per pip that porPip reports.
 */
#include "vista/arte/nitido.h"

#include <algorithm>
#include <cmath>

namespace quindor::vista::arte {
namespace {

std::uint8_t canal(std::uint32_t px, int corrimiento) {
    return static_cast<std::uint8_t>((px >> corrimiento) & 0xFF);
}

// Nearest integer, halves upward.
int redondo(double v) { return static_cast<int>(std::floor(v + 0.5)); }

}  // namespace

std::uint32_t sobre(std::uint32_t px, Color c, float cob) {
    // c's channels are scaled by sa, so they are taken as unpremultiplied, and the result is
    // premultiplied. Example: opaque red at cob 0.5 onto a transparent pixel gives alpha and red
    // 128, from 127.5 rounded.
    const double sa = c.a / 255.0 * std::clamp(cob, 0.0f, 1.0f);
    const double resto = 1 - sa;
    auto mezcla = [&](double fuente, std::uint8_t destino) {
        return static_cast<std::uint32_t>(std::lround(fuente * sa + destino * resto));
    };
    return (mezcla(255, canal(px, 24)) << 24) | (mezcla(c.r, canal(px, 16)) << 16) |
           (mezcla(c.g, canal(px, 8)) << 8) | mezcla(c.b, canal(px, 0));
}

void llenar(Imagen& im, int x0, int y0, int x1, int y1, Color c) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, im.ancho);
    y1 = std::min(y1, im.alto);
    // Over an opaque colour nothing shows through: the same pixel source-over
    // gives, without the arithmetic, for the board's large fills.
    const std::uint32_t opaco = c.pixel();
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) im.at(x, y) = c.a == 255 ? opaco : sobre(im.at(x, y), c, 1);
}

void rellenar(Imagen& im, const Transformacion& t, double x, double y, double w, double h, Color c, Bordes b) {
    const PuntoReal a = t.aplicar({x, y});
    if (b == Bordes::Cercanos) {
        // The far edge is the mapped near edge plus the mapped size, as a
        // toolkit maps a rectangle, so both round alike.
        llenar(im, redondo(a.x), redondo(a.y), redondo(a.x + t.a * w), redondo(a.y + t.d * h), c);
        return;
    }
    const PuntoReal z = t.aplicar({x + w, y + h});
    // Gives the index of the first pixel whose centre is at or past v: edges 1.5 and 3.5 give
    // pixels 1 and 2, since centre 3.5 lies on the far edge. The 1e-9 settles a centre exactly on
    // an edge that way.
    auto borde = [](double v) { return static_cast<int>(std::ceil(v - 0.5 - 1e-9)); };
    llenar(im, borde(a.x), borde(a.y), borde(z.x), borde(z.y), c);
}

void disco(Imagen& im, const Transformacion& t, PuntoReal centro, double diametro, Color c) {
    const double lado = std::max(1.0, std::round(diametro * t.a));
    const PuntoReal esquina = t.aplicar(centro) - PuntoReal{lado / 2, lado / 2};
    // The box corner snaps to the nearest pixel boundary while the box keeps its size.
    const PuntoReal m{std::floor(esquina.x + 0.5) + lado / 2, std::floor(esquina.y + 0.5) + lado / 2};
    const double r = lado / 2;
    const int y0 = static_cast<int>(std::floor(m.y - r));
    const int y1 = static_cast<int>(std::ceil(m.y + r));
    for (int y = y0; y <= y1; ++y) {
        const double dy = y + 0.5 - m.y;
        const double h2 = r * r - dy * dy;
        if (h2 <= 0) continue;
        const double h = std::sqrt(h2);
        // These are the first and last pixels whose centres lie strictly inside. For a 4 px disc
        // with m = (2, 2), row 0 has h of about 1.32 and gets pixels 1..2, and row 1 gets 0..3.
        const int x0 = static_cast<int>(std::floor(m.x - h - 0.5)) + 1;
        const int x1 = static_cast<int>(std::ceil(m.x + h - 0.5)) - 1;
        if (x1 >= x0) llenar(im, x0, y, x1 + 1, y + 1, c);
    }
}

void bisel(Imagen& im, const Transformacion& t, const Rect& r, int borde, Color luz, Color sombra, Color fondo,
           Bordes b) {
    rellenar(im, t, r, sombra, b);
    for (int k = 0; k < borde; ++k) {
        // Each light run stops one pixel short: borde 1 on a 15 px box leaves the top-right and
        // bottom-left pixels in sombra.
        rellenar(im, t, Rect{r.x + k, r.y + k, r.ancho - 1 - 2 * k, 1}, luz, b);
        rellenar(im, t, Rect{r.x + k, r.y + k, 1, r.alto - 1 - 2 * k}, luz, b);
    }
    rellenar(im, t, Rect{r.x + borde, r.y + borde, r.ancho - 2 * borde, r.alto - 2 * borde}, fondo, b);
}

void caraEn(Imagen& im, const Transformacion& t, const Rect& r, int valor, int borde, double paso,
            double diametro, Bordes b) {
    bisel(im, t, r, borde, colores::GrisClaro, colores::Negro, colores::Gris, b);
    const PuntoReal medio{r.x + r.ancho / 2.0, r.y + r.alto / 2.0};
    porPip(valor, [&](int dx, int dy) {
        disco(im, t, medio + PuntoReal{dx * paso, dy * paso}, diametro, colores::Blanco);
    });
}

}  // namespace quindor::vista::arte
