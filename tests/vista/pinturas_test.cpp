// The board's pictures as pixels, with no toolkit: sizes at each scale, the
// exact pixels that show a misplaced pip, a wrong edge or dash, and that no
// scale leaves a blurred or half-transparent pixel.
#include "vista/arte/pinturas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>

namespace {

namespace arte = quindor::vista::arte;
namespace colores = quindor::vista::colores;
using quindor::vista::Imagen;

const std::uint32_t Gris = colores::Gris.pixel();
const std::uint32_t Luz = colores::GrisClaro.pixel();
const std::uint32_t Negro = colores::Negro.pixel();
const std::uint32_t Blanco = colores::Blanco.pixel();
const std::uint32_t Verde = colores::Libre.pixel();

const double Escalas[] = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

// The device pixel under logical point (x, y).
std::uint32_t en(const Imagen& im, double escala, double x, double y) {
    return im.at(static_cast<int>(std::floor(x * escala)), static_cast<int>(std::floor(y * escala)));
}

// Every distinct pixel value in im.
std::set<std::uint32_t> colores_de(const Imagen& im) { return {im.px.begin(), im.px.end()}; }

// Top-left corners of the seven pip places, reading order, logical pixels.
const int Lugares[7][2] = {{3, 3}, {8, 3}, {13, 3}, {8, 8}, {3, 13}, {8, 13}, {13, 13}};

}  // namespace

TEST(Pinturas, SizesAtEachScale) {
    struct Caso {
        double escala;
        int cara, dorsoAncho;
    };
    for (const Caso& c : {Caso{1, 20, 40}, Caso{1.1, 22, 44}, Caso{1.25, 25, 50}, Caso{1.5, 30, 60},
                          Caso{1.75, 35, 70}, Caso{2, 40, 80}, Caso{2.5, 50, 100}, Caso{3, 60, 120}}) {
        const Imagen cara = arte::cara(3, c.escala);
        const Imagen dorso = arte::dorso(c.escala);
        const Imagen libre = arte::libre(1, c.escala);
        EXPECT_EQ(cara.ancho, c.cara) << c.escala;
        EXPECT_EQ(cara.alto, c.cara) << c.escala;
        EXPECT_EQ(dorso.ancho, c.dorsoAncho) << c.escala;
        EXPECT_EQ(dorso.alto, c.cara) << c.escala;
        EXPECT_EQ(libre.ancho, c.cara) << c.escala;
        EXPECT_EQ(libre.alto, c.cara) << c.escala;
        EXPECT_EQ(cara.px.size(), static_cast<std::size_t>(c.cara * c.cara)) << c.escala;
    }
    EXPECT_THROW(arte::cara(7, 1), std::out_of_range);
    EXPECT_THROW(arte::cara(-1, 1), std::out_of_range);
    EXPECT_THROW(arte::libre(0, 1), std::out_of_range);
    EXPECT_THROW(arte::libre(3, 1), std::out_of_range);
}

TEST(Pinturas, PipsOfEachValueSitInTheirPlaces) {
    // Places lit per value, over the seven places in reading order.
    const char* tabla[7] = {"0000000", "0001000", "0010100", "0011100",
                            "1010101", "1011101", "1110111"};
    for (double s : Escalas)
        for (int v = 0; v <= 6; ++v) {
            const Imagen im = arte::cara(v, s);
            for (int l = 0; l < 7; ++l) {
                // The device pixel holding the pip's centre.
                const int cx = static_cast<int>(std::floor((Lugares[l][0] + 2) * s - 0.5));
                const int cy = static_cast<int>(std::floor((Lugares[l][1] + 2) * s - 0.5));
                EXPECT_EQ(im.at(cx, cy), tabla[v][l] == '1' ? Blanco : Gris)
                    << "value " << v << " place " << l << " scale " << s;
            }
        }
}

