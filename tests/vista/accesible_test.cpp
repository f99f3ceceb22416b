// The board's items as a screen reader gets them, for any front-end: names
// in the game's language, tiles that keep their item wherever they sit, the
// focus, and what the narrator tells after a move.
#include <gtest/gtest.h>

#include "frente_falso.h"
#include "testing/armado.h"
#include "testing/mesa.h"
#include "vista/accesible.h"
#include "vista/mando.h"
#include "vista/tablero.h"

using namespace quindor;
using namespace quindor::vista::accesible;

namespace {

// The computer opened 6-6; ends 1 (left) and 4 (right); hand 2-4, 0-0, 1-4.
struct Modelo : ::testing::Test {
    prueba::Mesa m;
    vista::Mando mando{m.juego, [] {}};
    prueba_vista::FrenteFalso frente;
    vista::Tablero t{m.juego, mando, frente};

    void SetUp() override {
        m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
        m.juego.iniciar();
        m.ponerExtremos(1, 4);
        m.ponerMano({{2, 4}, {0, 0}, {1, 4}});
    }
    const Estado& e() const { return m.juego.estado(); }
    Item ficha(int a, int b) const { return {Tipo::Ficha, indiceCanonico(a, b)}; }
};

}  // namespace

TEST_F(Modelo, ItemsAreNamedInTheGamesLanguage) {
    struct Caso {
        Item item;
        const char *es, *en, *descEs;
    } casos[] = {
        {ficha(2, 4), "2-4", "2-4", "va a la derecha"},
        {ficha(0, 0), "0-0", "0-0", "no se puede jugar"},
        {ficha(1, 4), "1-4", "1-4", "va a ambos extremos"},
        {{Tipo::Mano, 0}, "Su mano", "Your hand", ""},
        {{Tipo::ExtremoIzquierdo, 0}, "extremo izquierdo 1", "left end 1", ""},
        {{Tipo::ExtremoDerecho, 0}, "extremo derecho 4", "right end 4", ""},
        {{Tipo::Com, 0}, "La computadora tiene 6 fichas", "The computer holds 6 tiles", ""},
        {{Tipo::Pozo, 0}, "Quedan 14 fichas en el pozo", "14 tiles left in the boneyard", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.es);
        m.almacen.escribir(ajustes::Idioma, "0");
        EXPECT_EQ(nombre(m.juego, c.item), c.es);
        EXPECT_EQ(descripcion(m.juego, t.seleccion(), c.item), c.descEs);
        m.almacen.escribir(ajustes::Idioma, "1");
        EXPECT_EQ(nombre(m.juego, c.item), c.en);
    }
    // A tile not in the hand is no item of the board.
    EXPECT_FALSE(presente(e(), ficha(5, 5)));
    EXPECT_EQ(nombre(m.juego, ficha(5, 5)), "");
    EXPECT_EQ(lugar(e(), ficha(5, 5)), vista::Rect{});
    EXPECT_EQ(lugar(e(), ficha(0, 0)), (vista::Rect{leftMano(2), topMano(2), 40, 20}));
}

TEST_F(Modelo, TheFocusIsTheSelectedTileOrThePickedEnd) {
    EXPECT_EQ(foco(m.juego, t.seleccion()), ficha(2, 4));
    t.tecla(vista::Tecla::Fin);  // shows the selection
    t.tecla(vista::Tecla::Fin);
    EXPECT_EQ(foco(m.juego, t.seleccion()), ficha(1, 4));
    t.tecla(vista::Tecla::Intro);  // 1-4 fits both ends: lifted over the left one
    EXPECT_EQ(foco(m.juego, t.seleccion()), (Item{Tipo::ExtremoIzquierdo, 0}));
    t.tecla(vista::Tecla::Derecha);
    EXPECT_EQ(foco(m.juego, t.seleccion()), (Item{Tipo::ExtremoDerecho, 0}));
    // Laid at the right end: 0-0 is now last, and the focus is its item.
    t.tecla(vista::Tecla::Intro);
    ASSERT_EQ(cuantas(e().Mano), 2);
    EXPECT_EQ(foco(m.juego, t.seleccion()), ficha(0, 0));
    EXPECT_EQ(fichaEn(e(), 2), ficha(0, 0));
    EXPECT_EQ(fichaEn(e(), 3), std::nullopt);
}

TEST_F(Modelo, TheNarratorTellsWhatIsNewOnce) {
    Narrador n;
    EXPECT_EQ(n.nuevo(m.juego), "Mano nueva. La computadora abrió con 6-6");
    EXPECT_EQ(n.nuevo(m.juego), "");
    EXPECT_EQ(n.ultimo(), "Mano nueva. La computadora abrió con 6-6");
    m.ponerManoCom({{4, 5}, {5, 6}});
    prueba::turnoCom(m.juego);
    EXPECT_EQ(n.nuevo(m.juego), "La computadora puso 4-5 a la derecha. La computadora tiene 1 ficha");
}

