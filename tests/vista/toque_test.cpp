// Taps and fingers at the board layer: a tile laid by two taps, what a tap
// elsewhere does, and the finger's hit test, whose areas are checked pixel
// by pixel on positions of real games.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "banco.h"
#include "frente_falso.h"
#include "testing/mesa.h"
#include "vista/disposicion.h"
#include "vista/mando.h"
#include "vista/tablero.h"
#include "vista/toque.h"

using namespace quindor;
using prueba_vista::FrenteFalso;
using vista::Dispositivo;
using vista::Objetivo;
using vista::Punto;
using vista::Rect;
using T = vista::Objetivo::Tipo;

namespace {

// The board tests' bench with a shorter hand: 2-4 (fits the right end), 0-0
// (neither), 1-4 (both).
struct BancoToque : prueba_vista::Banco {
    BancoToque() { m.ponerMano({{2, 4}, {0, 0}, {1, 4}}); }
    void tocar(Punto p, Dispositivo d = Dispositivo::Dedo) {
        t.presionar(p, false, d);
        t.soltar(p, false);
    }
    // The middle of hand tile k.
    static Punto ficha(int k) { return {leftMano(k) + 20, topMano(k) + 10}; }
    int seleccionada() const { return t.seleccion().visible() ? t.seleccion().manoSlot() : 0; }
};

struct Toque : ::testing::Test, BancoToque {};

TEST(ToqueDosVeces, TwoTapsLayATileWhereItFitsAndNowhereElse) {
    for (Dispositivo d : {Dispositivo::Dedo, Dispositivo::Lapiz}) {
        SCOPED_TRACE(static_cast<int>(d));
        BancoToque b;
        b.tocar(BancoToque::ficha(1), d);
        EXPECT_EQ(b.seleccionada(), 1);
        // The left end takes no 2-4: refused as a refused drop, nothing moves.
        b.tocar(b.libre(Lado::Izquierdo), d);
        EXPECT_EQ(b.tiles(), 3);
        EXPECT_EQ(b.seleccionada(), 1);
        // While the computer is to move, a tap lays nothing.
        prueba::Armado::estado(b.m.juego).Timer1Activo = true;
        b.tocar(b.libre(Lado::Derecho), d);
        EXPECT_EQ(b.tiles(), 3);
        prueba::Armado::estado(b.m.juego).Timer1Activo = false;
        b.tocar(b.libre(Lado::Derecho), d);
        ASSERT_EQ(b.tiles(), 2);
        EXPECT_EQ(buscarExtremo(b.e().linea, Lado::Derecho)->valor, 2);
        // Laid, nothing stays selected for the next tap to lay unseen.
        EXPECT_EQ(b.seleccionada(), 0);
        EXPECT_GT(b.frente.cambios, 0);
    }
}

TEST_F(Toque, ATapOnTheSelectedTileOrOnBareFeltClearsTheSelection) {
    tocar(ficha(2));
    tocar(ficha(3));
    EXPECT_EQ(seleccionada(), 3);
    tocar(ficha(3));
    EXPECT_EQ(seleccionada(), 0);
    tocar(ficha(1));
    tocar({300, 210});  // felt between the line and the hand, out of reach
    EXPECT_EQ(seleccionada(), 0);
    // With nothing selected an end lays nothing.
    tocar(libre(Lado::Derecho));
    EXPECT_EQ(tiles(), 3);
}

TEST_F(Toque, AFingerReachesPastThePictureAPenAndAMouseDoNot) {
    const Punto debajo{leftMano(1) + 5, topMano(1) + vista::Medio + 8};  // below the tile, on the felt
    tocar(debajo, Dispositivo::Lapiz);
    EXPECT_EQ(seleccionada(), 0);
    tocar(debajo);
    EXPECT_EQ(seleccionada(), 1);
    const Punto sobre{libre(Lado::Derecho).x, libre(Lado::Derecho).y - 22};
    tocar(sobre);
    EXPECT_EQ(tiles(), 2);
    // The mouse's press is where it always was: nothing there to drag.
    m.juego.Timer1_Timer();
    t.presionar(debajo, false);
    EXPECT_FALSE(t.arrastrando());
    t.soltar(debajo, false);
}

TEST_F(Toque, AFingerStillDragsAndATapDoesNotBecomeADrop) {
    const Punto destino = libre(Lado::Derecho);
    t.presionar(ficha(1), false, Dispositivo::Dedo);
    EXPECT_TRUE(t.arrastrando());
    t.mover({ficha(1).x, ficha(1).y - 60}, true);
    t.mover(destino, true);
    t.soltar(destino, false);
    EXPECT_EQ(tiles(), 2);
    EXPECT_FALSE(t.arrastrando());
    EXPECT_EQ(seleccionada(), 0);
    // A press that wobbles within the tap's reach is still a tap.
    m.juego.Timer1_Timer();
    t.presionar(ficha(1), false, Dispositivo::Dedo);
    t.mover({ficha(1).x + vista::DesvioToque, ficha(1).y}, true);
    t.soltar({ficha(1).x + vista::DesvioToque, ficha(1).y}, false);
    EXPECT_FALSE(t.arrastrando());
    EXPECT_EQ(seleccionada(), 1);
    EXPECT_EQ(frente.punteros.back(), vista::PunteroArrastre{});
}

TEST_F(Toque, TheButtonAndAnArrowArePressedByTheFeltAroundThem) {
    const int pedidas = e().Pedidas;
    tocar({vista::LugarBoton.x + 10, vista::LugarBoton.y - 6});
    EXPECT_EQ(e().Pedidas, pedidas + 1);
    frente.flechas = {true, true};
    prueba::Armado::estado(m.juego).linea.Command3 = {true, false};
    tocar({vista::LugarFlecha[0].x - 12, vista::LugarFlecha[0].y + 25});
    EXPECT_EQ(frente.flechasPulsadas, std::vector<int>{0});
}

// The finger's areas, pixel by pixel: each holds its whole picture and a
// square of LadoDedo. The pen hits the pictures alone, an arrow's before the
// line's under it.
bool comprobarAreas(const Estado& e) {
    constexpr int W = vista::AnchoTablero, H = vista::AltoTablero, L = vista::LadoDedo;
    const auto todos = vista::objetivos(e);
    std::vector<Objetivo> dedo(W * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Punto p{x, y};
            dedo[y * W + x] = vista::objetivoEn(todos, p, Dispositivo::Dedo);
            Objetivo pintado;
            for (const auto& [o, caja] : todos)
                if (caja.contiene(p)) {
                    pintado = o;
                    break;
                }
            EXPECT_EQ(vista::objetivoEn(todos, p, Dispositivo::Lapiz), pintado) << x << "," << y;
            if (pintado.tipo != T::Nada) {
                EXPECT_EQ(dedo[y * W + x], pintado) << x << "," << y;
            }
            if (::testing::Test::HasFailure()) return false;
        }
    for (const auto& par : todos) {
        const Objetivo o = par.first;
        // A summed-area table of the target's own pixels.
        std::vector<int> s((W + 1) * (H + 1), 0);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                s[(y + 1) * (W + 1) + x + 1] =
                    s[y * (W + 1) + x + 1] + s[(y + 1) * (W + 1) + x] - s[y * (W + 1) + x] + (dedo[y * W + x] == o);
        bool cuadro = false;
        for (int y = 0; y + L <= H && !cuadro; ++y)
            for (int x = 0; x + L <= W && !cuadro; ++x)
                cuadro = s[(y + L) * (W + 1) + x + L] - s[y * (W + 1) + x + L] - s[(y + L) * (W + 1) + x] +
                             s[y * (W + 1) + x] ==
                         L * L;
        EXPECT_TRUE(cuadro) << "target " << static_cast<int>(o.tipo) << "/" << o.indice << " at " << par.second.x << ","
                            << par.second.y << " " << par.second.ancho << "x" << par.second.alto << " of " << [&] {
                                   std::string r;
                                   for (const auto& [q, c] : todos)
                                       r += std::to_string(static_cast<int>(q.tipo)) + "/" + std::to_string(q.indice) + "@" +
                                            std::to_string(c.x) + "," + std::to_string(c.y) + "," + std::to_string(c.ancho) +
                                            "x" + std::to_string(c.alto) + " ";
                                   return r;
                               }();
    }
    return !::testing::Test::HasFailure();
}

TEST(ToqueAreas, EveryTargetHoldsAFingertipInGamesPlayedToTheEnd) {
    prueba::Mesa m;
    AzarSemilla azar(7);
    Juego juego(m.almacen, azar, m.pantalla);
    vista::Mando mando{juego, [] {}};
    juego.iniciar();
    int posiciones = 0, conFlechas = 0;
    for (int paso = 0; paso < 400; ++paso) {
        const Estado& e = juego.estado();
        if (paso % 5 == 0) {
            ++posiciones;
            conFlechas += e.linea.Command3[0] || e.linea.Command3[1];
            if (!comprobarAreas(e)) return;
        }
        if (juego.aceptaJugador()) {
            bool puesta = false;
            for (int k = 1; k <= cuantas(e.Mano) && !puesta; ++k)
                for (Lado lado : {Lado::Izquierdo, Lado::Derecho})
                    if (const auto par = buscarLibres(e.linea, lado); !puesta && par && juego.retro(k, par->interior) == Retro::Aceptar)
                        puesta = mando.soltar(k, par->interior);
            if (!puesta) mando.pulsarBoton();
        }
        mando.relevo();
    }
    EXPECT_GT(posiciones, 20);
    EXPECT_GT(conFlechas, 0);
}

}  // namespace
