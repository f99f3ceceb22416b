#include "vista/arte/iconos.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/ficha.h"
#include "vista/arte/lienzo.h"
#include "vista/arte/nitido.h"
#include "vista/arte/piezas.h"

namespace quindor::vista::arte {
namespace {

// Fills path and outlines it in black over a wider white halo, so a pointer
// stays visible on light and dark ground alike.
void contornoDoble(Lienzo& l, const Trazado& t, Color relleno) {
    l.trazar(t, {3, Extremo::Redondo, Union::Redonda}, colores::Blanco);
    l.rellenar(t, relleno);
    l.trazar(t, {1, Extremo::Redondo, Union::Redonda}, colores::Negro);
}

}  // namespace

Punta enPixeles(Punta logica, double escala) {
    return {static_cast<int>(std::lround(logica.x * escala)),
            static_cast<int>(std::lround(logica.y * escala))};
}

Imagen ficPic(int a, int b, double escala) {
    Lienzo l(TamPuntero, TamPuntero, escala);
    // 15x30 upright, centred; each half a 15 px face with 1 px bevel, whose
    // dark and light edges meet in the middle as the dividing line. An odd
    // side puts the middle pip on a pixel, so 3 px pips sit evenly.
    caraEn(l.imagen(), l.transformacion(), {8, 1, 15, 15}, a, 1, 4, 3, Bordes::Centros);
    caraEn(l.imagen(), l.transformacion(), {8, 16, 15, 15}, b, 1, 4, 3, Bordes::Centros);
    return l.tomar();
}

Imagen ficPicIndice(int indice, double escala) {
    static const SetFichas set = [] {
        SetFichas s{};
        construirSet(s);
        return s;
    }();
    if (indice < 1 || indice > TotalFichas) throw std::out_of_range("ficPicIndice: indice");
    const Ficha& f = set[static_cast<std::size_t>(indice)];
    return ficPic(f.A, f.B, escala);
}

Imagen aceptar(double escala) {
    Lienzo l(TamPuntero, TamPuntero, escala);
    // Everything is symmetric about x = 16.5 and runs on half pixels, so the
    // 1 px lines stay sharp at scale 1.
    // The tile the dragged one will join: a hollow outline with a divider.
    Trazado ficha;
    ficha.rectangulo(5.5, 20.5, 22, 10);
    ficha.moverA({16.5, 20.5}).lineaA({16.5, 30.5});
    l.trazar(ficha, {3, Extremo::Cuadrado, Union::Inglete}, colores::Blanco);
    l.trazar(ficha, {1, Extremo::Cuadrado, Union::Inglete}, colores::Negro);
    // The arrow, tip just above the tile's top edge.
    Trazado flecha;
    flecha.poligono({{13.5, 1.5}, {19.5, 1.5}, {19.5, 10.5}, {24.5, 10.5}, {16.5, 18.5},
                     {8.5, 10.5}, {13.5, 10.5}});
    contornoDoble(l, flecha, {40, 200, 70});
    return l.tomar();
}

Imagen rechazar(double escala) {
    Lienzo l(TamPuntero, TamPuntero, escala);
    // A small tile lying across the sign, on the pixel grid like the board's.
    caraEn(l.imagen(), l.transformacion(), {4, 10, 12, 12}, 6, 1, 3, 2, Bordes::Centros);
    caraEn(l.imagen(), l.transformacion(), {16, 10, 12, 12}, 3, 1, 3, 2, Bordes::Centros);
    l.transformacion().trasladar(16, 16);
    constexpr double Radio = 12;
    const PuntoReal e{Radio * 0.7071, Radio * 0.7071};
    Trazado signo;
    signo.elipse({0, 0}, Radio, Radio);
    signo.moverA(-e).lineaA(e);
    l.trazar(signo, {6, Extremo::Plano, Union::Bisel}, colores::Blanco);
    l.trazar(signo, {3.5, Extremo::Plano, Union::Bisel}, colores::RojoProhibido);
    return l.tomar();
}

namespace {

// The icon in the 32 x 32 logical box of l's transform.
void dibujarIcono(Lienzo& l) {
    // Tiles stand on the ground and fall to the right, each pivoting on its
    // bottom-right corner, its top leaning on the next one; the rightmost
    // still stands. Each leaning top tucks a little behind its neighbour, as
    // if the row ran slightly away from the eye: that keeps the tiles large
    // enough to read at 16 px.
    constexpr double w = 9;
    constexpr double h = 20;
    constexpr double apoyo = 0.5 * w;  // how far a top tucks behind the next tile
    constexpr std::array<double, 3> grados{55, 28, 0};
    constexpr std::array<std::pair<int, int>, 3> valores{{{1, 3}, {2, 5}, {4, 6}}};
    constexpr std::size_t n = grados.size();
    auto giro = [](double g) { return Transformacion{}.rotar(g); };
    std::array<double, 3> x{};  // pivot of each tile on the ground line y = 0
    for (std::size_t i = n - 1; i-- > 0;) {
        // The line the leaning top rests on: the next tile's left side,
        // moved apoyo into the tile.
        const Transformacion tn = giro(grados[i + 1]);
        const PuntoReal base = PuntoReal{x[i + 1], 0} + tn.aplicar({-w + apoyo, 0});
        const PuntoReal arriba = tn.aplicar({0, -1});
        const PuntoReal tope = giro(grados[i]).aplicar({0, -h});
        const double s = (tope.y - base.y) / arriba.y;
        x[i] = base.x + s * arriba.x - tope.x;
    }
    // Fit the whole row in the box, 1 px from its edges.
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (std::size_t i = 0; i < n; ++i) {
        const Transformacion t = Transformacion{}.trasladar(x[i], 0).rotar(grados[i]);
        for (const PuntoReal esquina : {PuntoReal{-w, -h}, PuntoReal{0, -h}, PuntoReal{0, 0}, PuntoReal{-w, 0}}) {
            const PuntoReal q = t.aplicar(esquina);
            x0 = std::min(x0, q.x);
            y0 = std::min(y0, q.y);
            x1 = std::max(x1, q.x);
            y1 = std::max(y1, q.y);
        }
    }
    const double k = 30 / std::max(x1 - x0, y1 - y0);
    l.transformacion().trasladar(16, 16).escalar(k, k).trasladar(-(x0 + x1) / 2, -(y0 + y1) / 2);
    l.rellenar(Trazado().elipse({(x0 + x1) / 2, 0}, (x1 - x0) / 2 + 1, 1.5), Color{0, 0, 0, 70});
    const Transformacion fila = l.transformacion();
    for (std::size_t i = 0; i < n; ++i) {
        l.transformacion() = fila;
        l.transformacion().trasladar(x[i], 0).rotar(grados[i]);
        fichaSuave(l, w, h, valores[i].first, valores[i].second, 1.4);
    }
}

}  // namespace

Imagen icono(double escala) {
    Lienzo l(TamIcono, TamIcono, escala);
    dibujarIcono(l);
    return l.tomar();
}

Imagen iconoRecortable(int tam) {
    Lienzo l(tam, tam, 1);
    l.rellenarPixeles(0, 0, tam, tam, colores::Tapete);
    // The icon's whole box, corners included, inside the safe circle.
    const double mitad = TamIcono / 2.0;
    const double k = 0.4 * tam / (mitad * std::sqrt(2.0));
    l.transformacion().trasladar(tam / 2.0, tam / 2.0).escalar(k, k).trasladar(-mitad, -mitad);
    dibujarIcono(l);
    return l.tomar();
}

}  // namespace quindor::vista::arte
