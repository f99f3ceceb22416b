// What a screen reader gets from the board: its items and their names in the
// game's language, where its focus is, and the announcement of each computer
// move.
#include <QAccessible>
#include <QAction>
#include <functional>

#include "teclas.h"
#include "ui/tablero_accesible.h"

using namespace prueba_ui;
using namespace quindor;

namespace {

// The accessibility events the board sends about itself and its items.
struct EventoAccesible {
    QAccessible::Event tipo;
    QAccessible::Role rol;
    QString nombre;
};
std::vector<EventoAccesible>* capturados = nullptr;

void capturar(QAccessibleEvent* ev) {
    if (!capturados) return;
    QAccessibleInterface* i = ev->accessibleInterface();
    if (!i) return;
    capturados->push_back({ev->type(), i->role(), i->text(QAccessible::Name)});
}

struct Accesible : Teclas {
    std::vector<EventoAccesible> sucesos;

    void SetUp() override {
        Teclas::SetUp();
        capturados = &sucesos;
        accesible::observar(capturar);
    }
    void TearDown() override {
        accesible::observar(nullptr);
        capturados = nullptr;
        Teclas::TearDown();
    }
    QAccessibleInterface* arbol() const { return QAccessible::queryAccessibleInterface(tablero()); }
    QStringList nombres(QAccessible::Role rol) const {
        QStringList r;
        for (const EventoAccesible& s : sucesos)
            if (s.tipo == QAccessible::NameChanged && s.rol == rol) r << s.nombre;
        return r;
    }
};

struct Idioma {
    bool ingles;
    QString tablero, izquierdo, derecho, com, pozo, apertura, noVa, vaDerecha;
};
const Idioma Idiomas[] = {
    {false, "Tablero", "extremo izquierdo 6", "extremo derecho 6", "La computadora tiene 6 fichas",
     "Quedan 14 fichas en el pozo", "Mano nueva. La computadora abrió con 6-6", "no se puede jugar",
     "va a la derecha"},
    {true, "Board", "left end 6", "right end 6", "The computer holds 6 tiles", "14 tiles left in the boneyard",
     "New hand. The computer opened with 6-6", "does not fit", "fits the right end"},
};

}  // namespace

TEST_F(Accesible, BoardItemsAndFocusInBothLanguages) {
    for (const Idioma& l : Idiomas) {
        SCOPED_TRACE(l.ingles ? "English" : "Spanish");
        almacen.escribir(ajustes::Idioma, l.ingles ? "1" : "0");
        abrirActiva();
        QAccessibleInterface* t = arbol();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->text(QAccessible::Name), l.tablero);
        const QStringList mano{"0-1", "0-2", "1-3", "2-4", "3-5", "0-4", "1-5"};
        const QStringList fijos{l.izquierdo, l.derecho, l.com, l.pozo, l.apertura};
        ASSERT_GE(t->childCount(), mano.size() + fijos.size() + 2);  // and the two panels
        for (int i = 0; i < t->childCount(); ++i) {
            QAccessibleInterface* c = t->child(i);
            ASSERT_NE(c, nullptr) << i;
            EXPECT_EQ(t->indexOfChild(c), i);
            EXPECT_EQ(c->parent(), t) << i;
            if (i < mano.size()) {
                EXPECT_EQ(c->text(QAccessible::Name), mano[i]);
                EXPECT_EQ(c->role(), QAccessible::ListItem);
                EXPECT_TRUE(c->state().focusable);
                EXPECT_EQ(c->text(QAccessible::Description), l.noVa);  // nothing fits 6-6
            } else if (i < mano.size() + fijos.size()) {
                EXPECT_EQ(c->text(QAccessible::Name), fijos[i - mano.size()]);
            }
        }
        EXPECT_EQ(t->child(mano.size() + 4)->role(), QAccessible::AlertMessage);
        // The panels are still there after the board's own items.
        EXPECT_EQ(t->child(mano.size() + fijos.size())->object(), pozo());

        // The focus is on the selected tile and follows it.
        EXPECT_EQ(t->focusChild(), t->child(0));
        EXPECT_TRUE(t->child(0)->state().focused);
        sucesos.clear();
        tecla(Qt::Key_End);
        EXPECT_EQ(t->focusChild(), t->child(6));
        EXPECT_FALSE(t->child(0)->state().focused);
        EXPECT_TRUE(t->child(6)->state().focused);
        ASSERT_FALSE(sucesos.empty());
        EXPECT_EQ(sucesos.back().tipo, QAccessible::Focus);
        EXPECT_EQ(sucesos.back().nombre, "1-5");

        // A drawn tile appears as a new item; the counts change their names.
        azar.agregarFicha(indiceCanonico(4, 6));
        const int hijos = t->childCount();
        sucesos.clear();
        tecla(Qt::Key_Tab);
        tecla(Qt::Key_Space);
        ASSERT_EQ(t->childCount(), hijos + 1);
        EXPECT_EQ(t->child(7)->text(QAccessible::Name), "4-6");
        EXPECT_EQ(t->child(7)->text(QAccessible::Description), l.ingles ? "fits both ends" : "va a ambos extremos");
        bool creado = false;
        for (const EventoAccesible& s : sucesos) creado |= s.tipo == QAccessible::ObjectCreated && s.nombre == "4-6";
        EXPECT_TRUE(creado);
        EXPECT_EQ(nombres(QAccessible::StaticText),
                  QStringList{l.ingles ? "13 tiles left in the boneyard" : "Quedan 13 fichas en el pozo"});

        // A tile lifted over both ends moves the focus to the end picked.
        tecla(Qt::Key_Tab, Qt::ShiftModifier);
        tecla(Qt::Key_End);
        tecla(Qt::Key_Return);
        ASSERT_TRUE(tablero()->teclado().levantada());
        EXPECT_EQ(t->focusChild()->text(QAccessible::Name), l.izquierdo);
        tecla(Qt::Key_Right);
        EXPECT_EQ(t->focusChild()->text(QAccessible::Name), l.derecho);
        EXPECT_TRUE(t->focusChild()->state().focused);
        EXPECT_EQ(sucesos.back().tipo, QAccessible::Focus);
        EXPECT_EQ(sucesos.back().nombre, l.derecho);
        tecla(Qt::Key_Escape);
        EXPECT_EQ(t->focusChild(), t->child(7));

        TearDown();
        SetUp();
    }
}

