/*
 * Drives the computer's turn and the boneyard through a Mesa, whose script fixes every tile dealt
 * and drawn. It then checks the line's pictures and tags, the hands, the counters and the notices
 * on the in-memory screen. TurnoCom tests start from the Abierta fixture and use its table m and
 * game j, while the rest build their own Mesa and call iniciar before changing any position. A
 * soak test plays a thousand hands, checking invariantes after each action.
 */
#include <gtest/gtest.h>

#include "engine/invariantes.h"
#include "testing/abierta.h"
#include "tools/autojugador.h"

using namespace quindor;
using prueba::Mesa;
using prueba::Par;

using TurnoCom = prueba::Abierta;

TEST_F(TurnoCom, LayingTable) {
    struct Caso {
        int L, R;
        Par ficha;
        Lado lado;
        int adentro, afuera;
    };
    // In each case 0-0 fits none of the ends, so the scripted tile is the only one laid. The
    // matching value goes into the inner slot and the other into the outer slot, which becomes the
    // new end tagged Ultimo, while the old end and the inner slot lose their tags.
    const Caso casos[] = {
        {2, 6, {2, 5}, Lado::Izquierdo, 2, 5},  // L = A
        {5, 3, {3, 5}, Lado::Izquierdo, 5, 3},  // L = B, though it also fits the right
        {6, 3, {1, 3}, Lado::Derecho, 3, 1},    // R = B
        {6, 3, {3, 5}, Lado::Derecho, 3, 5},    // R = A
        {4, 2, {4, 4}, Lado::Izquierdo, 4, 4},  // a double
    };
    for (const auto& c : casos) {
        Mesa m;
        m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
        m.juego.iniciar();
        m.ponerExtremos(c.L, c.R);
        m.ponerManoCom({c.ficha, {0, 0}});
        const auto par = *buscarLibres(m.juego.estado().linea, c.lado);
        const int viejo = buscarExtremo(m.juego.estado().linea, c.lado)->slot;
        prueba::turnoCom(m.juego);
        const auto& s = m.juego.estado().linea.Jugada;
        EXPECT_EQ(s[par.interior].Picture, cara(c.adentro)) << c.L << c.R;
        EXPECT_EQ(s[par.exterior].Picture, cara(c.afuera)) << c.L << c.R;
        EXPECT_EQ(s[par.exterior].Tag, "Ultimo" + std::to_string(c.afuera));
        EXPECT_EQ(s[par.interior].Tag, "");
        EXPECT_EQ(s[viejo].Tag, "");
        EXPECT_EQ(cuantas(m.juego.estado().Mano_Com), 1);
        // The wait cursor must be off once the turn is over.
        EXPECT_FALSE(m.pantalla.espera);
    }
}

TEST_F(TurnoCom, ScrollsTheNewTileIntoView) {
    struct Caso {
        int pasos;     // scroll steps before the move: + presses "<-", - presses "->"
        Lado lado;
        int leftDespues;  // the old end slot's Left after the move
    };
    const Caso casos[] = {
        {10, Lado::Izquierdo, 79},   // at 37: pressed, and once more
        {9, Lado::Izquierdo, 58},    // at 58: nothing pressed
        {-10, Lado::Derecho, 435},   // at 477: pressed, and once more
        {-9, Lado::Derecho, 456},    // at 456: nothing pressed
    };
    for (const auto& c : casos) {
        Mesa m;
        m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
        m.juego.iniciar();
        if (c.lado == Lado::Izquierdo) {
            m.ponerExtremos(2, 5);
        } else {
            m.ponerExtremos(5, 2);
        }
        // 2-3 fits only the 2 placed on the side under test, and 0-0 fits nothing, so the tile
        // lands on that side.
        m.ponerManoCom({{2, 3}, {0, 0}});
        for (int i = 0; i < std::abs(c.pasos); ++i) m.juego.Command3_Click(c.pasos > 0 ? 1 : 0);
        const int viejo = buscarExtremo(m.juego.estado().linea, c.lado)->slot;
        prueba::turnoCom(m.juego);
        EXPECT_EQ(m.juego.estado().linea.Jugada[viejo].Left, c.leftDespues) << c.pasos;
    }
}

TEST_F(TurnoCom, DrawsWithANoticeUntilATileFits) {
    m.ponerExtremos(1, 2);
    m.ponerManoCom({{4, 4}});
    m.pedira({5, 5});
    m.pedira({4, 5});
    m.pedira({1, 2});
    // 4-4 fits neither end, nor do the drawn 5-5 and 4-5, so three notices come before 1-2 is
    // laid, and the hand ends with three tiles.
    prueba::turnoCom(j);
    EXPECT_EQ(m.pantalla.avisos, std::vector<std::string>(3, "Pido una ficha"));
    EXPECT_EQ(j.estado().Pedidas, 3);
    EXPECT_FALSE(j.estado().Quedan[2]);
    EXPECT_TRUE(j.estado().Quedan[3]);
    EXPECT_EQ(cuantas(j.estado().Mano_Com), 3);
    EXPECT_EQ(j.estado().linea.Jugada[2].Tag, "Ultimo2");  // 1-2 laid at the left end
    EXPECT_EQ(j.estado().Pasaron, 0);
}

