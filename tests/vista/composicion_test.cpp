// The board composed as one picture for every front-end: each element's
// stock picture at its place, later elements over earlier ones, the panels'
// outlines and the boneyard, and the keyboard's rings, at any scale.
#include <gtest/gtest.h>

#include "testing/mesa.h"
#include "vista/arte/pinturas.h"
#include "vista/composicion.h"
#include "vista/disposicion.h"
#include "vista/tablero.h"

using namespace quindor;
using namespace quindor::vista;

namespace {

// True when pic sits at device (x, y) of im, its transparent pixels aside.
bool contiene(const Imagen& im, const Imagen& pic, int x, int y) {
    for (int j = 0; j < pic.alto; ++j)
        for (int i = 0; i < pic.ancho; ++i)
            if ((pic.at(i, j) >> 24) != 0 && im.at(x + i, y + j) != pic.at(i, j)) return false;
    return true;
}

struct Composicion : ::testing::TestWithParam<double> {
    prueba::Mesa m;
    void SetUp() override {
        m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
        m.juego.iniciar();
    }
};

}  // namespace

TEST_P(Composicion, EveryElementShowsItsPictureAtItsPlace) {
    const double s = GetParam();
    const Estado& e = m.juego.estado();
    const Imagen im = componerTablero(e, {}, s);
    EXPECT_EQ(im.ancho, arte::enDispositivo(AnchoTablero, s));
    EXPECT_EQ(im.alto, arte::enDispositivo(AltoTablero, s));

    const auto pic = [&](Pic p) {
        return p == Pic::Dorso ? arte::dorso(s) : esCara(p) ? arte::cara(valorDe(p), s) : arte::libre(p == Pic::Libre1 ? 1 : 2, s);
    };
    int vistos = 0;
    for (const Slot& sl : e.linea.Jugada)
        if (sl.Visible) {
            EXPECT_TRUE(contiene(im, pic(sl.Picture), aDispositivo(sl.Left, s), aDispositivo(sl.Top, s)));
            ++vistos;
        }
    for (const auto& el : e.Image2)
        if (el && el->Visible) {
            EXPECT_TRUE(contiene(im, pic(el->Picture), aDispositivo(el->Left, s), aDispositivo(el->Top, s)));
            ++vistos;
        }
    for (const auto& el : e.Com) {
        if (el && el->Visible) {
            EXPECT_TRUE(contiene(im, arte::dorso(s), aDispositivo(el->Left, s), aDispositivo(el->Top, s)));
        }
    }
    EXPECT_GE(vistos, 6 + 12);  // the opening 6-6, its two free pairs, six tiles in hand

    // The boneyard's fourteen face-down tiles, and the cloth between them.
    for (int i = 0; i < 14; ++i) {
        const Rect r = lugarQuedan(i);
        EXPECT_TRUE(contiene(im, arte::dorso(s), aDispositivo(r.x, s), aDispositivo(r.y, s))) << i;
    }
    EXPECT_EQ(im.at(aDispositivo(300, s), aDispositivo(5, s)), colores::Tapete.pixel());
    // The panels' outline: one logical pixel at their edge.
    EXPECT_EQ(im.at(aDispositivo(LugarPozo.x, s), aDispositivo(LugarPozo.y + 50, s)), colores::TapeteBorde.pixel());
    const int y = aDispositivo(LugarPozo.y + 50, s);
    EXPECT_EQ(im.at(aDispositivo(LugarPozo.x + 1, s) - 1, y), colores::TapeteBorde.pixel());
    EXPECT_EQ(im.at(aDispositivo(LugarPozo.x + 1, s), y), colores::Tapete.pixel());
}

TEST_P(Composicion, DrawnBoneyardTilesLeaveTheCloth) {
    const double s = GetParam();
    m.juego.Command1_Click();  // the player draws: Quedan(0) goes
    const Imagen im = componerTablero(m.juego.estado(), {}, s);
    const Rect r = lugarQuedan(0);
    EXPECT_EQ(im.at(aDispositivo(r.x + 20, s), aDispositivo(r.y + 10, s)), colores::Tapete.pixel());
}

TEST_P(Composicion, RingsAreDrawnOverTheBoard) {
    const double s = GetParam();
    const Marco marco{{8, 248, 40, 20}, 2, true};
    const Imagen sin = componerTablero(m.juego.estado(), {}, s);
    const Imagen con = componerTablero(m.juego.estado(), {marco}, s);
    EXPECT_NE(sin, con);
    for (const arte::Relleno& r : arte::anillo(marco.lugar, s, marco.grosor, marco.fuera))
        EXPECT_EQ(con.at(r.caja.x, r.caja.y), r.color.pixel());
}

INSTANTIATE_TEST_SUITE_P(Escalas, Composicion, ::testing::Values(1.0, 1.5, 2.0));

TEST(ADispositivo, LogicalToDevicePixelsRoundsToNearest) {
    struct Caso {
        int logico;
        double escala;
        int dispositivo;
    };
    for (const Caso& c : {Caso{3, 1, 3}, Caso{3, 2, 6}, Caso{3, 1.5, 5}, Caso{1, 1.25, 1}, Caso{2, 1.25, 3},
                          Caso{0, 2.5, 0}, Caso{-1, 1.5, -1}})
        EXPECT_EQ(aDispositivo(c.logico, c.escala), c.dispositivo) << c.logico << " at " << c.escala;
}
