/*
 * Drives a Juego through whole turns via the prueba::Mesa harness and the Abierta fixture, which
 * supplies m, j and slotsDe for the inner or outer half of a side's free pair. The tests cover who
 * opens a hand, drag feedback and drops, the timed hand-off to the computer through Timer1, and
 * passes and blocked hands. Others check that a new game or a damaged line stops the computer from
 * moving out of turn. invariantes runs after several steps and returns the broken rules, which
 * stay empty when all hold.
 */
#include <gtest/gtest.h>

#include "engine/invariantes.h"
#include "testing/abierta.h"
#include "tools/autojugador.h"

using namespace quindor;
using prueba::Mesa;
using prueba::Par;

using Abierta = prueba::Abierta;

// The highest double opens, 5-5 over 4-4, and with no doubles the highest tile, 4-6, does, laid
// with 4 on slot 0 and 6 on slot 1; its holder keeps six tiles.
TEST(Apertura, WhoHoldsTheOpeningTile) {
    struct Caso {
        const char* nombre;
        std::vector<Par> jugador, com;
        int izquierda, derecha;  // faces on slots 0 and 1
        int manoJugador, manoCom;  // tiles left right after the opening
    };
    const std::vector<Par> sinDobles{{0, 1}, {0, 2}, {1, 3}, {2, 4}, {3, 5}, {0, 4}, {1, 5}};
    const std::vector<Caso> casos{
        {"computer's 6-6", sinDobles, prueba::ComConSeisDoble, 6, 6, 7, 6},
        {"highest tile 6-4 in slot 7", sinDobles, {{0, 3}, {1, 4}, {2, 5}, {3, 6}, {0, 5}, {1, 6}, {4, 6}}, 4, 6, 7, 6},
        {"player's 5-5 beats 4-4", {{5, 5}, {0, 2}, {1, 3}, {2, 4}, {3, 5}, {0, 4}, {1, 5}},
         {{4, 4}, {0, 3}, {1, 4}, {2, 5}, {3, 6}, {0, 5}, {1, 6}}, 5, 5, 6, 7},
    };
    for (const auto& c : casos) {
        Mesa m;
        m.guion(c.jugador, c.com);
        SCOPED_TRACE(c.nombre);
        Repartir(prueba::armar(m.juego).Fichas, prueba::armar(m.juego).Mano, prueba::armar(m.juego).Mano_Com, m.azar);
        // The opening alone: when the player opens, the computer's reply
        // follows at once in a game and would move an end.
        const Quien abrio = prueba::Armado::primera(m.juego);
        EXPECT_EQ(m.juego.estado().linea.Jugada[0].Picture, cara(c.izquierda));
        EXPECT_EQ(m.juego.estado().linea.Jugada[1].Picture, cara(c.derecha));
        EXPECT_EQ(m.juego.estado().linea.Jugada[0].Tag, "Ultimo" + std::to_string(c.izquierda));
        EXPECT_EQ(m.juego.estado().linea.Jugada[1].Tag, "Ultimo" + std::to_string(c.derecha));
        EXPECT_EQ(cuantas(m.juego.estado().Mano), c.manoJugador);
        EXPECT_EQ(cuantas(m.juego.estado().Mano_Com), c.manoCom);
        // The opener is read from whose hand shrank to six.
        EXPECT_EQ(abrio, c.manoJugador == 6 ? Quien::Jugador : Quien::Com);
    }
}

