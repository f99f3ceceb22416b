// The antialiased rasterizer and the pictures drawn on it: exact coverage,
// winding, strokes, compositing; each picture's size at every scale and
// colours at known places; the bytes of the .ico file.
//
// Run with --pam=<folder> to write every picture at scales 1 and 2 as PAM
// files there instead of testing (convert x.pam x.png to look at them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ficha.h"
#include "vista/arte/adornos.h"
#include "vista/arte/ico.h"
#include "vista/arte/iconos.h"
#include "vista/arte/imagen.h"
#include "vista/arte/lienzo.h"
#include "vista/arte/palabra.h"
#include "vista/arte/png.h"
#include "vista/arte/signos.h"
#include "vista/arte/trazado.h"

namespace {

using namespace quindor::vista;
using namespace quindor::vista::arte;

std::uint32_t alfa(std::uint32_t px) { return px >> 24; }
Imagen pregunta(double e) { return signo(ventanas::IconoCaja::Pregunta, e); }
Imagen exclamacion(double e) { return signo(ventanas::IconoCaja::Exclamacion, e); }
Color colorDe(std::uint32_t px) {
    // Only for opaque pixels, where premultiplied and straight agree.
    return {static_cast<std::uint8_t>(px >> 16), static_cast<std::uint8_t>(px >> 8),
            static_cast<std::uint8_t>(px), static_cast<std::uint8_t>(px >> 24)};
}

float en(const std::vector<float>& cob, int ancho, int x, int y) {
    return cob[static_cast<std::size_t>(y * ancho + x)];
}

Poligono rect(double x0, double y0, double x1, double y1, bool horario = true) {
    Poligono p{{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, true};
    if (!horario) p.puntos = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    return p;
}

// ---------------------------------------------------------------------------
// Coverage

struct CasoCobertura {
    const char* nombre;
    std::vector<Poligono> poligonos;
    Regla regla;
    int x, y;
    float esperada;
};

TEST(Cobertura, ExactaEnCasosConocidos) {
    const std::vector<CasoCobertura> casos{
        {"whole pixel inside", {rect(1, 1, 3, 3)}, Regla::NoCero, 2, 2, 1.0f},
        {"whole pixel outside", {rect(1, 1, 3, 3)}, Regla::NoCero, 3, 2, 0.0f},
        {"vertical edge halfway", {rect(0.5, 0, 1.5, 4)}, Regla::NoCero, 0, 1, 0.5f},
        {"vertical edge halfway, right", {rect(0.5, 0, 1.5, 4)}, Regla::NoCero, 1, 1, 0.5f},
        {"horizontal edge halfway", {rect(0, 0.5, 4, 1.5)}, Regla::NoCero, 1, 0, 0.5f},
        {"quarter at a corner", {rect(0.5, 0.5, 3, 3)}, Regla::NoCero, 0, 0, 0.25f},
        {"diagonal halves a pixel", {{{{1, 1}, {2, 1}, {1, 2}}, true}}, Regla::NoCero, 1, 1, 0.5f},
        {"thin sliver", {rect(2.25, 0, 2.5, 4)}, Regla::NoCero, 2, 3, 0.25f},
        {"open polygon is closed", {{{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, false}}, Regla::NoCero, 2, 2, 1.0f},
        {"same way twice: non-zero keeps it", {rect(0, 0, 4, 4), rect(1, 1, 3, 3)}, Regla::NoCero, 2, 2, 1.0f},
        {"same way twice: even-odd drops it", {rect(0, 0, 4, 4), rect(1, 1, 3, 3)}, Regla::ParImpar, 2, 2, 0.0f},
        {"opposite ways: a hole", {rect(0, 0, 4, 4), rect(1, 1, 3, 3, false)}, Regla::NoCero, 2, 2, 0.0f},
        {"opposite ways: the ring stays", {rect(0, 0, 4, 4), rect(1, 1, 3, 3, false)}, Regla::NoCero, 0, 2, 1.0f},
        {"overlap never exceeds one", {rect(0.5, 0, 4, 4), rect(0.5, 0, 4, 4)}, Regla::NoCero, 0, 0, 0.5f},
        {"clipped at the left", {rect(-3, 0, 0.5, 4)}, Regla::NoCero, 0, 0, 0.5f},
        {"nothing off the right", {rect(3.5, 0, 9, 4)}, Regla::NoCero, 3, 0, 0.5f},
    };
    for (const CasoCobertura& c : casos) {
        const std::vector<float> cob = cobertura(c.poligonos, 4, 4, c.regla);
        EXPECT_NEAR(en(cob, 4, c.x, c.y), c.esperada, 1e-6) << c.nombre;
    }
}

TEST(Cobertura, RectanguloEnPixelesEnterosNoDejaPixelesParciales) {
    const std::vector<float> cob = cobertura({rect(2, 3, 9, 7)}, 12, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool dentro = x >= 2 && x < 9 && y >= 3 && y < 7;
            EXPECT_EQ(en(cob, 12, x, y), dentro ? 1.0f : 0.0f) << x << "," << y;
        }
}

TEST(Cobertura, LaSumaEsElArea) {
    // A circle of radius 5: antialiased coverage adds up to its area.
    Trazado t;
    t.elipse({8, 8}, 5, 5);
    const std::vector<float> cob = cobertura(t.aplanar({}), 16, 16);
    double suma = 0;
    for (const float c : cob) suma += c;
    EXPECT_NEAR(suma, std::numbers::pi * 25, 0.25);  // chords cut the curve by at most 0.01 px
}

// ---------------------------------------------------------------------------
// Strokes and compositing

// Alpha of each pixel of row y.
std::vector<std::uint32_t> filaAlfa(const Imagen& im, int y) {
    std::vector<std::uint32_t> v;
    for (int x = 0; x < im.ancho; ++x) v.push_back(alfa(im.at(x, y)));
    return v;
}

TEST(Trazo, ExtremosYGrosor) {
    struct Caso {
        const char* nombre;
        Extremo extremo;
        double ancho;
        std::vector<std::uint32_t> fila2;  // alpha along the line's row
        std::uint32_t fila1;               // alpha at (3, 1), just above it
    };
    // A line from (2, 2.5) to (6, 2.5) on an 8x5 picture.
    const std::vector<Caso> casos{
        {"flat", Extremo::Plano, 1, {0, 0, 255, 255, 255, 255, 0, 0}, 0},
        {"square: half a width past each end", Extremo::Cuadrado, 1, {0, 128, 255, 255, 255, 255, 128, 0}, 0},
        {"width 2 covers half the rows beside", Extremo::Plano, 2, {0, 0, 255, 255, 255, 255, 0, 0}, 128},
    };
    for (const Caso& c : casos) {
        Lienzo l(8, 5, 1);
        l.trazar(Trazado().moverA({2, 2.5}).lineaA({6, 2.5}), {c.ancho, c.extremo, Union::Inglete},
                 colores::Negro);
        EXPECT_EQ(filaAlfa(l.imagen(), 2), c.fila2) << c.nombre;
        EXPECT_EQ(alfa(l.imagen().at(3, 1)), c.fila1) << c.nombre;
    }
}

TEST(Trazo, RectanguloEnMediosPixelesEsNitido) {
    // A 1 px outline on half pixels with mitred corners: every pixel is
    // either fully in or out, corners included.
    Lienzo l(10, 10, 1);
    l.trazar(Trazado().rectangulo(1.5, 1.5, 6, 6), {1, Extremo::Cuadrado, Union::Inglete}, colores::Negro);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool borde = (x == 1 || x == 7) ? (y >= 1 && y <= 7) : (y == 1 || y == 7) && x >= 1 && x <= 7;
            EXPECT_EQ(alfa(l.imagen().at(x, y)), borde ? 255u : 0u) << x << "," << y;
        }
}

TEST(Trazo, LasPiezasSolapadasNoOscurecenLasJuntas) {
    // A translucent polyline turning back on itself: the joins overlap the
    // segments, yet every pixel is covered once, at the pen's alpha.
    Lienzo l(12, 12, 1);
    Trazado t;
    t.moverA({2, 2.5}).lineaA({9.5, 2.5}).lineaA({9.5, 9}).lineaA({3, 9});
    l.trazar(t, {1, Extremo::Plano, Union::Redonda}, Color{0, 0, 0, 100});
    for (const std::uint32_t px : l.imagen().px) EXPECT_LE(alfa(px), 100u);
    EXPECT_EQ(alfa(l.imagen().at(5, 2)), 100u);
    EXPECT_EQ(alfa(l.imagen().at(9, 5)), 100u);
}

// ---------------------------------------------------------------------------
// Colour

TEST(Color, PixelPremultiplicadoRedondeado) {
    struct Caso {
        Color color;
        std::uint32_t esperado;
    };
    const std::vector<Caso> casos{
        {{0, 192, 0}, 0xFF00C000u},           // opaque unless given
        {{255, 255, 255, 0}, 0x00000000u},    // nothing left of a transparent colour
        {{255, 128, 1, 128}, 0x80804001u},    // 64.25 down, 0.502 up
        {{200, 100, 50, 51}, 0x3328140Au},    // a fifth of each
    };
    for (const Caso& c : casos) EXPECT_EQ(c.color.pixel(), c.esperado) << std::hex << c.color.pixel();
    // Every channel at every opacity is the nearest whole number to v * a / 255.
    for (int a = 0; a < 256; ++a)
        for (int v = 0; v < 256; ++v) {
            const auto b = static_cast<std::uint8_t>(v);
            const std::uint32_t px = Color{b, b, b, static_cast<std::uint8_t>(a)}.pixel();
            const auto canal = static_cast<long>(px & 0xFF);
            ASSERT_LE(std::abs(canal * 255 - v * a), 127) << v << " at " << a;
            ASSERT_EQ(px >> 24, static_cast<std::uint32_t>(a));
            ASSERT_EQ((px >> 8) & 0xFF, px & 0xFF);
            ASSERT_EQ((px >> 16) & 0xFF, px & 0xFF);
        }
}

TEST(Composicion, FuenteSobreDestino) {
    struct Caso {
        const char* nombre;
        Color fondo;
        Color tinta;
        double x0;  // the ink covers x0..4 of pixel 0..4; pixel 0 is checked
        std::uint32_t esperado;
    };
    const std::vector<Caso> casos{
        {"half-covered black on nothing: half alpha", {0, 0, 0, 0}, colores::Negro, 0.5, 0x80000000u},
        {"half-covered white on nothing: premultiplied", {0, 0, 0, 0}, colores::Blanco, 0.5, 0x80808080u},
        {"opaque over anything", {255, 0, 0, 255}, {0, 0, 255, 255}, 0, 0xFF0000FFu},
        {"half-covered blue over red", {255, 0, 0, 255}, {0, 0, 255, 255}, 0.5, 0xFF800080u},
        {"translucent ink over opaque", {255, 255, 255, 255}, {0, 0, 0, 51}, 0, 0xFFCCCCCCu},
        {"translucent over translucent", {0, 0, 0, 128}, {255, 255, 255, 128}, 0, 0xC0808080u},
    };
    for (const Caso& c : casos) {
        Lienzo l(4, 1, 1);
        l.rellenarPixeles(0, 0, 4, 1, c.fondo);
        l.rellenar(Trazado().rectangulo(c.x0, 0, 4, 1), c.tinta);
        EXPECT_EQ(l.imagen().at(0, 0), c.esperado) << c.nombre << std::hex << " got " << l.imagen().at(0, 0);
    }
}

TEST(Lienzo, EscalaYRectanguloRecto) {
    struct Caso {
        double escala;
        int ancho;           // of a 10x10 logical canvas
        int x0, x1;          // device columns filled by logical x 3..6: a
                             // column is in when its centre is, a centre on
                             // the left edge counts, one on the right not
    };
    const std::vector<Caso> casos{{1, 10, 3, 6}, {1.25, 13, 4, 7}, {1.5, 15, 4, 9}, {2, 20, 6, 12}, {2.5, 25, 7, 15}};
    for (const Caso& c : casos) {
        Lienzo l(10, 10, c.escala);
        l.rellenarRecto(3, 0, 3, 1, colores::Negro);
        ASSERT_EQ(l.imagen().ancho, c.ancho) << c.escala;
        ASSERT_EQ(l.imagen().alto, c.ancho) << c.escala;
        for (int x = 0; x < c.ancho; ++x)
            EXPECT_EQ(alfa(l.imagen().at(x, 0)), (x >= c.x0 && x < c.x1) ? 255u : 0u)
                << c.escala << " column " << x;
    }
}

TEST(Pintura, GradientesEnSusParadas) {
    const Pintura lin = Pintura::lineal({0, 0}, {10, 0}, {{0, {0, 0, 0}}, {1, {200, 100, 50}}});
    EXPECT_EQ(lin.en({-5, 3}), (Color{0, 0, 0}));
    EXPECT_EQ(lin.en({5, 7}), (Color{100, 50, 25}));
    EXPECT_EQ(lin.en({20, 0}), (Color{200, 100, 50}));
    const Pintura rad = Pintura::radial({0, 0}, 10, {{0, {0, 0, 0}}, {0.5, {100, 0, 0}}, {1, {100, 200, 0}}});
    EXPECT_EQ(rad.en({0, 5}), (Color{100, 0, 0}));
    EXPECT_EQ(rad.en({6, 8}), (Color{100, 200, 0}));
    EXPECT_EQ(rad.en({3, 0}), (Color{60, 0, 0}));
}

TEST(Transformacion, ComoUnPintor) {
    Transformacion t;
    t.trasladar(10, 0).rotar(90).escalar(2, 2);
    const PuntoReal p = t.aplicar({1, 0});
    EXPECT_NEAR(p.x, 10, 1e-12);  // scaled to (2, 0), turned clockwise to (0, 2)
    EXPECT_NEAR(p.y, 2, 1e-12);
    const PuntoReal q = t.inversa().aplicar(p);
    EXPECT_NEAR(q.x, 1, 1e-12);
    EXPECT_NEAR(q.y, 0, 1e-12);
}

// ---------------------------------------------------------------------------
// The pictures

struct Figura {
    const char* nombre;
    int ancho, alto;  // logical
    std::function<Imagen(double)> dibujar;
};

Trazado palabraDePrueba() { return Trazado().rectangulo(0, 0, 81, 25); }

std::vector<Figura> figuras() {
    std::vector<Figura> v{
        {"aceptar", 32, 32, [](double e) { return aceptar(e); }},
        {"rechazar", 32, 32, [](double e) { return rechazar(e); }},
        {"icono", 32, 32, [](double e) { return icono(e); }},
        {"burbuja", 145, 51, [](double e) { return burbuja(e); }},
        {"computadora", 32, 32, [](double e) { return computadora(e); }},
        {"carita_sonrie", 32, 32, [](double e) { return carita(true, e); }},
        {"carita_triste", 32, 32, [](double e) { return carita(false, e); }},
        {"logo", 100, 32, [](double e) { return logo(palabraDePrueba(), e); }},
        {"signo_pregunta", 32, 32, pregunta},
        {"signo_exclamacion", 32, 32, exclamacion},
    };
    for (int k = 1; k <= quindor::TotalFichas; ++k)
        v.push_back({"ficpic", 32, 32, [k](double e) { return ficPicIndice(k, e); }});
    return v;
}

TEST(Figuras, TamanoEnCadaEscala) {
    const double escalas[] = {1, 1.25, 1.5, 2, 2.5};
    for (const Figura& f : figuras())
        for (const double e : escalas) {
            const Imagen im = f.dibujar(e);
            EXPECT_EQ(im.ancho, static_cast<int>(std::ceil(f.ancho * e))) << f.nombre << " at " << e;
            EXPECT_EQ(im.alto, static_cast<int>(std::ceil(f.alto * e))) << f.nombre << " at " << e;
            // Every picture leaves its top-left corner clear and draws something.
            EXPECT_EQ(im.at(0, 0), 0u) << f.nombre << " at " << e;
            std::size_t opacos = 0;
            for (const std::uint32_t px : im.px) opacos += alfa(px) == 255;
            EXPECT_GT(opacos, im.px.size() / 20) << f.nombre << " at " << e;
        }
}

struct Muestra {
    const char* nombre;
    std::function<Imagen(double)> dibujar;
    double escala;
    double x, y;  // logical; the pixel under this point is checked
    Color color;  // expected, opaque
};

TEST(Figuras, ColoresEnLugaresConocidos) {
    constexpr Color Verde{40, 200, 70};
    auto ficha = [](int a, int b) { return [a, b](double e) { return ficPic(a, b, e); }; };
    const std::vector<Muestra> muestras{
        // The drag pointer: light top-left edge, dark bottom-right, grey body,
        // a white centre pip for 1 and none for 0, the tile's lower half.
        {"ficPic light edge", ficha(1, 0), 1, 8.5, 1.5, colores::GrisClaro},
        {"ficPic dark edge", ficha(1, 0), 1, 22.5, 15.5, colores::Negro},
        {"ficPic body", ficha(1, 0), 1, 10.5, 4.5, colores::Gris},
        {"ficPic pip of 1", ficha(1, 0), 1, 15.5, 8.5, colores::Blanco},
        {"ficPic no pip on 0", ficha(0, 1), 1, 15.5, 8.5, colores::Gris},
        {"ficPic lower pip of 1", ficha(0, 1), 1, 15.5, 23.5, colores::Blanco},
        {"ficPic pip at 2", ficha(1, 0), 2, 15.5, 8.5, colores::Blanco},
        {"ficPic corner pip of 6 at 1.5", ficha(6, 6), 1.5, 11.5, 19.5, colores::Blanco},
        // Accept: a green arrow outlined in black over a white halo, its tip
        // over a black tile outline.
        {"aceptar arrow", aceptar, 1, 16.5, 8.5, Verde},
        {"aceptar outline", aceptar, 1, 16.5, 1.5, colores::Negro},
        {"aceptar halo", aceptar, 1, 16.5, 0.5, colores::Blanco},
        {"aceptar tile", aceptar, 1, 8.5, 20.5, colores::Negro},
        {"aceptar divider", aceptar, 2, 16.5, 25.5, colores::Negro},
        {"aceptar arrow at 2.5", aceptar, 2.5, 16.5, 8.5, Verde},
        // Refuse: the red ring and bar over a small tile.
        {"rechazar ring", rechazar, 1, 16.5, 4.5, colores::RojoProhibido},
        {"rechazar bar", rechazar, 1, 16, 16, colores::RojoProhibido},
        {"rechazar tile", rechazar, 1, 20.5, 12.5, colores::Gris},
        // Bubble: white inside, a black outline, a white tail.
        {"burbuja inside", burbuja, 1, 70.5, 20.5, colores::Blanco},
        {"burbuja top edge", burbuja, 2, 70, 1, colores::Negro},
        {"burbuja tail", burbuja, 1, 21.5, 42.5, colores::Blanco},
        {"burbuja no edge where the tail joins", burbuja, 2, 27, 39, colores::Blanco},
        {"burbuja bottom edge", burbuja, 2, 60, 39, colores::Negro},
        // Computer: the screen's lit corner, the lamp, the case.
        {"computadora screen", computadora, 2, 20, 12, {29, 57, 139}},
        {"computadora lamp", computadora, 2, 6.5, 24, {40, 220, 60}},
        {"computadora case", computadora, 1, 25.5, 24.5, {222, 216, 196}},
        {"computadora neck", computadora, 2, 16, 19, {193, 188, 170}},
        {"computadora screen edge", computadora, 1, 7.5, 14.5, {60, 56, 48}},
        // Faces: dark eyes; the smile low in the middle, the frown high.
        {"carita eye", [](double e) { return carita(true, e); }, 1, 11.5, 12.5, {40, 24, 0}},
        {"carita smile", [](double e) { return carita(true, e); }, 2, 16, 24, {40, 24, 0}},
        {"carita frown", [](double e) { return carita(false, e); }, 2, 16, 20.5, {40, 24, 0}},
        {"carita lit from the upper left", [](double e) { return carita(true, e); }, 2, 14.5, 7, {255, 236, 101}},
        {"carita outline", [](double e) { return carita(true, e); }, 2, 16, 1.5, {110, 70, 0}},
        // The message boxes' signs: the mark white on its ground, the hole of
        // the "?" and the gap over the "!"'s dot the ground's.
        {"pregunta disc", pregunta, 1, 4.5, 16.5, colores::AzulPregunta},
        {"pregunta hook's top", pregunta, 2, 16, 9, colores::Blanco},
        {"pregunta inside the hook", pregunta, 2, 15.5, 12.5, colores::AzulPregunta},
        {"pregunta stem", pregunta, 2, 16, 17.5, colores::Blanco},
        {"pregunta dot", pregunta, 2, 16, 21.5, colores::Blanco},
        {"exclamacion square", exclamacion, 1, 2.5, 16.5, colores::AmbarAviso},
        {"exclamacion near its corner", exclamacion, 2, 29.5, 29.5, colores::AmbarAviso},
        {"exclamacion bar", exclamacion, 2, 16, 12, colores::Blanco},
        {"exclamacion gap", exclamacion, 2, 16, 19, colores::AmbarAviso},
        {"exclamacion dot", exclamacion, 2, 16, 21.5, colores::Blanco},
        // Logo: the word's gradient halfway down its box, the tile's pips.
        {"logo word", [](double e) { return logo(palabraDePrueba(), e); }, 2, 60, 15.5, {20, 130, 50}},
    };
    for (const Muestra& m : muestras) {
        const Imagen im = m.dibujar(m.escala);
        const int x = static_cast<int>(m.x * m.escala);
        const int y = static_cast<int>(m.y * m.escala);
        const std::uint32_t px = im.at(x, y);
        const Color c = colorDe(px);
        EXPECT_EQ(alfa(px), 255u) << m.nombre;
        EXPECT_NEAR(c.r, m.color.r, 3) << m.nombre;
        EXPECT_NEAR(c.g, m.color.g, 3) << m.nombre;
        EXPECT_NEAR(c.b, m.color.b, 3) << m.nombre;
    }
}

TEST(Figuras, TransparentesDondeNoHayFigura) {
    struct Hueco {
        const char* nombre;
        std::function<Imagen(double)> dibujar;
        double x, y;
    };
    const std::vector<Hueco> huecos{
        {"ficPic beside the tile", [](double e) { return ficPic(3, 4, e); }, 4, 16},
        {"aceptar beside the arrow", aceptar, 4, 4},
        {"aceptar inside the tile", aceptar, 11, 25.5},
        {"rechazar outside the ring", rechazar, 2, 2},
        {"burbuja right of the tail", burbuja, 60, 47},
        {"burbuja left of the tail", burbuja, 2, 45},
        {"carita corner", [](double e) { return carita(true, e); }, 2, 30},
        {"logo without a word", [](double e) { return logo(Trazado(), e); }, 60, 15},
        {"icono top corner", icono, 30, 2},
        {"pregunta outside the disc", pregunta, 1.5, 30},
        {"exclamacion's rounded corner", exclamacion, 0.2, 31.8},
    };
    for (const Hueco& h : huecos)
        for (const double e : {1.0, 2.0}) {
            const Imagen im = h.dibujar(e);
            EXPECT_EQ(im.at(static_cast<int>(h.x * e), static_cast<int>(h.y * e)), 0u) << h.nombre << " at " << e;
        }
}

TEST(Figuras, ElPunteroDeCadaFichaEsElDeSusValores) {
    int k = 0;
    for (int a = 0; a <= 6; ++a)
        for (int b = a; b <= 6; ++b) {
            ++k;
            ASSERT_EQ(k, quindor::indiceCanonico(a, b));
            EXPECT_EQ(ficPicIndice(k, 1), ficPic(a, b, 1)) << a << "-" << b;
        }
    EXPECT_NE(ficPic(2, 5, 1), ficPic(5, 2, 1));
    EXPECT_THROW(ficPicIndice(0, 1), std::out_of_range);
    EXPECT_THROW(ficPicIndice(29, 1), std::out_of_range);
}

TEST(Figuras, PuntasEnPixeles) {
    struct Caso {
        Punta logica;
        double escala;
        Punta esperada;
    };
    const std::vector<Caso> casos{
        {PuntaFicPic, 1, {16, 16}},  {PuntaAceptar, 1, {16, 19}},  {PuntaAceptar, 1.25, {20, 24}},
        {PuntaAceptar, 1.5, {24, 29}}, {PuntaRechazar, 2, {32, 32}}, {PuntaAceptar, 2.5, {40, 48}},
    };
    for (const Caso& c : casos) EXPECT_EQ(enPixeles(c.logica, c.escala), c.esperada) << c.escala;
}

// The recortable icon: the cloth to every edge, opaque, the icon in the
// middle; outside the safe circle nothing but the cloth, whatever a mask
// keeps of it. At an even and an odd size.
TEST(Figuras, ElIconoRecortableCabeEnElCirculoSeguro) {
    const std::uint32_t tapete = colores::Tapete.pixel();
    for (const int tam : {512, 191}) {
        const Imagen im = iconoRecortable(tam);
        ASSERT_EQ(im.ancho, tam);
        ASSERT_EQ(im.alto, tam);
        const double c = tam / 2.0, radio = 0.4 * tam;
        int fuera = 0, dibujados = 0;
        for (int y = 0; y < tam; ++y)
            for (int x = 0; x < tam; ++x) {
                const std::uint32_t px = im.at(x, y);
                ASSERT_EQ(alfa(px), 255u) << tam << " at " << x << "," << y;
                // The pixel's farthest corner from the centre.
                const double dx = std::max(std::abs(x - c), std::abs(x + 1 - c));
                const double dy = std::max(std::abs(y - c), std::abs(y + 1 - c));
                if (std::hypot(dx, dy) > radio) fuera += px != tapete;
                else dibujados += px != tapete;
            }
        EXPECT_EQ(fuera, 0) << tam;
        // The icon is there and not shrunk to a dot: it covers a sixth of
        // the safe circle at least (the row of tiles, a third of it).
        EXPECT_GT(dibujados, static_cast<int>(std::numbers::pi * radio * radio / 6)) << tam;
    }
}

TEST(Figuras, LaPalabraDelLogoLlenaSuCaja) {
    // Any word is fitted to the box (17, 3, 81, 25) keeping its proportions:
    // one of the box's shape fills it, a tall narrow one is centred across.
    const Imagen ancha = logo(Trazado().rectangulo(100, 50, 810, 250), 1);
    EXPECT_EQ(alfa(ancha.at(18, 4)), 255u);
    EXPECT_EQ(alfa(ancha.at(96, 26)), 255u);
    const Imagen alta = logo(Trazado().rectangulo(0, 0, 10, 50), 1);
    EXPECT_EQ(alfa(alta.at(57, 15)), 255u);   // 5 px wide at the middle, 55..60
    EXPECT_EQ(alfa(alta.at(70, 15)), 0u);
}

TEST(Figuras, ElLogoMuestraSuPalabra) {
    // Eleven closed outlines, the letters' own (Q, i and d, o: two each),
    // far wider than tall, with Q's tail below the baseline.
    const Trazado palabra = palabraLogo();
    const auto caja = palabra.limites();
    const double ancho = caja.x1 - caja.x0, alto = caja.y1 - caja.y0;
    ASSERT_GT(alto, 0);
    EXPECT_GT(ancho / alto, 2.5);
    EXPECT_LT(ancho / alto, 6.0);
    EXPECT_LT(caja.y0, 0);
    EXPECT_GT(caja.y1, 0);
    const auto contornos = palabra.aplanar({});
    EXPECT_EQ(contornos.size(), 11u);
    for (const auto& c : contornos) EXPECT_TRUE(c.cerrado);

    // The word covers the logo's middle; the tile alone leaves it clear.
    for (const double e : {1.0, 2.0}) {
        const Imagen conPalabra = logo(e), soloFicha = logo(Trazado(), e);
        EXPECT_EQ(conPalabra, logo(palabra, e));
        int cubiertos = 0, cubiertosSinPalabra = 0;
        const int x0 = static_cast<int>(30 * e), x1 = static_cast<int>(98 * e);
        const int y0 = static_cast<int>(3 * e), y1 = static_cast<int>(28 * e);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                if (alfa(soloFicha.at(x, y)) != 0) ++cubiertosSinPalabra;
                if (alfa(conPalabra.at(x, y)) > 128) ++cubiertos;
            }
        EXPECT_EQ(cubiertosSinPalabra, 0) << e;
        EXPECT_GT(cubiertos, (x1 - x0) * (y1 - y0) / 5) << e;
    }
}

// ---------------------------------------------------------------------------
// The .ico file

std::uint32_t le16(const std::vector<std::uint8_t>& d, std::size_t i) {
    return static_cast<std::uint32_t>(d.at(i) | (d.at(i + 1) << 8));
}
std::uint32_t le32(const std::vector<std::uint8_t>& d, std::size_t i) {
    return le16(d, i) | (le16(d, i + 2) << 16);
}

// Every size the game ships: the directory, then at each entry's offset a
// bitmap below 256 px and, for 256 px, the PNG writer's own file of that
// picture, whole.
TEST(Ico, CabeceraYDirectorio) {
    const std::vector<Imagen> imagenes = imagenesIco();
    ASSERT_EQ(imagenes.size(), TamanosIco.size());
    ASSERT_EQ(TamanosIco.back(), 256);
    const std::vector<std::uint8_t> d = codificarIco(imagenes);
    EXPECT_EQ(le16(d, 0), 0u);
    EXPECT_EQ(le16(d, 2), 1u);
    EXPECT_EQ(le16(d, 4), TamanosIco.size());
    std::size_t siguiente = 6 + 16 * TamanosIco.size();
    for (std::size_t i = 0; i < TamanosIco.size(); ++i) {
        const int lado = TamanosIco[i];
        ASSERT_EQ(imagenes[i].ancho, lado);
        const std::size_t e = 6 + 16 * i;
        const std::size_t mascara = static_cast<std::size_t>((lado + 31) / 32 * 4 * lado);
        const std::vector<std::uint8_t> comoPng = lado == 256 ? png(imagenes[i]) : std::vector<std::uint8_t>{};
        const std::size_t bytes =
            lado == 256 ? comoPng.size() : 40 + static_cast<std::size_t>(lado * lado * 4) + mascara;
        EXPECT_EQ(d.at(e), lado == 256 ? 0 : lado) << lado;
        EXPECT_EQ(d.at(e + 1), lado == 256 ? 0 : lado) << lado;
        EXPECT_EQ(d.at(e + 2), 0) << lado;
        EXPECT_EQ(d.at(e + 3), 0) << lado;
        EXPECT_EQ(le16(d, e + 4), 1u) << lado;
        EXPECT_EQ(le16(d, e + 6), 32u) << lado;
        EXPECT_EQ(le32(d, e + 8), bytes) << lado;
        EXPECT_EQ(le32(d, e + 12), siguiente) << lado;
        if (lado == 256) {
            // The PNG signature where the entry points, and the whole file.
            ASSERT_LE(siguiente + bytes, d.size());
            const std::vector<std::uint8_t> firma{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
            EXPECT_TRUE(std::equal(firma.begin(), firma.end(), d.begin() + static_cast<long>(siguiente)));
            EXPECT_TRUE(std::equal(comoPng.begin(), comoPng.end(), d.begin() + static_cast<long>(siguiente)));
            // A fraction of the bitmap it replaces.
            EXPECT_LT(bytes, (40 + static_cast<std::size_t>(lado * lado * 4) + mascara) / 4);
            siguiente += bytes;
            continue;
        }
        // BITMAPINFOHEADER at the entry's offset.
        EXPECT_EQ(le32(d, siguiente), 40u) << lado;
        EXPECT_EQ(le32(d, siguiente + 4), static_cast<std::uint32_t>(lado)) << lado;
        EXPECT_EQ(le32(d, siguiente + 8), static_cast<std::uint32_t>(2 * lado)) << lado;
        EXPECT_EQ(le16(d, siguiente + 12), 1u) << lado;
        EXPECT_EQ(le16(d, siguiente + 14), 32u) << lado;
        EXPECT_EQ(le32(d, siguiente + 16), 0u) << lado;
        EXPECT_EQ(le32(d, siguiente + 20), bytes - 40) << lado;
        siguiente += bytes;
    }
    EXPECT_EQ(d.size(), siguiente);
}

TEST(Ico, PixelesDeAbajoArribaSinPremultiplicarYMascara) {
    // 2x2: top row half-transparent white and nothing, bottom row opaque red
    // and opaque blue.
    Imagen im(2, 2);
    im.at(0, 0) = 0x80808080u;
    im.at(1, 0) = 0;
    im.at(0, 1) = 0xFFFF0000u;
    im.at(1, 1) = 0xFF0000FFu;
    const std::vector<std::uint8_t> d = codificarIco({im});
    const std::size_t px = 6 + 16 + 40;
    const std::vector<std::uint8_t> bgra(d.begin() + static_cast<long>(px), d.begin() + static_cast<long>(px + 16));
    EXPECT_EQ(bgra, (std::vector<std::uint8_t>{0, 0, 255, 255, 255, 0, 0, 255,  // bottom row first
                                               255, 255, 255, 128, 0, 0, 0, 0}));
    // Mask rows of 4 bytes, bottom up: only the top row's second pixel is
    // transparent.
    const std::vector<std::uint8_t> mascara(d.begin() + static_cast<long>(px + 16), d.end());
    EXPECT_EQ(mascara, (std::vector<std::uint8_t>{0, 0, 0, 0, 0x40, 0, 0, 0}));
}

TEST(Ico, RechazaLoQueNoEsUnIcono) {
    EXPECT_THROW(codificarIco({}), std::invalid_argument);
    EXPECT_THROW(codificarIco({Imagen(16, 8)}), std::invalid_argument);
    EXPECT_THROW(codificarIco({Imagen(257, 257)}), std::invalid_argument);
}

// ---------------------------------------------------------------------------

// Writes im as a PAM (RGB_ALPHA, straight alpha) file.
bool escribirPam(const std::string& ruta, const Imagen& im) {
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    if (!f) return false;
    std::fprintf(f, "P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n", im.ancho,
                 im.alto);
    for (const std::uint32_t px : im.px) {
        const std::uint32_t a = px >> 24;
        auto directo = [&](int s) {
            const std::uint32_t c = (px >> s) & 0xFF;
            return static_cast<unsigned char>(a ? std::min<std::uint32_t>(255, (c * 255 + a / 2) / a) : 0);
        };
        const unsigned char rgba[4] = {directo(16), directo(8), directo(0), static_cast<unsigned char>(a)};
        std::fwrite(rgba, 1, 4, f);
    }
    return std::fclose(f) == 0;
}

int escribirTodas(const std::string& carpeta) {
    for (const double e : {1.0, 2.0}) {
        int k = 0;
        for (const Figura& f : figuras()) {
            std::string nombre = f.nombre;
            if (nombre == "ficpic") nombre += std::to_string(++k);
            const std::string ruta = carpeta + "/" + nombre + "@" + std::to_string(static_cast<int>(e)) + ".pam";
            if (!escribirPam(ruta, f.dibujar(e))) {
                std::fprintf(stderr, "cannot write %s\n", ruta.c_str());
                return 1;
            }
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string opcion = "--pam=";
    if (argc == 2 && std::string(argv[1]).rfind(opcion, 0) == 0)
        return escribirTodas(std::string(argv[1]).substr(opcion.size()));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
