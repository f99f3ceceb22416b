// The game's record of moves and the sentences a screen reader says for it:
// the record is written by the rules as they play, the sentences are made
// from the record alone.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/textos.h"
#include "testing/armado.h"
#include "testing/mesa.h"
#include "vista/anuncio.h"
#include "vista/texto.h"

using namespace quindor;

namespace {

// What the game recorded while jugar ran, as the announcement says it.
struct Caso {
    // Each case gets a fresh Mesa. preparar builds the table; jugar is the one action whose record
    // is told.
    const char* nombre;
    std::function<void(prueba::Mesa&)> preparar;
    std::function<void(Juego&)> jugar;
    std::string es, en;
};

void abierta(prueba::Mesa& m) {
    // Written before iniciar, so the whole game scores by this setting.
    m.almacen.escribir(ajustes::Puntuacion, "255");  // per unit: points are the pips
    m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
    m.juego.iniciar();
    // Set after the game starts, so every case begins with a left end of 1 and a right end of 4.
    m.ponerExtremos(1, 4);
}

}  // namespace

TEST(Anuncio, EachKindOfMoveIsRecordedAndToldInBothLanguages) {
    // Counts follow from the hands. In the draw case, 5-6 fits neither 1 nor 4. 3-3 is drawn and
    // does not fit; 1-2 is drawn and laid on the left. That leaves 5-6 and 3-3, 2 tiles, and two
    // fewer in the boneyard: 12, against 13 after the player's single draw.
    const Caso casos[] = {
        {"lay on the left",
         [](prueba::Mesa& m) { abierta(m); m.ponerManoCom({{1, 5}, {5, 6}}); }, prueba::turnoCom,
         "La computadora puso 1-5 a la izquierda. La computadora tiene 1 ficha",
         "The computer laid 1-5 on the left. The computer holds 1 tile"},
        {"lay on the right",
         [](prueba::Mesa& m) { abierta(m); m.ponerManoCom({{4, 5}, {5, 6}, {0, 0}}); }, prueba::turnoCom,
         "La computadora puso 4-5 a la derecha. La computadora tiene 2 fichas",
         "The computer laid 4-5 on the right. The computer holds 2 tiles"},
        {"two draws, then a lay: one sentence for the draws, the counts after the move",
         [](prueba::Mesa& m) { abierta(m); m.ponerManoCom({{5, 6}}); m.pedira({3, 3}); m.pedira({1, 2}); },
         prueba::turnoCom,
         "La computadora pidió 2 fichas. La computadora puso 1-2 a la izquierda. La computadora tiene 2 fichas. "
         "Quedan 12 fichas en el pozo",
         "The computer drew 2 tiles. The computer laid 1-2 on the left. The computer holds 2 tiles. "
         "12 tiles left in the boneyard"},
        {"pass",
         [](prueba::Mesa& m) {
             abierta(m);
             m.ponerManoCom({{5, 6}});
             // With draws at their maximum, the computer cannot draw for a 5-6 that fits neither
             // end, so it passes.
             prueba::armar(m.juego).Pedidas = PedidasMax;
         },
         prueba::turnoCom, "La computadora pasó", "The computer passed"},
        {"the player's own lay is not told",
         [](prueba::Mesa& m) { abierta(m); m.ponerMano({{2, 4}, {0, 0}}); },
         [](Juego& j) { j.soltar(1, buscarLibres(j.estado().linea, Lado::Derecho)->interior); }, "", ""},
        {"the player's draw names the tile drawn",
         [](prueba::Mesa& m) { abierta(m); m.pedira({3, 3}); }, [](Juego& j) { j.Command1_Click(); },
         "Ud. tomó 3-3. Quedan 13 fichas en el pozo", "You drew 3-3. 13 tiles left in the boneyard"},
        {"a new hand the computer opens",
         [](prueba::Mesa& m) {
             abierta(m);
             // The computer alone holds 6-6, so the new hand after abandonar is opened by it.
             m.guion({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {0, 1}},
                     {{6, 6}, {0, 2}, {1, 3}, {2, 4}, {3, 5}, {0, 4}, {1, 5}});
         },
         [](Juego& j) { j.abandonar(); }, "Mano nueva. La computadora abrió con 6-6",
         "New hand. The computer opened with 6-6"},
        {"a new hand the player opens and the computer answers",
         [](prueba::Mesa& m) {
             abierta(m);
             // Now the player holds 6-6 and opens. The computer answers 3-6 on the left and keeps
             // 6 of its 7 tiles.
             m.guion({{6, 6}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}},
                     {{3, 6}, {0, 1}, {0, 2}, {1, 3}, {2, 4}, {0, 4}, {1, 5}});
         },
         [](Juego& j) { j.abandonar(); },
         "Mano nueva. Ud. abrió con 6-6. La computadora puso 3-6 a la izquierda. La computadora tiene 6 fichas",
         "New hand. You opened with 6-6. The computer laid 3-6 on the left. The computer holds 6 tiles"},
        {"the player's last tile ends the hand: who won, the points, the totals, then the next hand",
         [](prueba::Mesa& m) {
             abierta(m);
             // The player's only tile, 2-4, fits the right end 4, so laying it ends the hand.
             m.ponerMano({{2, 4}});
             // Per-unit scoring makes the player's points the computer's pips: 5+6+0+3 = 14.
             m.ponerManoCom({{5, 6}, {0, 3}});
             // Scripted after the hands are set, so it feeds the next deal, which the computer
             // opens with 6-6.
             m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
         },
         [](Juego& j) { j.soltar(1, buscarLibres(j.estado().linea, Lado::Derecho)->interior); },
         "Fin de la mano. Ud. gana 14 puntos. Ud. 14, la computadora 0. Mano nueva. La computadora abrió con 6-6",
         "End of the hand. You score 14 points. You 14, the computer 0. New hand. The computer opened with 6-6"},
        {"a pass after the computer's pass blocks the hand",
         [](prueba::Mesa& m) {
             abierta(m);
             m.ponerMano({{5, 5}});
             m.ponerManoCom({{6, 6}, {0, 0}});
             Estado& e = prueba::armar(m.juego);
             e.Pedidas = PedidasMax;
             // With this caption on the button, Command1_Click is the player's pass, not a draw.
             e.Boton = textos::Paso.es;
             e.Pasaron = -1;
             // The 12 points are the computer's pips, 6+6+0+0. The next deal follows the script
             // set here.
             m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
         },
         [](Juego& j) { j.Command1_Click(); },
         "Juego ahogado. Fin de la mano. Ud. gana 12 puntos. Ud. 12, la computadora 0. Mano nueva. La computadora "
         "abrió con 6-6",
         "Blocked game. End of the hand. You score 12 points. You 12, the computer 0. New hand. The computer opened "
         "with 6-6"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        prueba::Mesa m;
        c.preparar(m);
        // Marks where the record stands before jugar. Records from iniciar, such as the opening,
        // are then left out of what is told.
        const std::uint64_t antes = m.juego.estado().relato.fin();
        c.jugar(m.juego);
        // Only the records written by jugar, in the order the rules wrote them.
        const auto hechos = m.juego.estado().relato.desde(antes);
        EXPECT_EQ(vista::anunciar(hechos, false), c.es);
        EXPECT_EQ(vista::anunciar(hechos, true), c.en);
        // Nothing happened since: nothing to say.
        EXPECT_EQ(vista::anunciar(m.juego.estado().relato.desde(m.juego.estado().relato.fin()), true), "");
    }
}