TEST_F(Accesible, NamesFollowALanguageSwitchAtOnce) {
    abrirActiva();
    QAccessibleInterface* t = arbol();
    EXPECT_EQ(t->child(7)->text(QAccessible::Name), "extremo izquierdo 6");
    accionIdioma(1)->trigger();
    EXPECT_EQ(t->text(QAccessible::Name), "Board");
    EXPECT_EQ(t->child(7)->text(QAccessible::Name), "left end 6");
    EXPECT_EQ(t->child(0)->text(QAccessible::Description), "does not fit");
}

TEST_F(Accesible, TheComputersMovesAreAnnouncedInBothLanguages) {
    for (const Idioma& l : Idiomas) {
        SCOPED_TRACE(l.ingles ? "English" : "Spanish");
        almacen.escribir(ajustes::Idioma, l.ingles ? "1" : "0");
        abrirActiva();
        EXPECT_EQ(accesible::ultimoAnuncio(*tablero()), l.apertura);
        // Ends 1 and 4. The player lays 2-4 on the right; the computer has
        // nothing for 1 or 2, draws 1-2 and lays it on the left.
        prueba::ponerExtremos(*juego, 1, 4);
        prueba::ponerMano(*juego, {{2, 4}, {0, 0}});
        prueba::ponerManoCom(*juego, {{5, 6}, {0, 6}});
        v->refrescar();
        azar.agregarFicha(indiceCanonico(1, 2));
        sucesos.clear();
        tecla(Qt::Key_Home);
        tecla(Qt::Key_Return);
        ASSERT_EQ(cuantas(juego->estado().Mano), 1);
        EXPECT_TRUE(nombres(QAccessible::AlertMessage).isEmpty()) << "the player's own move is not announced";
        // The first item now stands for 0-0 and says so; the second is gone.
        EXPECT_EQ(nombres(QAccessible::ListItem), QStringList{"0-0"});
        int quitadas = 0;
        for (const EventoAccesible& s : sucesos)
            quitadas += s.tipo == QAccessible::ObjectDestroyed && s.rol == QAccessible::ListItem;
        EXPECT_EQ(quitadas, 1);
        esperarCom();
        EXPECT_EQ(extremos().first, 2);
        const QStringList esperados =
            l.ingles ? QStringList{"The computer drew a tile", "The computer laid 1-2 on the left"}
                     : QStringList{"La computadora pidió una ficha", "La computadora puso 1-2 a la izquierda"};
        EXPECT_EQ(nombres(QAccessible::AlertMessage), esperados);
        EXPECT_EQ(accesible::ultimoAnuncio(*tablero()), esperados.back());
        int alertas = 0;
        for (const EventoAccesible& s : sucesos) alertas += s.tipo == QAccessible::Alert;
        EXPECT_EQ(alertas, 2);
        // The notice of the draw is still shown, as before.
        EXPECT_EQ(contestadas, QStringList{v->windowTitle()});
        EXPECT_TRUE(nombres(QAccessible::StaticText).contains(l.ingles ? "left end 2" : "extremo izquierdo 2"));
        TearDown();
        SetUp();
    }
}

