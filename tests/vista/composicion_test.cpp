// The board as one picture (vista/composicion.h), with no toolkit: every
// element's own pixels at its place, the panels' outlines on the cloth, the
// boneyard's tiles still there, the keyboard's frames over the rest, at
// scales 1 and 2.
#include "vista/composicion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "testing/mesa.h"
#include "vista/arte/pinturas.h"
#include "vista/disposicion.h"
#include "vista/tablero.h"

namespace {

using namespace quindor;
namespace arte = quindor::vista::arte;
namespace colores = quindor::vista::colores;
using vista::Imagen;

// The computer opened 6-6; the player holds 2-4, 0-0 and 3-3, the computer
// three face-down tiles; the first two draws are taken.
struct Posicion {
    prueba::Mesa m;
    Posicion() {
        m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
        m.juego.iniciar();
        m.ponerExtremos(1, 4);
        m.ponerMano({{2, 4}, {0, 0}, {3, 3}});
        m.ponerManoCom({{1, 5}, {5, 6}, {0, 6}});
        prueba::armar(m.juego).Quedan[0] = false;
        prueba::armar(m.juego).Quedan[1] = false;
    }
    const Estado& e() const { return m.juego.estado(); }
};

// The device pixel under logical point (x, y).
std::uint32_t en(const Imagen& im, double escala, int x, int y) {
    return im.at(vista::aDispositivo(x, escala), vista::aDispositivo(y, escala));
}

Imagen de(Pic p, double escala) {
    if (p == Pic::Dorso) return arte::dorso(escala);
    if (esCara(p)) return arte::cara(valorDe(p), escala);
    return arte::libre(p == Pic::Libre1 ? 1 : 2, escala);
}

// How many pixels of the picture of p, placed at logical (x, y), the board
// does not show as they are.
int distintos(const Imagen& tablero, double escala, int x, int y, Pic p) {
    const Imagen pic = de(p, escala);
    const int x0 = vista::aDispositivo(x, escala), y0 = vista::aDispositivo(y, escala);
    int n = 0;
    for (int j = 0; j < pic.alto; ++j)
        for (int i = 0; i < pic.ancho; ++i)
            if (pic.at(i, j) >> 24 == 255) n += tablero.at(x0 + i, y0 + j) != pic.at(i, j);
    return n;
}

const double Escalas[] = {1.0, 2.0};

}  // namespace

TEST(Composicion, EveryElementShowsItsOwnPictureAtItsPlace) {
    Posicion p;
    for (const double e : Escalas) {
        SCOPED_TRACE(e);
        const Imagen im = vista::componerTablero(p.e(), {}, e);
        ASSERT_EQ(im.ancho, static_cast<int>(vista::AnchoTablero * e));
        ASSERT_EQ(im.alto, static_cast<int>(vista::AltoTablero * e));
        int vistos = 0;
        for (const Slot& s : p.e().linea.Jugada)
            if (s.Visible) {
                EXPECT_EQ(distintos(im, e, s.Left, s.Top, s.Picture), 0) << "slot at " << s.Left << "," << s.Top;
                ++vistos;
            }
        for (const auto* elementos : {&p.e().Image2, &p.e().Image6})
            for (const auto& el : *elementos)
                if (el && el->Visible) {
                    EXPECT_EQ(distintos(im, e, el->Left, el->Top, el->Picture), 0) << el->Left << "," << el->Top;
                    ++vistos;
                }
        for (const auto& el : p.e().Com)
            if (el && el->Visible) {
                EXPECT_EQ(distintos(im, e, el->Left, el->Top, el->Picture), 0) << el->Left << "," << el->Top;
                ++vistos;
            }
        EXPECT_EQ(vistos, 6 + 6 + 3) << "the line's slots, the hand's halves, the computer's tiles";
        for (std::uint32_t px : im.px) ASSERT_EQ(px >> 24, 255u) << "the board is opaque";
    }
}

