// The board layer with no toolkit: where a press lands, the drag of a tile
// with its pointer swaps, and the keyboard selection, on positions from the
// fixture builder and a front-end that only records what it is asked.
#include <gtest/gtest.h>

#include "banco.h"
#include "frente_falso.h"
#include "testing/mesa.h"
#include "vista/accesible.h"
#include "vista/arte/iconos.h"
#include "vista/cursor.h"
#include "vista/disposicion.h"
#include "vista/mando.h"
#include "vista/tablero.h"

using namespace quindor;
using prueba_vista::Banco;
using prueba_vista::FrenteFalso;
using vista::PunteroArrastre;
using vista::Marco;
using vista::Punto;
using vista::Puntero;
using vista::Rect;
using vista::Tecla;

namespace {

// Every test of this fixture gets a fresh Banco, which supplies t, m, e(), frente, ficha, libre
// and the layout helpers used below.
struct Tablero : ::testing::Test, Banco {};

constexpr Punto Pano{2, 2};  // bare cloth

// A free half is 20 pixels square from the slot's Left and Top: Left+19 and Top+19 still land,
// Top+20 does not. Tile k's halves are elements 2k-1 and 2k, so tile 4's right half is 8. A miss
// gives slot -1 and element 0.
TEST_F(Tablero, APressOrADropLandsOnTheVisibleElementUnderIt) {
    ASSERT_EQ(t.slotEn(Pano), -1);
    const int der = buscarLibres(e().linea, Lado::Derecho)->interior;
    const Slot& s = e().linea.Jugada[der];
    struct Caso {
        const char* nombre;
        Punto p;
        int slot, elemento;
    };
    const Caso casos[] = {
        {"free half, centre", {s.Left + 10, s.Top + 10}, der, 0},
        {"free half, top-left pixel", {s.Left, s.Top}, der, 0},
        {"free half, bottom-right pixel", {s.Left + 19, s.Top + 19}, der, 0},
        {"just below the free half", {s.Left + 10, s.Top + 20}, -1, 0},
        {"left half of tile 1", ficha(1, 0), -1, 1},
        {"right half of tile 1", ficha(1, 1), -1, 2},
        {"right half of tile 4", ficha(4, 1), -1, 8},
        {"top-left pixel of tile 3", {leftMano(3), topMano(3)}, -1, 5},
        {"just above tile 3", {leftMano(3) + 5, topMano(3) - 1}, -1, 0},
        {"the cloth", Pano, -1, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(t.slotEn(c.p), c.slot);
        EXPECT_EQ(t.elementoEn(c.p), c.elemento);
    }
}

TEST_F(Tablero, HiddenAndCoveredPlacesTakeNothing) {
    const Punto p = libre(Lado::Derecho);
    ASSERT_GE(t.slotEn(p), 0);
    // The 3-by-3 child spans p.x-1 to p.x+1. So p is covered, while p.x-3, in the same slot, still
    // answers: covering is judged per point, not per slot.
    frente.hijos = {{p.x - 1, p.y - 1, 3, 3}};  // an arrow lies over it
    EXPECT_EQ(t.slotEn(p), -1);
    EXPECT_EQ(t.slotEn({p.x - 3, p.y}), buscarLibres(e().linea, Lado::Derecho)->interior);
    frente.hijos.clear();
    // Hiding the slot that answered p leaves p with no slot even with nothing over it.
    prueba::armar(m.juego).linea.Jugada[static_cast<std::size_t>(t.slotEn(p))].Visible = false;
    EXPECT_EQ(t.slotEn(p), -1);

    // ficha(2) with no half given lands on tile 2's left half, element 3. Once that image is
    // hidden, the point answers 0.
    ASSERT_EQ(t.elementoEn(ficha(2)), 3);
    prueba::armar(m.juego).Image2[3]->Visible = false;
    EXPECT_EQ(t.elementoEn(ficha(2)), 0);
}

// What every front-end's board answers for a point under its controls.
TEST(Disposicion, ThePanelsAndTheShownArrowsCoverTheBoard) {
    using quindor::vista::cubierto;
    using quindor::vista::LugarFlecha;
    using quindor::vista::LugarPozo;
    using quindor::vista::LugarTotales;
    // flechas[0] is the right arrow and flechas[1] the left, matching LugarFlecha[0] and [1]. The
    // panels cover their points whatever the arrows show; an arrow covers only while shown. Rects
    // are half-open, so x + ancho and y + alto fall outside.
    struct Caso {
        const char* nombre;
        Punto p;
        std::array<bool, 2> flechas;
        bool cubierto;
    };
    const Rect& der = LugarFlecha[0];
    const Rect& izq = LugarFlecha[1];
    const Caso casos[] = {
        {"the boneyard panel's corner", {LugarPozo.x, LugarPozo.y}, {false, false}, true},
        {"the boneyard panel's last pixel", {LugarPozo.x + LugarPozo.ancho - 1, LugarPozo.y + LugarPozo.alto - 1},
         {false, false}, true},
        {"just left of the boneyard panel", {LugarPozo.x - 1, LugarPozo.y + 10}, {true, true}, false},
        {"just above the boneyard panel", {LugarPozo.x + 10, LugarPozo.y - 1}, {true, true}, false},
        {"the totals panel", {LugarTotales.x + 50, LugarTotales.y + LugarTotales.alto - 1}, {false, false}, true},
        {"below the totals panel", {LugarTotales.x + 50, LugarTotales.y + LugarTotales.alto}, {true, true}, false},
        {"the right arrow shown", {der.x, der.y}, {true, false}, true},
        {"the right arrow hidden", {der.x, der.y}, {false, true}, false},
        {"past the right arrow", {der.x + der.ancho, der.y}, {true, true}, false},
        {"the left arrow shown", {izq.x + izq.ancho - 1, izq.y + izq.alto - 1}, {false, true}, true},
        {"the left arrow hidden", {izq.x + izq.ancho - 1, izq.y + izq.alto - 1}, {true, false}, false},
        {"the open cloth", {300, 150}, {true, true}, false},
    };
    for (const Caso& c : casos) EXPECT_EQ(cubierto(c.p, c.flechas), c.cubierto) << c.nombre;
}

enum class Gesto { Presionar, Mover, Soltar };
// Where a scripted gesture lands; the lambda en inside the test turns each place into a board
// point.
enum class Sitio { Ficha1, Ficha1Derecha, Ficha2, Izquierda, Derecha, Pano };
struct Paso {
    Gesto gesto;
    Sitio sitio;
    bool botones;  // Presionar: another button held; Mover, Soltar: some button held
};

TEST_F(Tablero, TheDragSwapsThePointerAndDropsThroughTheCommand) {
    // The cases show that tile 1 in Banco's hand is 2-4 and tile 2 is 0-0: a fresh press on each
    // asks for f24 or f00.
    const PunteroArrastre f24{Puntero::Ficha, indiceCanonico(2, 4)};
    const PunteroArrastre f00{Puntero::Ficha, indiceCanonico(0, 0)};
    const PunteroArrastre si{Puntero::Aceptar, 0}, no{Puntero::Rechazar, 0}, normal{};
    using G = Gesto;
    using S = Sitio;
    struct Caso {
        const char* nombre;
        std::vector<Paso> pasos;
        // The exact sequence of pointer requests, so a repeated request fails a case just as a
        // missing one does.
        std::vector<PunteroArrastre> punteros;  // every pointer asked for, in order
        int mano;                     // tiles left
        bool arrastrando;             // after the last step
        bool tapada = false;          // a child window covers the right end's free half
        bool esperando = false;       // the hand-off is pending
    };
    const Caso casos[] = {
        {"2-4 dropped on the right end",
         {{G::Presionar, S::Ficha1, false}, {G::Mover, S::Derecha, true}, {G::Soltar, S::Derecha, false}},
         {f24, si, normal}, 3, false},
        {"a press on either half takes the tile",
         {{G::Presionar, S::Ficha1Derecha, false}, {G::Soltar, S::Derecha, false}}, {f24, normal}, 3, false},
        {"refused on the left end: nothing laid",
         {{G::Presionar, S::Ficha1, false}, {G::Mover, S::Izquierda, true}, {G::Soltar, S::Izquierda, false}},
         {f24, no, normal}, 4, false},
        {"leaving a slot puts the tile's icon back",
         {{G::Presionar, S::Ficha1, false}, {G::Mover, S::Derecha, true}, {G::Mover, S::Pano, true},
          {G::Soltar, S::Pano, false}},
         {f24, si, f24, normal}, 4, false},
        {"slot to slot, then off: the tile's icon, not the accept icon, comes back",
         {{G::Presionar, S::Ficha1, false}, {G::Mover, S::Derecha, true}, {G::Mover, S::Izquierda, true},
          {G::Mover, S::Pano, true}},
         {f24, si, no, f24}, 4, true},
        {"moving within a slot asks nothing new",
         {{G::Presionar, S::Ficha1, false}, {G::Mover, S::Derecha, true}, {G::Mover, S::Derecha, true}},
         {f24, si}, 4, true},
        {"a covered slot takes neither hover nor drop",
         {{G::Presionar, S::Ficha1, false}, {G::Mover, S::Derecha, true}, {G::Soltar, S::Derecha, false}},
         {f24, normal}, 4, false, true},
        {"a press off the hand starts nothing", {{G::Presionar, S::Pano, false}, {G::Soltar, S::Derecha, false}}, {},
         4, false},
        {"no drag while the computer is to move",
         {{G::Presionar, S::Ficha1, false}, {G::Soltar, S::Derecha, false}}, {}, 4, false, false, true},
        {"a move with no button held: the release went elsewhere",
         {{G::Presionar, S::Ficha1, false}, {G::Mover, S::Derecha, false}, {G::Soltar, S::Derecha, false}},
         {f24, normal}, 4, false},
        {"a release while a button is still held goes on dragging",
         {{G::Presionar, S::Ficha1, false}, {G::Mover, S::Derecha, true}, {G::Soltar, S::Derecha, true}},
         {f24, si}, 4, true},
        {"a second button during the drag is the same gesture",
         {{G::Presionar, S::Ficha1, false}, {G::Presionar, S::Ficha2, true}, {G::Soltar, S::Derecha, false}},
         {f24, normal}, 3, false},
        {"a press with no other button held: the lost drag ends, a new one starts",
         {{G::Presionar, S::Ficha1, false}, {G::Presionar, S::Ficha2, false}, {G::Soltar, S::Derecha, false}},
         {f24, normal, f00, normal}, 4, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case builds its own Banco, so no case inherits another's drag, pointer list or
        // repaint count.
        Banco b;
        // A pending hand-off set before the steps means a press on the hand starts no drag and
        // asks for no pointer.
        prueba::armar(b.m.juego).Timer1Activo = c.esperando;
        // A 10-by-10 child centred on the right free half, so both hover and drop there miss the
        // slot.
        if (c.tapada) b.frente.hijos = {{b.libre(Lado::Derecho).x - 5, b.libre(Lado::Derecho).y - 5, 10, 10}};
        const auto en = [&](Sitio s) -> Punto {
            switch (s) {
            case Sitio::Ficha1: return ficha(1);
            case Sitio::Ficha1Derecha: return ficha(1, 1);
            case Sitio::Ficha2: return ficha(2);
            case Sitio::Izquierda: return b.libre(Lado::Izquierdo);
            case Sitio::Derecha: return b.libre(Lado::Derecho);
            case Sitio::Pano: return Pano;
            }
            // Unreachable after the exhaustive switch; it keeps compilers from warning about
            // reaching the end without a return.
            return Pano;
        };
        for (const Paso& p : c.pasos) {
            const Punto q = en(p.sitio);
            switch (p.gesto) {
            case Gesto::Presionar: b.t.presionar(q, p.botones); break;
            case Gesto::Mover: b.t.mover(q, p.botones); break;
            case Gesto::Soltar: b.t.soltar(q, p.botones); break;
            }
        }
        EXPECT_EQ(b.frente.punteros, c.punteros);
        EXPECT_EQ(b.tiles(), c.mano);
        EXPECT_EQ(b.t.arrastrando(), c.arrastrando);
        // The drag's current icon must equal the last one asked for, or the default when none was.
        EXPECT_EQ(b.t.arrastre().puntero(), c.punteros.empty() ? normal : c.punteros.back());
        // A lay repaints once, through the command, and starts the hand-off.
        EXPECT_EQ(b.refrescos, c.mano == 3 ? 1 : 0);
        // The hand-off ends up pending only after a lay, or when it was already pending.
        EXPECT_EQ(b.e().Timer1Activo, c.mano == 3 || c.esperando);
    }
}
TEST_F(Tablero, TheDropRestoresThePointerBeforeTheLayOpensAnything) {
    // The command's repaint stands for the windows a lay may open: by then
    // the drag is over and the pointer is the window's own again.
    bool arrastrandoAlRefrescar = true;
    std::size_t punterosAlRefrescar = 0;
    // Replaces the fixture's command for this board only. Its callback runs during the lay's
    // repaint and records how many pointers had been asked for by then.
    vista::Mando espia{m.juego, [&] {
                           punterosAlRefrescar = frente.punteros.size();
                           arrastrandoAlRefrescar = false;
                       }};
    vista::Tablero tab{m.juego, espia, frente};
    tab.presionar(ficha(1), false);
    tab.mover(libre(Lado::Derecho), true);
    tab.soltar(libre(Lado::Derecho), false);
    // The flag starts true, so passing shows the callback ran at all.
    ASSERT_FALSE(arrastrandoAlRefrescar);
    // Three requests means the tile icon, the accept icon and the default pointer were all sent
    // before the repaint.
    ASSERT_EQ(punterosAlRefrescar, 3u);
    EXPECT_EQ(frente.punteros[2], PunteroArrastre{});
}

TEST_F(Tablero, CancellingADragPutsThePointerBackAndLaysNothing) {
    t.presionar(ficha(1), false);
    t.mover(libre(Lado::Derecho), true);
    ASSERT_TRUE(t.arrastrando());
    t.cancelarArrastre();
    EXPECT_FALSE(t.arrastrando());
    EXPECT_EQ(frente.punteros.back(), PunteroArrastre{});
    // The drag is gone, so a release over a fitting end lays nothing.
    t.soltar(libre(Lado::Derecho), false);
    EXPECT_EQ(tiles(), 4);
}

// A key lays a tile while the mouse holds one (keys reach the board during a
// drag on every toolkit). The repaint that follows the lay tells the board
// the position changed, and the drag keeps to what the player holds.
TEST(TableroArrastre, ADragKeepsToItsTileWhenAKeyLaysOneUnderIt) {
    const PunteroArrastre f33{Puntero::Ficha, indiceCanonico(3, 3)};
    {
        SCOPED_TRACE("another tile laid: the drag follows its tile up a slot");
        Banco b;
        b.t.presionar(Banco::ficha(3), false);  // 3-3
        // Home shows the selection on tile 1, 2-4, and Enter lays it while the mouse still holds
        // 3-3.
        b.t.tecla(Tecla::Inicio);
        b.t.tecla(Tecla::Intro);  // 2-4 on the right; 1-4 takes slot 3
        // The repaint notice is what moves the drag from hand slot 3 to slot 2 with the same 3-3
        // icon.
        b.t.posicionCambio();
        ASSERT_EQ(b.tiles(), 3);
        EXPECT_TRUE(b.t.arrastrando());
        EXPECT_EQ(b.t.arrastre().manoSlot(), 2);
        EXPECT_EQ(b.t.arrastre().puntero(), f33);
        // The computer's reply changes the position again, so the board is told once more.
        b.mando.relevo();  // the computer replies
        b.t.posicionCambio();
        // Dropped where 1-4 fits, the drag still lays 3-3 or nothing.
        const auto [izquierda, derecha] = b.t.seleccion().encaja(3);
        ASSERT_TRUE(izquierda || derecha);
        const Punto fin = b.libre(izquierda ? Lado::Izquierdo : Lado::Derecho);
        b.t.mover(fin, true);
        const auto [i33, d33] = b.t.seleccion().encaja(2);
        // The icon follows 3-3's own fit at that end, encaja(2), not 1-4's.
        EXPECT_EQ(b.t.arrastre().puntero().puntero, (izquierda ? i33 : d33) ? Puntero::Aceptar : Puntero::Rechazar);
        b.t.soltar(fin, false);
        // slotDe must not give 0 for 1-4: the drop lays 3-3 or nothing, and 1-4 stays in the hand.
        EXPECT_NE(vista::accesible::slotDe(b.e(), indiceCanonico(1, 4)), 0) << "1-4 was laid";
    }
    {
        SCOPED_TRACE("the tile held laid by the key: the drag ends");
        Banco b;
        // The held tile is the same 2-4 that Home and Enter then lay.
        b.t.presionar(Banco::ficha(1), false);  // 2-4
        b.t.tecla(Tecla::Inicio);
        b.t.tecla(Tecla::Intro);
        b.t.posicionCambio();
        ASSERT_EQ(b.tiles(), 3);
        EXPECT_FALSE(b.t.arrastrando());
        EXPECT_EQ(b.frente.punteros.back(), PunteroArrastre{});
    }
    {
        SCOPED_TRACE("the half under the pointer filled: its icon says so");
        Banco b;
        b.t.presionar(Banco::ficha(4), false);  // 1-4, fits both ends
        b.t.mover(b.libre(Lado::Derecho), true);
        // Before the key lay, the right free half accepts 1-4.
        ASSERT_EQ(b.frente.punteros.back(), (PunteroArrastre{Puntero::Aceptar, 0}));
        b.t.tecla(Tecla::Inicio);
        b.t.tecla(Tecla::Intro);  // 2-4 fills the right end's free pair
        b.t.posicionCambio();
        EXPECT_TRUE(b.t.arrastrando());
        // Once 2-4 fills the right pair, the same spot refuses 1-4. The icon turns to Rechazar
        // with no further move, and the drag goes on.
        EXPECT_EQ(b.frente.punteros.back(), (PunteroArrastre{Puntero::Rechazar, 0}));
    }
}

// ---- the keyboard

TEST_F(Tablero, KeysMoveTheSelectionAndLayThroughTheCommand) {
    using T = Tecla;
    // nada means no tile is lifted.
    const std::optional<Lado> nada, izq = Lado::Izquierdo, der = Lado::Derecho;
    struct Caso {
        const char* nombre;
        std::vector<Tecla> teclas;
        bool ultimaTomada;  // what the last key returned
        bool visible;       // the selection shows
        // Hand slot counted from 1; it reads 1 even while hidden.
        int seleccion;
        std::optional<Lado> levantada;
        int mano;                      // tiles left
        // The ends start open at 1 and 4. Laying 2-4 on the right turns 4 into 2; laying 1-4 on
        // the right turns it into 1.
        std::pair<int, int> extremos;  // open values, left and right
        int pitidos;
        // Indices of arrows pressed; 1 is the left arrow, matching frente.flechas[1].
        std::vector<int> flechas;  // arrows pressed
        bool flechaIzquierdaVisible = false;
        bool esperando = false;  // the hand-off is pending
    };
    // The cases show the hand in order as 2-4, 0-0, 3-3, 1-4.
    const Caso casos[] = {
        {"the first key only shows the selection, even a lay key", {T::Intro}, true, true, 1, nada, 4, {1, 4}, 0, {}},
        {"2-4 goes on the one end it fits", {T::Inicio, T::Intro}, true, true, 1, nada, 3, {1, 2}, 0, {}},
        {"Space lays as Enter does", {T::Inicio, T::Espacio}, true, true, 1, nada, 3, {1, 2}, 0, {}},
        {"0-0 fits neither end: a beep", {T::Inicio, T::Derecha, T::Intro}, true, true, 2, nada, 4, {1, 4}, 1, {}},
        {"Left stops at the first tile", {T::Inicio, T::Izquierda}, true, true, 1, nada, 4, {1, 4}, 0, {}},
        {"Right stops at the last tile", {T::Fin, T::Derecha}, true, true, 4, nada, 4, {1, 4}, 0, {}},
        {"1-4 fits both: lifted to the left first", {T::Fin, T::Intro}, true, true, 4, izq, 4, {1, 4}, 0, {}},
        {"Right picks the right end", {T::Fin, T::Intro, T::Derecha}, true, true, 4, der, 4, {1, 4}, 0, {}},
        {"laid on the picked end; the selection stays inside the hand", {T::Fin, T::Intro, T::Derecha, T::Intro}, true,
         true, 3, nada, 3, {1, 1}, 0, {}},
        {"Home is no end while a tile is lifted", {T::Fin, T::Intro, T::Inicio}, true, true, 4, izq, 4, {1, 4}, 0, {}},
        {"Escape puts the tile back", {T::Fin, T::Intro, T::Escape}, true, true, 4, nada, 4, {1, 4}, 0, {}},
        {"Escape with nothing lifted is left to the window", {T::Inicio, T::Escape}, false, true, 1, nada, 4, {1, 4},
         0, {}},
        {"Page Up with no arrow on screen beeps", {T::RePag}, true, false, 1, nada, 4, {1, 4}, 1, {}},
        {"Page Down presses the left arrow", {T::AvPag}, true, false, 1, nada, 4, {1, 4}, 0, {1}, true},
        {"no lay while the computer is to move", {T::Inicio, T::Intro}, true, true, 1, nada, 4, {1, 4}, 1, {}, false,
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco b;
        prueba::armar(b.m.juego).Timer1Activo = c.esperando;
        // Only the left arrow's visibility is set, which is what Page Down needs.
        b.frente.flechas[1] = c.flechaIzquierdaVisible;
        bool tomada = false;
        // Only the last key's return value is kept.
        for (Tecla k : c.teclas) tomada = b.t.tecla(k);
        EXPECT_EQ(tomada, c.ultimaTomada);
        EXPECT_EQ(b.t.seleccion().visible(), c.visible);
        EXPECT_EQ(b.t.seleccion().manoSlot(), c.seleccion);
        EXPECT_EQ(b.t.seleccion().levantada(), c.levantada);
        EXPECT_EQ(b.tiles(), c.mano);
        EXPECT_EQ(b.valores(), c.extremos);
        EXPECT_EQ(b.frente.pitidos, c.pitidos);
        EXPECT_EQ(b.frente.flechasPulsadas, c.flechas);
        EXPECT_EQ(b.refrescos, c.mano == 3 ? 1 : 0);
    }
}

TEST_F(Tablero, APressHidesTheSelectionAndTheFocusShowsIt) {
    auto& sel = t.seleccion();
    t.focoEntra(false);  // a click or the window's activation
    EXPECT_FALSE(sel.visible());
    t.focoEntra(true);  // the Tab key
    EXPECT_TRUE(sel.visible());
    // One change notice, and it comes only from the Tab focus.
    EXPECT_EQ(frente.cambios, 1);

    t.tecla(Tecla::Fin);
    t.tecla(Tecla::Intro);
    ASSERT_EQ(sel.levantada(), Lado::Izquierdo);
    t.focoSale();  // the tile goes back, the selection stays where it was
    EXPECT_FALSE(sel.levantada());
    EXPECT_TRUE(sel.visible());
    EXPECT_EQ(sel.manoSlot(), 4);

    t.tecla(Tecla::Intro);
    ASSERT_TRUE(sel.levantada());
    // A press on the bare cloth both hides the selection and puts the lifted tile back.
    t.presionar(Pano, false);
    EXPECT_FALSE(sel.visible());
    EXPECT_FALSE(sel.levantada());

    t.tecla(Tecla::Derecha);
    ASSERT_TRUE(sel.visible());
    // A press on a button also hides the selection.
    t.presionEnBoton();
    EXPECT_FALSE(sel.visible());
}

TEST_F(Tablero, TheSelectionStaysInsideAShorterHand) {
    t.tecla(Tecla::Fin);
    t.tecla(Tecla::Fin);
    ASSERT_EQ(t.seleccion().manoSlot(), 4);
    m.ponerMano({{2, 4}, {0, 0}});
    // The selection is pulled back to the last of the two tiles at once, before any repaint
    // notice.
    EXPECT_EQ(t.seleccion().manoSlot(), 2);
    t.posicionCambio();
    t.tecla(Tecla::Izquierda);
    EXPECT_EQ(t.seleccion().manoSlot(), 1);
    m.ponerMano({});
    // An empty hand leaves the selection at slot 0 and gives no frames to draw.
    EXPECT_EQ(t.seleccion().manoSlot(), 0);
    EXPECT_TRUE(t.seleccion().marcos().empty());
}

TEST_F(Tablero, WhatEachTileFitsAndTheFramesThatShowIt) {
    const Slot& izq = interior(Lado::Izquierdo);
    const Slot& der = interior(Lado::Derecho);
    // Each end's two free halves sit side by side; inner and outer halves
    // swap sides between the ends.
    const Rect parIzq{izq.Left - 20, izq.Top, 40, 20};
    // The right pair starts at the right interior slot's Left, while the left pair ends 20 past
    // the left interior's Left. Frames use 3 for the only or lifted end and 1 for each end when
    // both fit; the ring around the selected tile uses 2 and true.
    const Rect parDer{der.Left, der.Top, 40, 20};
    const auto anillo = [](int k) { return Marco{{leftMano(k), topMano(k), 40, 20}, 2, true}; };
    struct Caso {
        const char* nombre;
        std::vector<Tecla> teclas;
        std::pair<bool, bool> encaja;
        std::vector<Marco> marcos;
    };
    const Caso casos[] = {
        {"2-4: the right end only", {Tecla::Inicio}, {false, true}, {anillo(1), {parDer, 3, false}}},
        {"0-0: neither end", {Tecla::Inicio, Tecla::Derecha}, {false, false}, {anillo(2)}},
        {"1-4: both ends, thin rings", {Tecla::Fin}, {true, true},
         {anillo(4), {parIzq, 1, false}, {parDer, 1, false}}},
        {"1-4 lifted to the left", {Tecla::Fin, Tecla::Intro}, {true, true},
         {anillo(4), {parIzq, 3, false}, {parDer, 1, false}}},
        {"1-4 lifted to the right", {Tecla::Fin, Tecla::Intro, Tecla::Derecha}, {true, true},
         {anillo(4), {parIzq, 1, false}, {parDer, 3, false}}},
    };
    EXPECT_TRUE(t.seleccion().marcos().empty()) << "hidden until a key";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new board per case, sharing the game, command and front-end, so each key script starts
        // with the selection hidden.
        vista::Tablero tab{m.juego, mando, frente};
        for (Tecla k : c.teclas) tab.tecla(k);
        // encaja takes a hand slot and answers whether the tile fits the left end and the right
        // end.
        EXPECT_EQ(tab.seleccion().encaja(tab.seleccion().manoSlot()), c.encaja);
        EXPECT_EQ(tab.seleccion().marcos(), c.marcos);
    }
}

}  // namespace

// The pointer over the board: the drag's icon wins over the hourglass, which
// wins over the window's arrow; each picture keeps one key at every scale.
TEST(TableroCursor, TheDragsIconThenTheHourglassThenTheArrow) {
    using vista::FormaCursor;
    struct Caso {
        PunteroArrastre icono;
        bool espera;
        FormaCursor forma;
        // The picture's hot spot: {0,0} for the system shapes, {16,16} for the tile and reject
        // pictures, {16,19} for accept.
        Punto punta;
    };
    const Caso casos[] = {
        {{}, false, FormaCursor::Flecha, {0, 0}},
        {{}, true, FormaCursor::Espera, {0, 0}},
        {{Puntero::Ficha, indiceCanonico(2, 4)}, true, FormaCursor::Propia, {16, 16}},
        {{Puntero::Aceptar}, true, FormaCursor::Propia, {16, 19}},
        {{Puntero::Rechazar}, false, FormaCursor::Propia, {16, 16}},
        // A tile outside the set has no picture.
        {{Puntero::Ficha, 0}, true, FormaCursor::Espera, {0, 0}},
        {{Puntero::Ficha, 29}, false, FormaCursor::Flecha, {0, 0}},
    };
    for (const Caso& c : casos) {
        const vista::Cursor k = vista::cursorDe(c.icono, c.espera);
        EXPECT_EQ(k.forma, c.forma) << static_cast<int>(c.icono.puntero) << " " << c.icono.ficha;
        EXPECT_EQ(k.punta, c.punta) << static_cast<int>(c.icono.puntero);
        // Only Propia shapes come with pixels; the system arrow and hourglass come back empty.
        EXPECT_EQ(vista::imagenDe(k, 2).px.empty(), c.forma != FormaCursor::Propia);
    }
    // One key per picture, the same while waiting or not.
    const PunteroArrastre iconos[] = {{Puntero::Aceptar}, {Puntero::Rechazar}, {Puntero::Ficha, 1}, {Puntero::Ficha, 28}};
    // Across waiting and not waiting, two keys match exactly when the icons match, so for these
    // four icons the hourglass flag never changes a picture's key.
    for (const PunteroArrastre& a : iconos)
        for (const PunteroArrastre& b : iconos)
            EXPECT_EQ(vista::cursorDe(a, false).clave == vista::cursorDe(b, true).clave, a == b);
    // The picture is the icon's, at the scale asked.
    const vista::Cursor ficha = vista::cursorDe({Puntero::Ficha, indiceCanonico(2, 4)}, false);
    // A tile cursor at a fractional scale is exactly the art module's picture of that tile at that
    // scale.
    EXPECT_EQ(vista::imagenDe(ficha, 1.5), vista::arte::ficPicIndice(indiceCanonico(2, 4), 1.5));
    EXPECT_EQ(vista::imagenDe(vista::cursorDe({Puntero::Aceptar}, false), 2), vista::arte::aceptar(2));
}

TEST(TableroBotones, EnterPressesTheButtonAndThePageKeysAreTheBoards) {
    using TB = vista::Tablero::TeclaBoton;
    // With focus on a button, Enter presses it and both page keys go to the board; every other key
    // tried here is TB::Propia.
    EXPECT_EQ(vista::Tablero::teclaEnBoton(Tecla::Intro), TB::Pulsar);
    EXPECT_EQ(vista::Tablero::teclaEnBoton(Tecla::RePag), TB::DelTablero);
    EXPECT_EQ(vista::Tablero::teclaEnBoton(Tecla::AvPag), TB::DelTablero);
    for (Tecla t : {Tecla::Izquierda, Tecla::Derecha, Tecla::Inicio, Tecla::Fin, Tecla::Espacio, Tecla::Escape})
        EXPECT_EQ(vista::Tablero::teclaEnBoton(t), TB::Propia) << static_cast<int>(t);
}