TEST(Pinturas, PipsAreRoundAndTheSameSizeEverywhere) {
    // Scale 1: a 4x4 pip with its four corners left grey.
    const Imagen uno = arte::cara(1, 1);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool esquina = (x == 0 || x == 3) && (y == 0 || y == 3);
            EXPECT_EQ(uno.at(8 + x, 8 + y), esquina ? Gris : Blanco) << x << "," << y;
        }
    // Nothing of the pip spills past its 4x4 box.
    for (int k = 7; k <= 12; ++k) {
        EXPECT_EQ(uno.at(7, k), Gris) << k;
        EXPECT_EQ(uno.at(12, k), Gris) << k;
        EXPECT_EQ(uno.at(k, 7), Gris) << k;
        EXPECT_EQ(uno.at(k, 12), Gris) << k;
    }

    // Scale 2: a round 8x8 (two pixels cut at each corner), not the 4x4
    // pattern doubled.
    const Imagen dos = arte::cara(1, 2);
    struct Caso {
        int x, y;
        bool blanco;
    };
    for (const Caso& c : {Caso{0, 0, false}, Caso{1, 0, false}, Caso{0, 1, false}, Caso{1, 1, true},
                          Caso{2, 0, true}, Caso{0, 2, true}, Caso{3, 3, true}, Caso{7, 7, false},
                          Caso{6, 7, false}, Caso{6, 6, true}, Caso{7, 2, true}, Caso{8, 4, false},
                          Caso{4, 8, false}, Caso{-1, 4, false}})
        EXPECT_EQ(dos.at(16 + c.x, 16 + c.y) == Blanco, c.blanco) << c.x << "," << c.y;

    // At every scale all pips of a six hold the same number of white pixels,
    // whether their centres land on a pixel or between two.
    for (double s : Escalas) {
        const Imagen im = arte::cara(6, s);
        const int lado = static_cast<int>(std::ceil(5 * s));
        std::set<int> cuentas;
        for (int l : {0, 1, 2, 4, 5, 6}) {
            const int x0 = static_cast<int>(std::floor((Lugares[l][0] - 0.5) * s));
            const int y0 = static_cast<int>(std::floor((Lugares[l][1] - 0.5) * s));
            int n = 0;
            for (int y = y0; y < y0 + lado; ++y)
                for (int x = x0; x < x0 + lado; ++x) n += im.at(x, y) == Blanco;
            cuentas.insert(n);
        }
        EXPECT_EQ(cuentas.size(), 1u) << s;
    }
}

TEST(Pinturas, BevelsOfFaceAndBack) {
    struct Caso {
        const char* que;
        double x, y;
        std::uint32_t cara, dorso;
    };
    // Points in each 2 px band and just inside it; the back's right edge
    // is checked separately.
    const Caso casos[] = {
        {"top", 10, 0.5, Luz, Luz},        {"top inner", 10, 1.5, Luz, Luz},
        {"left", 0.5, 10, Luz, Luz},       {"left inner", 1.5, 10, Luz, Luz},
        {"bottom", 10, 19.5, Negro, Gris}, {"bottom inner", 10, 18.5, Negro, Gris},
        {"inside", 10, 2.5, Gris, Negro},  {"inside low", 2.5, 17.5, Gris, Negro},
        // The mixed corners split on the diagonal: the light run stops one
        // pixel short of the far corner.
        {"top-right corner", 19.5, 0.5, Negro, Negro},
        {"bottom-left corner", 0.5, 19.5, Negro, Gris},
    };
    for (double s : Escalas) {
        const Imagen c = arte::cara(0, s);
        const Imagen d = arte::dorso(s);
        for (const Caso& k : casos) {
            EXPECT_EQ(en(c, s, k.x, k.y), k.cara) << "face " << k.que << " scale " << s;
            if (k.x < 19) {
                EXPECT_EQ(en(d, s, k.x, k.y), k.dorso) << "back " << k.que << " scale " << s;
            }
        }
        EXPECT_EQ(en(c, s, 19.5, 10), Negro) << s;
        EXPECT_EQ(en(c, s, 18.5, 10), Negro) << s;
        EXPECT_EQ(en(d, s, 39.5, 10), Gris) << s;
        EXPECT_EQ(en(d, s, 38.5, 10), Gris) << s;
        EXPECT_EQ(en(d, s, 39.5, 0.5), Gris) << s;
        EXPECT_EQ(en(d, s, 20, 10), Negro) << s;
    }
    // At scale 1 the corner pixels exactly.
    const Imagen c = arte::cara(0, 1);
    EXPECT_EQ(c.at(18, 0), Luz);
    EXPECT_EQ(c.at(19, 0), Negro);
    EXPECT_EQ(c.at(17, 1), Luz);
    EXPECT_EQ(c.at(18, 1), Negro);
}