TEST(Anuncio, EndsOfHandsAndGamesInEveryForm) {
    // A single point takes the singular, "1 punto" / "1 point". Fields not named are left at their
    // defaults.
    const Suceso mano{.hecho = Hecho::FinMano, .quien = Quien::Com, .puntos = 1, .totalJugador = 3, .totalCom = 21};
    // A copy of the hand end with a tie and no points: the sentence changes to "Nadie suma puntos"
    // while the totals stay.
    Suceso empate = mano;
    empate.empate = true;
    empate.puntos = 0;
    // A game end gives the winner's total first: 152 a 40 when the player wins, 21 a 3 when the
    // computer does.
    const Suceso gana{.hecho = Hecho::FinJuego, .quien = Quien::Jugador, .totalJugador = 152, .totalCom = 40};
    const Suceso pierde{.hecho = Hecho::FinJuego, .quien = Quien::Com, .totalJugador = 3, .totalCom = 21};
    struct {
        std::vector<Suceso> hechos;
        std::string es, en;
    } casos[] = {
        {{mano}, "Fin de la mano. La computadora gana 1 punto. Ud. 3, la computadora 21",
         "End of the hand. The computer scores 1 point. You 3, the computer 21"},
        {{empate}, "Fin de la mano. Nadie suma puntos. Ud. 3, la computadora 21",
         "End of the hand. Nobody scores. You 3, the computer 21"},
        {{gana}, "Fin del juego. Ud. gana 152 a 40", "End of the game. You win 152 to 40"},
        {{mano, pierde},
         "Fin de la mano. La computadora gana 1 punto. Ud. 3, la computadora 21. Fin del juego. La computadora gana "
         "21 a 3",
         "End of the hand. The computer scores 1 point. You 3, the computer 21. End of the game. The computer wins "
         "21 to 3"},
    };
    // Several records are told in their order, joined as sentences, in each language.
    for (const auto& c : casos) {
        EXPECT_EQ(vista::anunciar(c.hechos, false), c.es);
        EXPECT_EQ(vista::anunciar(c.hechos, true), c.en);
    }
}

TEST(Relato, AReaderGetsWhatIsNewAndTheOldestGoPastTheCapacity) {
    Relato r;
    EXPECT_TRUE(r.desde(0).empty());
    // Ten more records than the log keeps, so the first ten must drop out.
    const auto n = static_cast<int>(Relato::Capacidad) + 10;
    // puntos holds the write order, so the survivors can be identified.
    for (int i = 0; i < n; ++i) r.anotar({.hecho = Hecho::Pidio, .puntos = i});
    // fin counts every record ever written, not only those kept.
    EXPECT_EQ(r.fin(), static_cast<std::uint64_t>(n));
    const auto nuevos = r.desde(r.fin() - 3);
    ASSERT_EQ(nuevos.size(), 3u);
    // From fin - 3, the last three: the first of them has puntos n - 3.
    EXPECT_EQ(nuevos.front().puntos, n - 3);
    // A reader that fell behind gets what is still kept, oldest first.
    const auto todos = r.desde(0);
    ASSERT_EQ(todos.size(), Relato::Capacidad);
    // The oldest kept is the eleventh written, puntos 10.
    EXPECT_EQ(todos.front().puntos, 10);
    EXPECT_TRUE(r.desde(r.fin()).empty());
}

TEST(Texto, FillsNumberedPlaceholders) {
    // Placeholders are 1-based and can appear in any order: %2 takes "y" and %1 takes "x".
    EXPECT_EQ(vista::llenar("%2 a %1", {"x", "y"}), "y a x");
    // A % not followed by a digit stays as it is, and %3 without a third value stays unfilled.
    EXPECT_EQ(vista::llenar("100% de %1 y %3", {"a"}), "100% de a y %3");
    // The smaller number comes first, whatever the order given.
    EXPECT_EQ(vista::nombreFicha(5, 3), "3-5");
}