TEST_F(TurnoCom, ALayRemovesTheLastBackAndCountsTheTile) {
    m.ponerExtremos(0, 5);
    m.ponerManoCom({{0, 1}, {2, 3}, {4, 4}});  // only 0-1 fits
    // Zeroing the tally first makes the counts below come from this lay alone: 0-1 adds one to
    // value 0 and one to value 1.
    prueba::armar(j).Jugados.fill(0);
    prueba::turnoCom(j);
    ASSERT_EQ(j.estado().linea.UltJugada, 7) << "the computer laid a tile";
    // The two tiles left shift down to slots 1 and 2, and the back at Com[2], the last of three,
    // is the one removed.
    EXPECT_EQ(j.estado().Mano_Com[1].A, 2);
    EXPECT_EQ(j.estado().Mano_Com[2].A, 4);
    EXPECT_EQ(j.estado().Mano_Com[3].A, Vacio);
    EXPECT_TRUE(j.estado().Com[1].has_value());
    EXPECT_FALSE(j.estado().Com[2].has_value());
    EXPECT_EQ(j.estado().Jugados[0], 1);
    EXPECT_EQ(j.estado().Jugados[1], 1);
}

TEST(Boneyard, TwelveDrawsAcrossBothSidesThenPass) {
    Mesa m;
    // The computer opens with 6-6 and holds no other 6.
    m.guion(prueba::JugadorSinDobles, {{6, 6}, {0, 3}, {1, 4}, {2, 5}, {0, 5}, {2, 3}, {3, 4}});
    m.juego.iniciar();
    m.almacen.valores["Idioma"] = "1";
    Juego& j = m.juego;
    // Each of the player's seven draws happens while botonPide holds. Idioma was set to "1"
    // beforehand, so the notices that follow are in English.
    for (const Par& f : std::vector<Par>{{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {0, 0}}) {
        EXPECT_TRUE(j.botonPide());
        m.pedira(f);
        j.Command1_Click();
    }
    EXPECT_EQ(j.estado().Pedidas, 7);
    EXPECT_EQ(j.estado().Image2[21]->Left, 8);  // slot 11: second row, first column
    EXPECT_EQ(j.estado().Image2[22]->Left, 28);
    EXPECT_EQ(j.estado().Image2[22]->Top, 270);

    // Nothing fits the 6-6 ends: the computer draws the last five, then its
    // draw is refused and it passes.
    for (const Par& f : std::vector<Par>{{1, 1}, {1, 2}, {2, 2}, {3, 3}, {4, 4}}) m.pedira(f);
    prueba::turnoCom(j);
    std::vector<std::string> avisos(5, "I take a piece");
    avisos.push_back("I Pass");
    EXPECT_EQ(m.pantalla.avisos, avisos);
    // Seven player draws and five computer draws make twelve. The computer kept six tiles after
    // opening with 6-6, and five draws bring it to eleven.
    EXPECT_EQ(j.estado().Pedidas, 12);
    EXPECT_EQ(j.estado().Boton, "Pass");
    EXPECT_EQ(cuantas(j.estado().Mano_Com), 11);  // the refused draw added nothing
    EXPECT_EQ(j.estado().Com[10]->Left, 8);       // slot 11: second row, first column
    EXPECT_EQ(j.estado().Com[10]->Top, 47);
    EXPECT_FALSE(j.estado().Com[11].has_value());
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(j.estado().Quedan[i]) << i;
    EXPECT_TRUE(j.estado().Quedan[12] && j.estado().Quedan[13]);
    EXPECT_EQ(j.estado().Pasaron, -1);
    EXPECT_TRUE(invariantes(j).empty());
}

TEST(Boneyard, LanguageSwitchKeepsTheButtonsMode) {
    Mesa m;
    m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
    m.juego.iniciar();
    Juego& j = m.juego;
    struct Caso { const char* antes; bool aIngles; const char* despues; };
    // The caption always becomes the target language's caption for the same mode, drawing or
    // passing, whichever language it started in.
    for (auto c : {Caso{"Pedir ficha", true, "Take a piece"}, Caso{"Paso", true, "Pass"},
                   Caso{"Take a piece", false, "Pedir ficha"}, Caso{"Pass", false, "Paso"},
                   // The caption already in the target language: the store was
                   // switched by another copy of the game or by hand.
                   Caso{"Pedir ficha", false, "Pedir ficha"}, Caso{"Paso", false, "Paso"},
                   Caso{"Take a piece", true, "Take a piece"}, Caso{"Pass", true, "Pass"}}) {
        prueba::armar(j).Boton = c.antes;
        j.traducirBoton(c.aIngles);
        EXPECT_EQ(j.estado().Boton, c.despues) << c.antes << (c.aIngles ? " -> en" : " -> es");
    }
}

TEST(Soak, ThousandHandsKeepEveryTileInOnePlace) {
    Mesa m;
    // The seed fixes the choices jugarTurno makes, and styles alternate between Medio and AlAzar.
    // Difficulty "3" is stored before iniciar reads the settings.
    AzarSemilla azar(7);
    m.almacen.valores["Dificultad"] = "3";
    m.juego.iniciar();
    int acciones = 0;
    // pantalla.hojas counts score sheets shown, so the loop runs until the thousandth sheet. The
    // 100000-action cap stops a run whose hands never end.
    while (m.pantalla.hojas < 1000) {
        jugarTurno(m.juego, acciones % 2 ? Estilo::AlAzar : Estilo::Medio, azar);
        ++acciones;
        const auto fallas = invariantes(m.juego);
        ASSERT_TRUE(fallas.empty()) << "after action " << acciones << ": " << fallas.front();
        ASSERT_LT(acciones, 100000);
    }
}