TEST(Composicion, PanelsAreOutlinesOnTheClothWithTheBoneyardsTiles) {
    Posicion p;
    const std::uint32_t Tapete = colores::Tapete.argb(), Borde = colores::TapeteBorde.argb();
    struct Caso {
        const char* que;
        int x, y;
        std::uint32_t color;
    };
    const vista::Rect pozo = vista::LugarPozo, totales = vista::LugarTotales;
    const Caso casos[] = {
        {"cloth", 400, 200, Tapete},
        {"boneyard's top edge", pozo.x + 50, pozo.y, Borde},
        {"boneyard's left edge", pozo.x, pozo.y + 100, Borde},
        {"boneyard's right edge", pozo.x + pozo.ancho - 1, pozo.y + 100, Borde},
        {"inside the boneyard", pozo.x + 2, pozo.y + 2, Tapete},
        {"right of the boneyard", pozo.x + pozo.ancho, pozo.y + 100, Tapete},
        {"totals' bottom edge", totales.x + 50, totales.y + totales.alto - 1, Borde},
        {"inside the totals", totales.x + 50, totales.y + 30, Tapete},
        {"a tile drawn from the boneyard", vista::lugarQuedan(0).x + 10, vista::lugarQuedan(0).y + 10, Tapete},
        {"the next drawn too", vista::lugarQuedan(1).x + 10, vista::lugarQuedan(1).y + 10, Tapete},
    };
    for (const double e : Escalas) {
        const Imagen im = vista::componerTablero(p.e(), {}, e);
        for (const Caso& c : casos) EXPECT_EQ(en(im, e, c.x, c.y), c.color) << c.que << " at " << e;
        for (int i = 2; i < 14; ++i) {
            const vista::Rect r = vista::lugarQuedan(i);
            EXPECT_EQ(distintos(im, e, r.x, r.y, Pic::Dorso), 0) << "boneyard tile " << i << " at " << e;
        }
    }
}

TEST(Composicion, TheKeyboardsFramesLieOverTheBoard) {
    Posicion p;
    // Round the hand's second tile, as the selection frames it.
    const vista::Marco marco{{leftMano(2), topMano(2), 40, 20}, 2, true};
    for (const double e : Escalas) {
        SCOPED_TRACE(e);
        const Imagen sin = vista::componerTablero(p.e(), {}, e);
        const Imagen con = vista::componerTablero(p.e(), {marco}, e);
        const std::vector<arte::Relleno> anillo = arte::anillo(marco.caja, e, marco.grosor, marco.fuera);
        ASSERT_FALSE(anillo.empty());
        int cambiados = 0;
        for (const arte::Relleno& r : anillo)
            for (int y = r.caja.y; y < r.caja.y + r.caja.alto; ++y)
                for (int x = r.caja.x; x < r.caja.x + r.caja.ancho; ++x) {
                    ASSERT_EQ(con.at(x, y), r.color.argb()) << x << "," << y;
                    cambiados += sin.at(x, y) != con.at(x, y);
                }
        EXPECT_GT(cambiados, 0);
        // Nothing else changes.
        int fuera = 0;
        for (std::size_t i = 0; i < sin.px.size(); ++i) fuera += sin.px[i] != con.px[i];
        EXPECT_EQ(fuera, cambiados);
    }
}

TEST(Composicion, LogicalToDevicePixelsRoundsToNearest) {
    struct Caso {
        int logico;
        double escala;
        int dispositivo;
    };
    for (const Caso& c : {Caso{3, 1, 3}, Caso{3, 2, 6}, Caso{3, 1.5, 5}, Caso{1, 1.25, 1}, Caso{2, 1.25, 3},
                          Caso{0, 2.5, 0}, Caso{-1, 1.5, -1}})
        EXPECT_EQ(vista::aDispositivo(c.logico, c.escala), c.dispositivo) << c.logico << " at " << c.escala;
}
