#include "vista/arte/adornos.h"

#include <algorithm>

#include "vista/arte/lienzo.h"
#include "vista/arte/palabra.h"
#include "vista/arte/piezas.h"

namespace quindor::vista::arte {
namespace {

PuntoReal mezcla(PuntoReal a, PuntoReal b, double t) { return a + (b - a) * t; }

// The quadratic curve p0, p1, p2 at t.
PuntoReal enCurva(PuntoReal p0, PuntoReal p1, PuntoReal p2, double t) {
    return mezcla(mezcla(p0, p1, t), mezcla(p1, p2, t), t);
}

// Where the quadratic curve p0, p1, p2 crosses the line at height y.
// Precondition: its height runs monotonically across y between t = 0 and 1.
double cruce(PuntoReal p0, PuntoReal p1, PuntoReal p2, double y) {
    double a = 0;
    double b = 1;
    const bool baja = p2.y < p0.y;
    for (int i = 0; i < 60; ++i) {
        const double m = (a + b) / 2;
        ((enCurva(p0, p1, p2, m).y < y) != baja ? a : b) = m;
    }
    return (a + b) / 2;
}

}  // namespace

Imagen burbuja(double escala) {
    Lienzo l(AnchoBurbuja, AltoBurbuja, escala);
    // The body is a rounded box (1, 1, 143, 38) of corner radius 11; the tail
    // is two quadratic curves from (20, 37) down to the point (8, 50) and back
    // up to (36, 37), both inside the body at their top ends. The outline of
    // the two together runs round the body and, where the curves cross its
    // bottom edge, down one curve and up the other.
    constexpr double x0 = 1, y0 = 1, x1 = 144, y1 = 39, r = 11, k = 0.5522847498307936 * r;
    const PuntoReal a0{20, 37}, a1{20, 44}, punta{8, 50};  // left side of the tail, downwards
    const PuntoReal b1{28, 47}, b2{36, 37};               // right side, from the point upwards
    const double ta = cruce(a0, a1, punta, y1);
    const double tb = cruce(punta, b1, b2, y1);
    const PuntoReal salida = enCurva(punta, b1, b2, tb);
    const PuntoReal vuelta = enCurva(a0, a1, punta, ta);
    Trazado forma;
    forma.moverA({x0 + r, y0}).lineaA({x1 - r, y0});
    forma.cubicaA({x1 - r + k, y0}, {x1, y0 + r - k}, {x1, y0 + r}).lineaA({x1, y1 - r});
    forma.cubicaA({x1, y1 - r + k}, {x1 - r + k, y1}, {x1 - r, y1});
    forma.lineaA({salida.x, y1});
    forma.cuadraticaA(mezcla(punta, b1, tb), punta);  // the right side back to the point
    forma.cuadraticaA(mezcla(a1, punta, ta), {vuelta.x, y1});
    forma.lineaA({x0 + r, y1});
    forma.cubicaA({x0 + r - k, y1}, {x0, y1 - r + k}, {x0, y1 - r}).lineaA({x0, y0 + r});
    forma.cubicaA({x0, y0 + r - k}, {x0 + r - k, y0}, {x0 + r, y0}).cerrar();
    l.rellenar(forma, colores::Blanco);
    l.trazar(forma, {1.5, Extremo::Redondo, Union::Redonda}, colores::Negro);
    return l.tomar();
}

Imagen computadora(double escala) {
    Lienzo l(TamCaja, TamCaja, escala);
    constexpr Color caja{222, 216, 196};
    constexpr Color cajaOscura{193, 188, 170};  // caja in shade
    constexpr Color linea{60, 56, 48};
    constexpr Color lineaClara{108, 101, 86};  // linea in light
    const Pluma pluma{1, Extremo::Cuadrado, Union::Bisel};
    auto figura = [&](const Trazado& t, const Pintura& relleno) {
        l.rellenar(t, relleno);
        l.trazar(t, pluma, linea);
    };
    // System unit lying under the monitor, with its drive slot and lamp.
    figura(Trazado().rectRedondeado(2.5, 20.5, 27, 7, 1.5, 1.5), caja);
    l.rellenar(Trazado().rectangulo(15, 23, 10, 1.5), linea);
    l.rellenar(Trazado().elipse({6.5, 24}, 1.1, 1.1), Color{40, 220, 60});
    // Monitor: the neck, then the case and the screen with a soft glare.
    figura(Trazado().rectangulo(12.5, 17.5, 7, 3), cajaOscura);
    figura(Trazado().rectRedondeado(4.5, 0.5, 23, 18, 2, 2), caja);
    figura(Trazado().rectangulo(7.5, 3.5, 17, 12),
           Pintura::lineal({8, 3}, {24, 16}, {{0, {70, 120, 220}}, {1, {16, 36, 110}}}));
    l.rellenar(Trazado().poligono({{8, 4}, {16, 4}, {8, 11}}), Color{255, 255, 255, 90});
    // Keyboard in front.
    figura(Trazado().poligono({{5.5, 28.5}, {26.5, 28.5}, {28.5, 31.5}, {3.5, 31.5}}), caja);
    l.trazar(Trazado().moverA({6.5, 30}).lineaA({25.5, 30}), {0.8, Extremo::Cuadrado, Union::Bisel},
             lineaClara);
    return l.tomar();
}

Imagen carita(bool sonrie, double escala) {
    Lienzo l(TamCaja, TamCaja, escala);
    constexpr Color oscuro{40, 24, 0};
    const Trazado cara = Trazado().elipse({16, 16}, 14.5, 14.5);
    l.rellenar(cara, Pintura::radial({12, 10}, 20,
                                     {{0, {255, 246, 150}}, {0.6, {255, 214, 0}}, {1, {230, 160, 0}}}));
    l.trazar(cara, {1.2, Extremo::Cuadrado, Union::Bisel}, Color{110, 70, 0});
    l.rellenar(Trazado().elipse({11, 12}, 2, 3).elipse({21, 12}, 2, 3), oscuro);
    Trazado boca;
    if (sonrie)
        boca.moverA({9, 19}).cubicaA({11, 26}, {21, 26}, {23, 19});
    else
        boca.moverA({9.5, 25}).cubicaA({12, 19}, {20, 19}, {22.5, 25});
    l.trazar(boca, {2, Extremo::Redondo, Union::Bisel}, oscuro);
    return l.tomar();
}

Imagen logo(const Trazado& palabra, double escala) {
    Lienzo l(AnchoLogo, AltoLogo, escala);
    const Transformacion base = l.transformacion();
    // The motif: a small tile leaning on the first letter.
    l.transformacion().trasladar(14, 28).rotar(-8);
    fichaSuave(l, 10, 20, 5, 0, 1.2);
    l.transformacion() = base;
    const Trazado::Limites bb = palabra.limites();
    const double bw = bb.x1 - bb.x0;
    const double bh = bb.y1 - bb.y0;
    if (palabra.vacio() || bw <= 0 || bh <= 0) return l.tomar();
    // The word is fitted to its box, so whatever face the system offers, the
    // logo keeps its size and place.
    constexpr double cx = 17, cy = 3, cw = 81, ch = 25;
    const double k = std::min(cw / bw, ch / bh);
    Transformacion t;
    t.trasladar(cx + (cw - bw * k) / 2, cy + (ch - bh * k) / 2).escalar(k, k).trasladar(-bb.x0, -bb.y0);
    Trazado texto;
    texto.agregar(palabra, t);
    Trazado sombra;
    sombra.agregar(texto, Transformacion{}.trasladar(1, 1));
    l.rellenar(sombra, Color{0, 0, 0, 70});
    l.rellenar(texto, Pintura::lineal({0, cy}, {0, cy + ch}, {{0, {40, 170, 70}}, {1, {0, 90, 30}}}));
    l.trazar(texto, {0.8, Extremo::Cuadrado, Union::Bisel}, Color{0, 40, 10});
    return l.tomar();
}

Imagen logo(double escala) { return logo(palabraLogo(), escala); }

}  // namespace quindor::vista::arte
