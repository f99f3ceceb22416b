/*
 * Draws a smooth tile in logical units from (-w, -h) to the transform's origin. It has a grey
 * gradient body, its outline and middle divider stroked in black, and white round pips, a on top
 * and b below.
 */
#include "vista/arte/piezas.h"

#include "vista/arte/nitido.h"

namespace quindor::vista::arte {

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
        // The half centres sit at y = -3h/4 and -h/4.
        const PuntoReal medio{-w / 2, -h + h / 4 + mitad * h / 2};
        porPip(valores[mitad], [&](int dx, int dy) {
            pips.elipse(medio + PuntoReal{dx * paso, dy * paso}, rp, rp);
        });
    }
    l.rellenar(pips, colores::Blanco);
}

}  // namespace quindor::vista::arte