TEST(Apertura, StartOfHandCountsTheOpeningTileAndLaysOutBothHands) {
    Mesa m;
    m.guion({{0, 1}, {0, 2}, {1, 3}, {2, 4}, {3, 5}, {0, 4}, {1, 5}},
            {{0, 3}, {1, 4}, {2, 5}, {3, 6}, {0, 5}, {1, 6}, {4, 6}});
    m.juego.iniciar();
    const auto& j = m.juego;
    // The opening 4-6 counts once under 4 and once under 6, and no other value is counted.
    EXPECT_EQ(j.estado().Jugados[4], 1);
    EXPECT_EQ(j.estado().Jugados[6], 1);
    EXPECT_EQ(j.estado().Jugados[0] + j.estado().Jugados[1] + j.estado().Jugados[2] + j.estado().Jugados[3] + j.estado().Jugados[5], 0);
    EXPECT_EQ(j.estado().linea.Jugada[2].Picture, Pic::Libre1);
    EXPECT_EQ(j.estado().linea.Jugada[5].Picture, Pic::Libre2);
    // Image2 holds two pictures per hand slot, slot k at 2k-1 and 2k, so seven tiles end at index
    // 14, with slot 7 starting at Left 308.
    ASSERT_TRUE(j.estado().Image2[13].has_value());
    EXPECT_EQ(j.estado().Image2[13]->Left, 308);
    EXPECT_EQ(j.estado().Image2[14]->Left, 328);
    EXPECT_EQ(j.estado().Image2[14]->Top, 239);
    EXPECT_FALSE(j.estado().Image2[15].has_value());
    // The computer opened, so its six remaining tiles end at Com[5].
    ASSERT_TRUE(j.estado().Com[5].has_value());
    EXPECT_EQ(j.estado().Com[5]->Left, 258);
    EXPECT_EQ(j.estado().Com[5]->Top, 16);
    EXPECT_FALSE(j.estado().Com[6].has_value());
    EXPECT_TRUE(m.pantalla.avisos.empty());
    EXPECT_TRUE(invariantes(j).empty());
}

TEST(Apertura, PlayersOpeningTileLetsTheComputerMoveAtOnce) {
    Mesa m;
    m.guion({{6, 6}, {0, 3}, {1, 4}, {2, 5}, {0, 5}, {1, 3}, {2, 4}},
            {{0, 1}, {0, 2}, {3, 6}, {4, 5}, {0, 4}, {1, 5}, {1, 6}});
    m.juego.iniciar();
    // The player's 6-6 opens, so the player is left with six tiles before the computer replies.
    EXPECT_EQ(cuantas(m.juego.estado().Mano), 6);
    EXPECT_GE(m.juego.estado().Jugados[6], 1);
    // The computer holds 1-6 and 3-6: it has laid one of them.
    EXPECT_EQ(m.juego.estado().linea.UltJugada, 7);
    EXPECT_EQ(cuantas(m.juego.estado().Mano_Com), 6);
    EXPECT_TRUE(invariantes(m.juego).empty());
}

// With ends 1 and 4, 2-4 fits only the right end and 0-0 fits nothing. retro accepts either half
// of the right free pair and rejects the other end, a laid slot and the unplayable tile.
TEST_F(Abierta, DragFeedbackAndDrop) {
    m.ponerExtremos(1, 4);
    m.ponerMano({{2, 4}, {0, 0}});
    const int derIn = slotsDe(Lado::Derecho, false), derOut = slotsDe(Lado::Derecho, true);
    const int izqIn = slotsDe(Lado::Izquierdo, false);
    EXPECT_EQ(j.retro(1, derIn), Retro::Aceptar);
    EXPECT_EQ(j.retro(1, derOut), Retro::Aceptar);
    EXPECT_EQ(j.retro(1, izqIn), Retro::Rechazar);
    EXPECT_EQ(j.retro(1, 0), Retro::Rechazar);  // a laid half
    EXPECT_EQ(j.retro(2, derIn), Retro::Rechazar);

    // A refused drop changes nothing: no slot, timer, box or notice.
    EXPECT_FALSE(j.soltar(1, izqIn));
    EXPECT_FALSE(j.soltar(1, 1));
    EXPECT_EQ(j.estado().linea.UltJugada, 5);
    EXPECT_EQ(m.pantalla.timers, 0);
    EXPECT_TRUE(m.pantalla.cajas.empty() && m.pantalla.avisos.empty());

    // Outer and inner half of the free pair take the drop alike.
    Mesa otra;
    // A second table with the same ends and hand takes the drop on the inner half instead, and
    // both lines must come out identical.
    otra.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
    otra.juego.iniciar();
    otra.ponerExtremos(1, 4);
    otra.ponerMano({{2, 4}, {0, 0}});
    ASSERT_TRUE(j.soltar(1, derOut));
    ASSERT_TRUE(otra.juego.soltar(1, derIn));
    for (int s = 0; s <= j.estado().linea.UltJugada; ++s) {
        EXPECT_EQ(j.estado().linea.Jugada[s].Picture, otra.juego.estado().linea.Jugada[s].Picture) << s;
        EXPECT_EQ(j.estado().linea.Jugada[s].Tag, otra.juego.estado().linea.Jugada[s].Tag) << s;
    }
    // 2-4 meets the 4 with B, so it is drawn reversed: 4 inside, and 2 outside tagged Ultimo2.
    EXPECT_EQ(j.estado().linea.Jugada[derIn].Picture, cara(4));
    EXPECT_EQ(j.estado().linea.Jugada[derOut].Picture, cara(2));
    EXPECT_EQ(j.estado().linea.Jugada[derOut].Tag, "Ultimo2");
    EXPECT_EQ(j.estado().Pasaron, 0);
}