// While a window opens the announcements wait, and come out once, in the
// game's order, when the hold ends.
TEST_F(Modelo, AHeldAnnouncementComesOutOnceInOrder) {
    Observador o;
    EXPECT_EQ(o.soltar(), "");  // no hold, nothing held
    o.retener();
    EXPECT_TRUE(o.retenido());
    EXPECT_EQ(o.mirar(m.juego, t.seleccion()).anuncio, "");
    EXPECT_EQ(o.ultimo(), "");
    // A second look under the same hold adds what happened since.
    m.ponerManoCom({{4, 5}, {5, 6}});
    prueba::turnoCom(m.juego);
    const Cambios bajo = o.mirar(m.juego, t.seleccion());
    EXPECT_EQ(bajo.anuncio, "");
    EXPECT_FALSE(bajo.renombrados.empty());  // only the announcement waits
    const std::string dicho = o.soltar();
    EXPECT_EQ(dicho,
              "Mano nueva. La computadora abrió con 6-6. "
              "La computadora puso 4-5 a la derecha. La computadora tiene 1 ficha");
    EXPECT_FALSE(o.retenido());
    EXPECT_EQ(o.ultimo(), dicho);
    // Never twice: neither by another release nor by the next look.
    EXPECT_EQ(o.soltar(), "");
    EXPECT_EQ(o.mirar(m.juego, t.seleccion()).anuncio, "");
    EXPECT_EQ(o.ultimo(), dicho);
    // A hold with nothing new keeps the last announcement.
    o.retener();
    EXPECT_EQ(o.mirar(m.juego, t.seleccion()).anuncio, "");
    EXPECT_EQ(o.soltar(), "");
    EXPECT_EQ(o.ultimo(), dicho);
}

TEST_F(Modelo, TheObserverTellsWhatChangedSinceTheLastLook) {
    Observador o;
    const Cambios primera = o.mirar(m.juego, t.seleccion());
    EXPECT_EQ(primera.nuevas, (std::vector<int>{indiceCanonico(0, 0), indiceCanonico(1, 4), indiceCanonico(2, 4)}));
    EXPECT_TRUE(primera.manoReordenada);
    EXPECT_TRUE(primera.tableroRenombrado);
    EXPECT_EQ(primera.anuncio, "Mano nueva. La computadora abrió con 6-6");
    ASSERT_TRUE(primera.foco);
    EXPECT_EQ(*primera.foco, ficha(2, 4));

    // Nothing happened: nothing to tell.
    const Cambios nada = o.mirar(m.juego, t.seleccion());
    EXPECT_TRUE(nada.nuevas.empty() && nada.quitadas.empty() && nada.descritas.empty() && nada.renombrados.empty());
    EXPECT_FALSE(nada.manoReordenada || nada.tableroRenombrado || nada.foco);
    EXPECT_EQ(nada.anuncio, "");

    // The player lays 2-4 on the right: it leaves the hand, the right end
    // becomes 2, so 1-4 now fits the left end only and 0-0 still nothing; the
    // computer replies; the focus goes to the tile now at the selected place.
    ASSERT_TRUE(mando.soltar(1, buscarLibres(e().linea, Lado::Derecho)->interior));
    m.ponerManoCom({{2, 5}, {5, 6}, {3, 3}});
    prueba::turnoCom(m.juego);
    t.posicionCambio();
    const Cambios c = o.mirar(m.juego, t.seleccion());
    EXPECT_EQ(c.quitadas, (std::vector<int>{indiceCanonico(2, 4)}));
    EXPECT_TRUE(c.nuevas.empty());
    EXPECT_EQ(c.descritas, (std::vector<int>{indiceCanonico(1, 4)}));
    EXPECT_TRUE(c.manoReordenada);
    EXPECT_FALSE(c.tableroRenombrado);
    EXPECT_NE(std::find(c.renombrados.begin(), c.renombrados.end(), Item{Tipo::ExtremoDerecho, 0}), c.renombrados.end());
    EXPECT_NE(std::find(c.renombrados.begin(), c.renombrados.end(), Item{Tipo::Com, 0}), c.renombrados.end());
    EXPECT_EQ(c.anuncio.rfind("La computadora puso 2-5", 0), 0u) << c.anuncio;
    ASSERT_TRUE(c.foco);
    EXPECT_EQ(c.foco->tipo, Tipo::Ficha);

    // The language: the board, the hand and every fixed item are renamed.
    m.almacen.escribir(ajustes::Idioma, "1");
    const Cambios idioma = o.mirar(m.juego, t.seleccion());
    EXPECT_TRUE(idioma.tableroRenombrado);
    EXPECT_EQ(idioma.renombrados.size(), 5u);  // the hand, both ends, both counts
}