TEST(Pinturas, FreeHalvesHaveDashedOuterSidesOnly) {
    struct Caso {
        int mitad, x, y;
        bool linea;
    };
    const Caso casos[] = {
        // Left half: dashes of 3 from the top-left corner along top, left
        // and bottom; the right side is open.
        {1, 0, 0, true},    {1, 2, 0, true},    {1, 3, 0, false},  {1, 5, 0, false},
        {1, 6, 0, true},    {1, 0, 4, false},   {1, 0, 7, true},   {1, 4, 19, false},
        {1, 8, 19, true},   {1, 18, 0, true},   {1, 19, 0, true},  {1, 19, 10, false},
        {1, 19, 12, false}, {1, 10, 10, false}, {1, 1, 1, false},
        // Right half: the mirror image.
        {2, 19, 0, true},   {2, 16, 0, false},  {2, 13, 0, true},  {2, 19, 4, false},
        {2, 19, 7, true},   {2, 15, 19, false}, {2, 11, 19, true}, {2, 0, 10, false},
        {2, 0, 12, false},  {2, 0, 0, true},    {2, 18, 1, false},
    };
    for (double s : Escalas) {
        const Imagen mitades[2] = {arte::libre(1, s), arte::libre(2, s)};
        for (const Caso& c : casos)
            EXPECT_EQ(en(mitades[c.mitad - 1], s, c.x + 0.5, c.y + 0.5), c.linea ? Negro : Verde)
                << "half " << c.mitad << " at " << c.x << "," << c.y << " scale " << s;
    }
    // The two halves mirror each other pixel for pixel at whole scales.
    for (double s : {1.0, 2.0, 3.0}) {
        const Imagen a = arte::libre(1, s);
        const Imagen b = arte::libre(2, s);
        for (int y = 0; y < a.alto; ++y)
            for (int x = 0; x < a.ancho; ++x)
                ASSERT_EQ(a.at(x, y), b.at(a.ancho - 1 - x, y)) << x << "," << y << " scale " << s;
    }
}

TEST(Pinturas, EveryPixelIsOneOpaqueColourOfThePicture) {
    // No antialiasing at any scale: every pixel is opaque and one of the
    // picture's own colours, never a blend and never left transparent.
    struct Caso {
        std::string que;
        Imagen (*f)(double);
        std::set<std::uint32_t> permitidos;
    };
    const Caso casos[] = {
        {"face 5", [](double s) { return arte::cara(5, s); }, {Gris, Luz, Negro, Blanco}},
        {"face 6", [](double s) { return arte::cara(6, s); }, {Gris, Luz, Negro, Blanco}},
        {"back", [](double s) { return arte::dorso(s); }, {Gris, Luz, Negro}},
        {"left free", [](double s) { return arte::libre(1, s); }, {Verde, Negro}},
        {"right free", [](double s) { return arte::libre(2, s); }, {Verde, Negro}},
    };
    for (const Caso& c : casos)
        for (double s : {1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 3.0}) {
            const Imagen im = c.f(s);
            for (std::uint32_t v : colores_de(im))
                EXPECT_TRUE(c.permitidos.count(v)) << c.que << " scale " << s << " has " << std::hex << v;
        }
}

TEST(Pinturas, FaceKeepsItsPixelsWhenDrawnAtAnOffset) {
    // Drawn into a bigger picture at a whole-device-pixel offset: the same
    // pixels, shifted.
    for (double s : {1.0, 1.5, 2.0}) {
        const Imagen solo = arte::cara(5, s);
        Imagen grande(static_cast<int>(40 * s), static_cast<int>(40 * s));
        arte::caraEn(grande, {s, 0, 0, s, 0, 0}, arte::RectPixeles{20, 20, 20, 20}, 5, 2, 5, 4, arte::Bordes::Cercanos);
        const int d = static_cast<int>(20 * s);
        for (int y = 0; y < solo.alto; ++y)
            for (int x = 0; x < solo.ancho; ++x)
                ASSERT_EQ(grande.at(d + x, d + y), solo.at(x, y)) << x << "," << y << " scale " << s;
        EXPECT_EQ(grande.at(d - 1, d - 1), 0u) << s;
    }
}