TEST_F(Abierta, HandOffYieldsOneComputerTurnAndBlocksInputMeanwhile) {
    m.ponerExtremos(6, 6);
    m.ponerMano({{2, 6}, {0, 6}, {1, 1}});
    m.ponerManoCom({{3, 6}, {4, 6}, {5, 6}});
    // A drop that leaves tiles in hand starts Timer1 and the wait state rather than moving the
    // computer at once.
    ASSERT_TRUE(j.soltar(1, slotsDe(Lado::Derecho, false)));
    EXPECT_TRUE(j.estado().Timer1Activo);
    EXPECT_EQ(m.pantalla.timers, 1);
    EXPECT_TRUE(m.pantalla.espera);
    // A fast second move during the hand-off is ignored.
    EXPECT_FALSE(j.soltar(1, slotsDe(Lado::Izquierdo, false)));
    // Command1 is ignored during the hand-off as well: Pedidas and the hand are unchanged.
    j.Command1_Click();
    EXPECT_EQ(j.estado().Pedidas, 0);
    EXPECT_EQ(cuantas(j.estado().Mano), 2);

    // The tick runs one computer turn, laying one of its three tiles, then stops the timer and
    // clears the wait.
    j.Timer1_Timer();
    EXPECT_FALSE(j.estado().Timer1Activo);
    EXPECT_FALSE(m.pantalla.espera);
    EXPECT_EQ(cuantas(j.estado().Mano_Com), 2);
    j.Timer1_Timer();  // a stale tick starts nothing
    EXPECT_EQ(cuantas(j.estado().Mano_Com), 2);
    EXPECT_TRUE(j.aceptaJugador());
}

TEST_F(Abierta, DroppingTheLastTileScoresAtOnce) {
    m.ponerExtremos(6, 4);
    m.ponerMano({{2, 4}});
    m.ponerManoCom({{3, 4}, {0, 0}});
    m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
    // Emptying the hand skips Timer1: the sheet appears at once and the next hand, scripted
    // beforehand, is dealt.
    ASSERT_TRUE(j.soltar(1, slotsDe(Lado::Derecho, false)));
    EXPECT_EQ(m.pantalla.hojas, 1);
    EXPECT_EQ(m.pantalla.timers, 0);
    EXPECT_FALSE(j.estado().Timer1Activo);
    EXPECT_EQ(j.estado().hoja.Label4[0], "1");  // 7 pips per tenth
    EXPECT_EQ(cuantas(j.estado().Mano), 7);     // the next hand is dealt
    EXPECT_EQ(j.estado().linea.UltJugada, 5);
}

// Laying slot 1's 0-0 moves every later tile down one slot, pictures included. Slot k starts at
// Left 50k-42, which is 8 for slot 1 and 308 for slot 7, and the 1-1 from slot 8 is now in slot 7.
TEST_F(Abierta, LayingShiftsPicturesOfLaterTiles) {
    m.ponerExtremos(0, 6);
    m.ponerMano({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {1, 1}});
    ASSERT_TRUE(j.soltar(1, slotsDe(Lado::Izquierdo, false)));
    EXPECT_EQ(m.pantalla.hojas, 0);  // the hand goes on: the hand-off starts
    EXPECT_TRUE(j.estado().Timer1Activo);
    EXPECT_EQ(cuantas(j.estado().Mano), 7);
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(j.estado().Image2[2 * k - 1]->Picture, cara(j.estado().Mano[k].A));
        EXPECT_EQ(j.estado().Image2[2 * k]->Picture, cara(j.estado().Mano[k].B));
        EXPECT_EQ(j.estado().Image2[2 * k - 1]->Left, 50 * k - 42);
    }
    EXPECT_EQ(j.estado().Mano[7].B, 1);
    EXPECT_FALSE(j.estado().Image2[15].has_value());
    EXPECT_FALSE(j.estado().Image2[16].has_value());
}

