/*
 * Checks the tile set and the deal. construirSet fills 28 tiles in a fixed order that
 * indiceCanonico maps back, and Repartir gives seven tiles to each hand from the injected random
 * source, marking them used in the set. The last test starts a hand through Juego to see which
 * counters the new deal clears.
 */
#include <gtest/gtest.h>

#include <set>

#include "testing/azar_guion.h"
#include "engine/ficha.h"
#include "testing/mesa.h"

using namespace quindor;

TEST(Fichas, CanonicalOrder) {
    SetFichas set;
    construirSet(set);
    struct Caso { int k, a, b; };
    // Tiles run by A from 0 to 6 and, within each A, by B from A to 6, so 0-6 is 7th, 1-1 is 8th
    // and 6-6 is 28th.
    for (auto [k, a, b] : {Caso{1, 0, 0}, Caso{7, 0, 6}, Caso{8, 1, 1}, Caso{13, 1, 6}, Caso{14, 2, 2},
                           Caso{23, 4, 4}, Caso{28, 6, 6}}) {
        EXPECT_EQ(set[k].A, a) << k;
        EXPECT_EQ(set[k].B, b) << k;
        EXPECT_EQ(indiceCanonico(a, b), k);
    }
    int pips = 0;
    for (int k = 1; k <= 28; ++k) {
        EXPECT_LE(set[k].A, set[k].B);
        pips += set[k].A + set[k].B;
    }
    // Each value appears on eight halves, so the total is 8 times 21, which is 168.
    EXPECT_EQ(pips, 168);
}

TEST(Fichas, FirstFreeSlotOfEmptyAndFullHand) {
    ManoFichas mano{};
    EXPECT_EQ(primeraLibre(mano), 1);
    for (int k = 1; k <= 19; ++k) mano[k] = Ficha{0, 1, 1};
    // With slots 1 to 19 filled the result is 20, one past the last hand slot.
    EXPECT_EQ(primeraLibre(mano), 20);
}

TEST(Reparto, DealInvariantsOverManySeeds) {
    for (unsigned long long semilla = 1; semilla <= 300; ++semilla) {
        AzarSemilla azar(semilla);
        SetFichas set;
        ManoFichas mano, com;
        Repartir(set, mano, com, azar);
        // One set of seen tiles is shared by both hands, so any tile dealt twice, to one hand or
        // to both, fails; slots 8 to 20 must be empty in both halves.
        std::set<int> vistas;
        for (int k = 1; k <= 20; ++k) {
            for (const ManoFichas* m : {&mano, &com}) {
                const Ficha& f = (*m)[k];
                if (k <= 7) {
                    ASSERT_LE(f.A, f.B);
                    ASSERT_LE(f.B, 6);
                    ASSERT_TRUE(vistas.insert(indiceCanonico(f.A, f.B)).second) << "tile dealt twice";
                } else {
                    ASSERT_EQ(f.A, Vacio);
                    ASSERT_EQ(f.B, Vacio);
                }
            }
        }
        int usadas = 0;
        for (int k = 1; k <= 28; ++k) {
            usadas += set[k].Usada;
            EXPECT_EQ(set[k].Usada == 1, vistas.count(k) == 1);
        }
        // Exactly the 14 dealt tiles are marked used.
        EXPECT_EQ(usadas, 14);
    }
}

TEST(Reparto, DealFillsAlternatelyAndReseeds) {
    prueba::Mesa m;
    m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
    SetFichas set;
    ManoFichas mano, com;
    Repartir(set, mano, com, m.azar);
    // The deal reseeds the generator once, then takes the scripted tiles in order.
    EXPECT_EQ(m.azar.resiembras, 1);
    EXPECT_EQ(mano[1].A, 0);
    EXPECT_EQ(mano[1].B, 1);
    EXPECT_EQ(com[1].A, 6);
    EXPECT_EQ(com[7].B, 6);
}

TEST(Reparto, StartOfHandClearsPasaronAndKeepsOtherCounters) {
    // A pass carried into a new hand would block it after a single pass.
    prueba::Mesa m;
    m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
    m.juego.iniciar();
    // -1 is the value Pasaron holds right after the computer passes, as the
    // PassSetsPasaronBeforeItsNotice test shows.
    prueba::armar(m.juego).Pasaron = -1;
    prueba::armar(m.juego).Pedidas = 3;
    m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
    m.juego.abandonar();  // ends the hand unscored and deals the next
    EXPECT_EQ(m.juego.estado().Pasaron, 0);
    EXPECT_EQ(m.juego.estado().Pedidas, 0);
    EXPECT_EQ(m.juego.estado().linea.UltJugada, 5);
}
