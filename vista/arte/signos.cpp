#include "vista/arte/signos.h"

#include "vista/arte/colores.h"
#include "vista/arte/lienzo.h"
#include "vista/arte/trazado.h"

namespace quindor::vista::arte {

namespace {

// The marks have the weight and place of a bold 22 px letter on the sign:
// a stroke of Trazo units, the dot a Trazo square with soft corners, both
// on the middle, x = 16, the dot's top at PieMarca.
constexpr double Trazo = 2.9;
constexpr double PieMarca = 20;

Trazado punto() {
    return Trazado().rectRedondeado(16 - Trazo / 2, PieMarca, Trazo, Trazo, 0.6, 0.6);
}

void pregunta(Lienzo& l) {
    l.rellenar(Trazado().elipse({16, 16}, 16, 16), colores::AzulPregunta);
    Trazado gancho;
    gancho.moverA({11.9, 12.6})
        .cubicaA({11.9, 10.4}, {13.7, 9.1}, {16, 9.1})
        .cubicaA({18.5, 9.1}, {20.05, 10.5}, {20.05, 12.4})
        .cubicaA({20.05, 14.6}, {16, 15.1}, {16, 17})
        .lineaA({16, 17.8});
    l.trazar(gancho, {Trazo, Extremo::Plano, Union::Redonda}, colores::Blanco);
    l.rellenar(punto(), colores::Blanco);
}

void exclamacion(Lienzo& l) {
    l.rellenar(Trazado().rectRedondeado(0, 0, 32, 32, 4, 4), colores::AmbarAviso);
    // The bar narrows towards its foot, as a bold "!" does.
    l.rellenar(Trazado().poligono({{14.6, 8}, {17.4, 8}, {17.2, 18}, {14.8, 18}}), colores::Blanco);
    l.rellenar(punto(), colores::Blanco);
}

}  // namespace

Imagen signo(ventanas::IconoCaja icono, double escala) {
    Lienzo l(TamSigno, TamSigno, escala);
    switch (icono) {
    case ventanas::IconoCaja::Pregunta: pregunta(l); break;
    case ventanas::IconoCaja::Exclamacion: exclamacion(l); break;
    }
    return l.tomar();
}

}  // namespace quindor::vista::arte