TEST_F(Abierta, PassIsRefusedBlockedOrHandedOver) {
    agotarPozo();
    m.ponerExtremos(6, 6);
    m.ponerMano({{1, 6}, {0, 0}});
    // After agotarPozo, a pass is refused while 1-6 fits the 6 ends.
    j.Command1_Click();
    ASSERT_EQ(m.pantalla.cajas.size(), 1u);
    EXPECT_EQ(m.pantalla.cajas[0], "Ud. tiene fichas que se pueden jugar");
    EXPECT_EQ(j.estado().Pasaron, 0);
    EXPECT_EQ(cuantas(j.estado().Mano_Com), 6);

    m.ponerMano({{0, 0}, {1, 2}});
    m.ponerManoCom({{3, 6}, {0, 1}});
    // With nothing playable the pass goes through; the computer answers by laying a tile, so
    // Pasaron stays 0.
    j.Command1_Click();  // handed over: the computer lays 3-6 at once
    EXPECT_EQ(cuantas(j.estado().Mano_Com), 1);
    EXPECT_EQ(j.estado().Pasaron, 0);

    // Player passes, the computer cannot answer: a pass after a pass.
    m.ponerManoCom({{0, 1}, {2, 2}});
    ASSERT_EQ(j.estado().Pasaron, 0);
    // Idioma 1 gives the English notice text checked below.
    m.almacen.valores["Idioma"] = "1";
    m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
    // The computer's 0-1 and 2-2 fit neither end, so its pass follows the player's; the hand ends
    // blocked, with the sheet and a new deal.
    j.Command1_Click();
    EXPECT_EQ(m.pantalla.avisos.back(), "Blocked game");
    EXPECT_EQ(m.pantalla.hojas, 1);
    EXPECT_EQ(j.estado().linea.UltJugada, 5);  // the next hand is on the board

    // The computer passed last and the player cannot play either.
    agotarPozo();
    m.ponerMano({{0, 0}});
    // With Pasaron at -1 the computer passed last, so the player's pass blocks the hand and the
    // counter is cleared for the new deal.
    prueba::armar(j).Pasaron = -1;
    m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
    j.Command1_Click();
    EXPECT_EQ(m.pantalla.avisos.back(), "Blocked game");
    EXPECT_EQ(m.pantalla.hojas, 2);
    EXPECT_EQ(j.estado().Pasaron, 0);
}

namespace {
// Records the pass counter at the moment each notice is shown.
struct PantallaPasaron : PantallaSinVentanas {
    const Juego* juego = nullptr;
    std::vector<int> pasaron;
    // Records Pasaron before forwarding, so the notice list still fills; juego must be set before
    // any notice is shown, because it is read without a check.
    void Msg(std::string_view que) override {
        pasaron.push_back(juego->estado().Pasaron);
        PantallaSinVentanas::Msg(que);
    }
};
}  // namespace

TEST(Computadora, PassSetsPasaronBeforeItsNotice) {
    ajustes::AlmacenMemoria almacen;
    AzarGuion azar;
    PantallaPasaron pantalla;
    // The Juego is built by hand to use this screen; the loop scripts the tiles alternately to
    // player and computer, seven each.
    Juego j(almacen, azar, pantalla);
    pantalla.juego = &j;
    for (std::size_t i = 0; i < 7; ++i) {
        azar.agregarFicha(indiceCanonico(prueba::JugadorSinDobles[i].first, prueba::JugadorSinDobles[i].second));
        azar.agregarFicha(indiceCanonico(prueba::ComConSeisDoble[i].first, prueba::ComConSeisDoble[i].second));
    }
    j.iniciar();
    // Pedidas at PedidasMax and no Quedan entry left keep the computer from drawing, and 0-3 fits
    // neither 6 of the 6-6 opening, so its turn is a pass.
    prueba::armar(j).Pedidas = PedidasMax;
    for (int i = 0; i < PedidasMax; ++i) prueba::armar(j).Quedan[i] = false;
    for (int k = 2; k <= 7; ++k) prueba::armar(j).Mano_Com[k] = Ficha{};  // only 0-3 left: fits no 6
    prueba::armar(j).Mano_Com[1] = Ficha{0, 3, 1};
    prueba::turnoCom(j);
    ASSERT_EQ(pantalla.avisos, std::vector<std::string>{"Paso"});
    // Pasaron is already -1 when the Paso notice shows, and a single pass brings up no sheet.
    EXPECT_EQ(pantalla.pasaron, std::vector<int>{-1});
    EXPECT_EQ(pantalla.hojas, 0);
}