namespace {
// One computer move on a game with no windows, read as an announcement.
struct CasoAnuncio {
    const char* nombre;
    std::function<void(prueba::Mesa&)> preparar;
    std::function<void(Juego&)> jugar;
    QString es, en;
};
}  // namespace

TEST(Anuncio, EachKindOfMoveHasItsSentence) {
    auto abierta = [](prueba::Mesa& m) {
        m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
        m.juego.iniciar();
        m.ponerExtremos(1, 4);
    };
    const CasoAnuncio casos[] = {
        {"lay on the left",
         [&](prueba::Mesa& m) { abierta(m); m.ponerManoCom({{1, 5}, {5, 6}}); },
         [](Juego& j) { prueba::turnoCom(j); }, "La computadora puso 1-5 a la izquierda",
         "The computer laid 1-5 on the left"},
        {"lay on the right",
         [&](prueba::Mesa& m) { abierta(m); m.ponerManoCom({{4, 5}, {5, 6}}); },
         [](Juego& j) { prueba::turnoCom(j); }, "La computadora puso 4-5 a la derecha",
         "The computer laid 4-5 on the right"},
        {"two draws, then a lay, with no refresh between",
         [&](prueba::Mesa& m) { abierta(m); m.ponerManoCom({{5, 6}}); m.pedira({3, 3}); m.pedira({1, 2}); },
         [](Juego& j) { prueba::turnoCom(j); },
         "La computadora pidió una ficha. La computadora pidió una ficha. La computadora puso 1-2 a la izquierda",
         "The computer drew a tile. The computer drew a tile. The computer laid 1-2 on the left"},
        {"pass",
         [&](prueba::Mesa& m) {
             abierta(m);
             m.ponerManoCom({{5, 6}});
             prueba::armar(m.juego).Pedidas = PedidasMax;
         },
         [](Juego& j) { prueba::turnoCom(j); }, "La computadora pasó", "The computer passed"},
        {"the player's own lay",
         [&](prueba::Mesa& m) { abierta(m); m.ponerMano({{2, 4}, {0, 0}}); },
         [](Juego& j) { j.soltar(1, buscarLibres(j.estado().linea, Lado::Derecho)->interior); }, "", ""},
        {"the player's own draw",
         [&](prueba::Mesa& m) { abierta(m); m.pedira({3, 3}); },
         [](Juego& j) { j.Command1_Click(); }, "", ""},
        {"a new hand the computer opens",
         [](prueba::Mesa& m) {
             m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
             m.juego.iniciar();
             // Another deal that the computer opens with 6-6 again.
             m.guion({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {0, 1}},
                     {{6, 6}, {0, 2}, {1, 3}, {2, 4}, {3, 5}, {0, 4}, {1, 5}});
         },
         [](Juego& j) { j.abandonar(); }, "Mano nueva. La computadora abrió con 6-6",
         "New hand. The computer opened with 6-6"},
        {"a new hand the player opens and the computer answers",
         [](prueba::Mesa& m) {
             m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
             m.juego.iniciar();
             // The player holds 6-6 and opens; the computer can answer only with 3-6.
             m.guion({{6, 6}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}},
                     {{3, 6}, {0, 1}, {0, 2}, {1, 3}, {2, 4}, {0, 4}, {1, 5}});
         },
         [](Juego& j) { j.abandonar(); },
         "Mano nueva. Ud. abrió con 6-6. La computadora puso 3-6 a la izquierda",
         "New hand. You opened with 6-6. The computer laid 3-6 on the left"},
    };
    for (const CasoAnuncio& c : casos) {
        SCOPED_TRACE(c.nombre);
        prueba::Mesa m;
        c.preparar(m);
        const accesible::Foto antes = accesible::foto(m.juego);
        c.jugar(m.juego);
        const accesible::Foto despues = accesible::foto(m.juego);
        EXPECT_EQ(accesible::anunciar(antes, despues, false), c.es);
        EXPECT_EQ(accesible::anunciar(antes, despues, true), c.en);
        // Nothing happened since: nothing to say.
        EXPECT_EQ(accesible::anunciar(despues, despues, true), "");
    }
}