TEST(Pinturas, SelectionRingsInWholeDevicePixels) {
    struct Caso {
        double escala;
        int blanco;
        bool fuera;
        // Expected device box of the white band and of the black one.
        arte::RectPixeles blancoCaja, negroCaja;
        int tb, tn;
    };
    // Logical box (10, 10, 40, 20).
    const Caso casos[] = {
        {1, 2, true, {8, 8, 44, 24}, {7, 7, 46, 26}, 2, 1},
        {2, 2, true, {16, 16, 88, 48}, {14, 14, 92, 52}, 4, 2},
        {1, 3, false, {10, 10, 40, 20}, {13, 13, 34, 14}, 3, 1},
        {1, 1, false, {10, 10, 40, 20}, {11, 11, 38, 18}, 1, 1},
        {2, 1, false, {20, 20, 80, 40}, {22, 22, 76, 36}, 2, 2},
        // 1.25: the box edges round to 13 and 63 / 38, band widths to 3 and 1.
        {1.25, 2, true, {10, 10, 56, 31}, {9, 9, 58, 33}, 3, 1},
        {1.5, 3, false, {15, 15, 60, 30}, {20, 20, 50, 20}, 5, 2},
    };
    for (const Caso& c : casos) {
        const auto v = arte::anillo(arte::RectPixeles{10, 10, 40, 20}, c.escala, c.blanco, c.fuera);
        const std::string que = "scale " + std::to_string(c.escala) + " white " + std::to_string(c.blanco);
        ASSERT_EQ(v.size(), 8u) << que;
        // Paint and read back the four sides of each band.
        const int W = static_cast<int>(std::ceil(80 * c.escala));
        Imagen im(W, W);
        arte::rellenar(im, v);
        for (auto [b, t, color] : {std::tuple{c.blancoCaja, c.tb, Blanco}, std::tuple{c.negroCaja, c.tn, Negro}}) {
            const int x1 = b.x + b.ancho - 1;
            const int y1 = b.y + b.alto - 1;
            const int mx = b.x + b.ancho / 2;
            const int my = b.y + b.alto / 2;
            for (int k = 0; k < t; ++k) {
                EXPECT_EQ(im.at(mx, b.y + k), color) << que << " top " << k;
                EXPECT_EQ(im.at(mx, y1 - k), color) << que << " bottom " << k;
                EXPECT_EQ(im.at(b.x + k, my), color) << que << " left " << k;
                EXPECT_EQ(im.at(x1 - k, my), color) << que << " right " << k;
                EXPECT_EQ(im.at(b.x + k, b.y + k), color) << que << " corner " << k;
            }
            // The band is exactly t wide: the next pixel in is not this colour.
            EXPECT_NE(im.at(mx, b.y + t), color) << que;
            EXPECT_NE(im.at(x1 - t, my), color) << que;
        }
        // Outside everything and in the middle, untouched.
        const arte::RectPixeles& borde = c.fuera ? c.negroCaja : c.blancoCaja;
        EXPECT_EQ(im.at(borde.x - 1, borde.y - 1), 0u) << que;
        EXPECT_EQ(im.at(borde.x + borde.ancho, borde.y + borde.alto), 0u) << que;
        EXPECT_EQ(im.at(borde.x + borde.ancho / 2, borde.y + borde.alto / 2), 0u) << que;
        // The rectangles do not overlap: their areas add up to the pixels painted.
        long area = 0;
        for (const auto& r : v) area += static_cast<long>(r.caja.ancho) * r.caja.alto;
        long pintados = 0;
        for (std::uint32_t p : im.px) pintados += p != 0;
        EXPECT_EQ(area, pintados) << que;
    }
    // Clipped at the picture's edge rather than written outside it.
    Imagen chica(10, 10);
    arte::rellenar(chica, arte::anillo(arte::RectPixeles{0, 0, 20, 20}, 1, 2, true));
    EXPECT_EQ(chica.at(0, 0), 0u);
    EXPECT_EQ(chica.px.size(), 100u);
}