TEST_F(Abierta, NewGameDuringTheHandOffCancelsIt) {
    m.ponerExtremos(6, 6);
    m.ponerMano({{2, 6}, {0, 6}, {1, 1}});
    ASSERT_TRUE(j.soltar(1, slotsDe(Lado::Derecho, false)));
    ASSERT_TRUE(j.estado().Timer1Activo);
    m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);  // the computer opens the new hand
    // nuevoJuego must stop the running Timer1 and clear the wait, so that a late tick finds
    // nothing to do.
    j.nuevoJuego();
    EXPECT_FALSE(j.estado().Timer1Activo);
    EXPECT_FALSE(m.pantalla.espera);
    const auto manoCom = j.estado().Mano_Com;
    j.Timer1_Timer();  // the old tick arrives late: the computer must not move out of turn
    EXPECT_EQ(cuantas(j.estado().Mano_Com), cuantas(manoCom));
    EXPECT_EQ(j.estado().linea.UltJugada, 5);
    EXPECT_TRUE(j.aceptaJugador());
}

TEST(Inicio, ASecondStartBeginsAFreshGameOnAFreshLine) {
    Mesa m;
    m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
    m.juego.iniciar();
    // Medium-style turns run until the line reaches slot 9, at most 40 of them.
    for (int i = 0; i < 40 && m.juego.estado().linea.UltJugada < 9; ++i) jugarTurno(m.juego, Estilo::Medio, m.azar);
    ASSERT_GE(m.juego.estado().linea.UltJugada, 9) << "tiles were laid before the restart";
    m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
    // A second iniciar starts over: the line, the rows and Pedidas reset, and the invariants hold.
    m.juego.iniciar();
    EXPECT_EQ(m.juego.estado().linea.UltJugada, 5);
    EXPECT_EQ(m.juego.estado().linea.Jugada.size(), 6u);
    EXPECT_EQ(m.juego.estado().hoja.Ronda, 0);
    EXPECT_EQ(m.juego.estado().Pedidas, 0);
    const auto fallas = invariantes(m.juego);
    EXPECT_TRUE(fallas.empty()) << fallas.size() << " broken, first: " << fallas.front();
}

TEST_F(Abierta, TheComputerLaysNothingOnASideWithoutAFreePair) {
    m.ponerExtremos(1, 4);
    m.ponerManoCom({{1, 2}, {0, 0}});
    // A damaged line: the left end has lost its free pair.
    const auto par = *buscarLibres(j.estado().linea, Lado::Izquierdo);
    // Clearing the two tags is enough to hide the pair from the search, and the computer then lays
    // nothing, although its 1-2 matches the left 1.
    prueba::armar(j).linea.Jugada[par.interior].Tag.clear();
    prueba::armar(j).linea.Jugada[par.exterior].Tag.clear();
    const auto antes = j.estado().linea.Jugada.size();
    prueba::turnoCom(j);
    EXPECT_EQ(j.estado().linea.Jugada.size(), antes);
    EXPECT_EQ(cuantas(j.estado().Mano_Com), 2);
    EXPECT_FALSE(m.pantalla.espera);
}

TEST_F(Abierta, LayingRebuildsMissingHandPictures) {
    m.ponerMano({{4, 6}, {0, 1}, {0, 2}, {3, 3}});
    // Slot 2's two pictures are removed before the drop; afterwards each of the three remaining
    // tiles has pictures matching its halves, and none lie past slot 3.
    prueba::armar(j).Image2[3].reset();  // slot 2's pictures are gone
    prueba::armar(j).Image2[4].reset();
    ASSERT_TRUE(j.soltar(1, slotsDe(Lado::Derecho, false)));
    ASSERT_EQ(cuantas(j.estado().Mano), 3);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(j.estado().Image2[2 * k - 1].has_value() && j.estado().Image2[2 * k].has_value());
        EXPECT_EQ(j.estado().Image2[2 * k - 1]->Picture, cara(j.estado().Mano[k].A));
        EXPECT_EQ(j.estado().Image2[2 * k]->Picture, cara(j.estado().Mano[k].B));
    }
    EXPECT_FALSE(j.estado().Image2[7].has_value());
}
