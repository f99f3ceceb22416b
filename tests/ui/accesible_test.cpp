// What a screen reader gets from the board: its items and their names in the
// game's language, where its focus is, and the announcement of what the game
// recorded after each move.
#include <QAccessible>
#include <QAction>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "teclas.h"
#include "ui/tablero_accesible.h"

using namespace prueba_ui;
using namespace quindor;

namespace {

// The accessibility events the board sends about itself and its items.
struct Evento {
    QAccessible::Event tipo;
    QAccessible::Role rol;
    QString nombre;
};
std::vector<Evento>* capturados = nullptr;

void capturar(QAccessibleEvent* ev) {
    if (!capturados) return;
    QAccessibleInterface* i = ev->accessibleInterface();
    if (!i) return;
    capturados->push_back({ev->type(), i->role(), i->text(QAccessible::Name)});
}

struct Accesible : Teclas {
    std::vector<Evento> sucesos;

    void SetUp() override {
        Teclas::SetUp();
        capturados = &sucesos;
        accesible::escuchar(capturar);
    }
    void TearDown() override {
        accesible::escuchar(nullptr);
        capturados = nullptr;
        Teclas::TearDown();
    }
    QAccessibleInterface* arbol() const { return QAccessible::queryAccessibleInterface(tablero()); }
    QStringList nombres(QAccessible::Role rol) const {
        QStringList r;
        for (const Evento& s : sucesos)
            if (s.tipo == QAccessible::NameChanged && s.rol == rol) r << s.nombre;
        return r;
    }
};

struct Idioma {
    bool ingles;
    QString tablero, mano, izquierdo, derecho, com, pozo, apertura, noVa, vaDerecha;
};
const Idioma Idiomas[] = {
    {false, "Tablero", "Su mano", "extremo izquierdo 6", "extremo derecho 6", "La computadora tiene 6 fichas",
     "Quedan 14 fichas en el pozo", "Mano nueva. La computadora abrió con 6-6", "no se puede jugar",
     "va a la derecha"},
    {true, "Board", "Your hand", "left end 6", "right end 6", "The computer holds 6 tiles", "14 tiles left in the boneyard",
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
        const QStringList fijos{l.mano, l.izquierdo, l.derecho, l.com, l.pozo, l.apertura};
        ASSERT_GE(t->childCount(), fijos.size() + 2);  // and the two panels
        for (int i = 0; i < t->childCount(); ++i) {
            QAccessibleInterface* c = t->child(i);
            ASSERT_NE(c, nullptr) << i;
            EXPECT_EQ(t->indexOfChild(c), i);
            EXPECT_EQ(c->parent(), t) << i;
            if (i < fijos.size()) {
                EXPECT_EQ(c->text(QAccessible::Name), fijos[i]);
            }
        }
        EXPECT_EQ(t->child(5)->role(), QAccessible::Notification);
        // The panels are still there after the board's own items.
        EXPECT_EQ(t->child(fijos.size())->object(), pozo());
        // The hand is a list of the tiles alone, so a tile is "2 of 7".
        QAccessibleInterface* lista = t->child(0);
        EXPECT_EQ(lista->role(), QAccessible::List);
        ASSERT_EQ(lista->childCount(), mano.size());
        for (int i = 0; i < mano.size(); ++i) {
            QAccessibleInterface* c = lista->child(i);
            ASSERT_NE(c, nullptr) << i;
            EXPECT_EQ(c->text(QAccessible::Name), mano[i]);
            EXPECT_EQ(c->role(), QAccessible::ListItem);
            EXPECT_EQ(c->parent(), lista);
            EXPECT_EQ(lista->indexOfChild(c), i);
            EXPECT_TRUE(c->state().focusable);
            EXPECT_EQ(c->text(QAccessible::Description), l.noVa);  // nothing fits 6-6
        }

        // The focus is on the selected tile and follows it.
        EXPECT_EQ(t->focusChild(), lista->child(0));
        EXPECT_TRUE(lista->child(0)->state().focused);
        sucesos.clear();
        tecla(Qt::Key_End);
        EXPECT_EQ(t->focusChild(), lista->child(6));
        EXPECT_FALSE(lista->child(0)->state().focused);
        EXPECT_TRUE(lista->child(6)->state().focused);
        ASSERT_FALSE(sucesos.empty());
        EXPECT_EQ(sucesos.back().tipo, QAccessible::Focus);
        EXPECT_EQ(sucesos.back().nombre, "1-5");

        // A drawn tile appears as a new item; the counts change their names.
        azar.agregarFicha(indiceCanonico(4, 6));
        const int hijos = lista->childCount();
        sucesos.clear();
        tecla(Qt::Key_Tab);
        tecla(Qt::Key_Space);
        ASSERT_EQ(lista->childCount(), hijos + 1);
        EXPECT_EQ(lista->child(7)->text(QAccessible::Name), "4-6");
        EXPECT_EQ(lista->child(7)->text(QAccessible::Description), l.ingles ? "fits both ends" : "va a ambos extremos");
        bool creado = false;
        for (const Evento& s : sucesos) creado |= s.tipo == QAccessible::ObjectCreated && s.nombre == "4-6";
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
        EXPECT_EQ(t->focusChild(), lista->child(7));

        TearDown();
        SetUp();
    }
}

TEST_F(Accesible, NamesFollowALanguageSwitchAtOnce) {
    abrirActiva();
    QAccessibleInterface* t = arbol();
    EXPECT_EQ(t->child(1)->text(QAccessible::Name), "extremo izquierdo 6");
    accionIdioma(1)->trigger();
    EXPECT_EQ(t->text(QAccessible::Name), "Board");
    EXPECT_EQ(t->child(1)->text(QAccessible::Name), "left end 6");
    EXPECT_EQ(t->child(0)->child(0)->text(QAccessible::Description), "does not fit");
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
        EXPECT_TRUE(nombres(QAccessible::Notification).isEmpty()) << "the player's own move is not announced";
        // The laid tile's item is gone; 0-0 now sits at the selected place,
        // and the focus goes to its item, which a screen reader speaks.
        int quitadas = 0;
        for (const Evento& s : sucesos)
            quitadas += s.tipo == QAccessible::ObjectDestroyed && s.rol == QAccessible::ListItem;
        EXPECT_EQ(quitadas, 1);
        ASSERT_FALSE(sucesos.empty());
        EXPECT_EQ(sucesos.back().tipo, QAccessible::Focus);
        EXPECT_EQ(sucesos.back().nombre, "0-0");
        esperarCom();
        EXPECT_EQ(extremos().first, 2);
        // The draw is told as its notice opens, the lay when the move ends.
        const QStringList esperados =
            l.ingles ? QStringList{"The computer drew a tile. The computer holds 3 tiles. 13 tiles left in the boneyard",
                                   "The computer laid 1-2 on the left. The computer holds 2 tiles"}
                     : QStringList{"La computadora pidió una ficha. La computadora tiene 3 fichas. Quedan 13 fichas "
                                   "en el pozo",
                                   "La computadora puso 1-2 a la izquierda. La computadora tiene 2 fichas"};
        EXPECT_EQ(nombres(QAccessible::Notification), esperados);
        EXPECT_EQ(accesible::ultimoAnuncio(*tablero()), esperados.back());
        int mostrados = 0;
        for (const Evento& s : sucesos) mostrados += s.tipo == QAccessible::ObjectShow;
        EXPECT_EQ(mostrados, 2);
        // The notice of the draw is still shown, as before.
        EXPECT_EQ(contestadas, QStringList{v->windowTitle()});
        EXPECT_TRUE(nombres(QAccessible::StaticText).contains(l.ingles ? "left end 2" : "extremo izquierdo 2"));
        TearDown();
        SetUp();
    }
}

// The computer's draw opens its notice as the draw is recorded: the notice's
// own words are its description, and the draw's sentence waits until the
// notice is up, so the window's opening neither cuts it off nor buries it.
// It is told once, while the notice is open, after the notice was shown.
TEST_F(Accesible, ADrawIsToldOnceItsNoticeIsUp) {
    contestador.stop();
    abrirActiva();
    prueba::ponerExtremos(*juego, 1, 4);
    prueba::ponerMano(*juego, {{2, 4}, {0, 0}});
    prueba::ponerManoCom(*juego, {{5, 6}, {0, 6}});
    v->refrescar();
    azar.agregarFicha(indiceCanonico(1, 2));

    QStringList alAbrirse, alCerrarla;
    std::string descripcion;
    QPointer<QWidget> vista;
    int vueltas = 0;
    QTimer respuesta;
    respuesta.setInterval(0);
    QObject::connect(&respuesta, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        if (w != vista) {
            vista = w;
            vueltas = 0;
            alAbrirse = nombres(QAccessible::Notification);
            descripcion = w->accessibleDescription().toStdString();
            return;
        }
        // Answered once the sentence came, or after a while without it.
        if (nombres(QAccessible::Notification) == alAbrirse && ++vueltas < 2000) return;
        alCerrarla = nombres(QAccessible::Notification);
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
    });
    respuesta.start();
    sucesos.clear();
    tecla(Qt::Key_Home);
    tecla(Qt::Key_Return);
    esperarCom();
    respuesta.stop();

    const QString robo = "La computadora pidió una ficha. La computadora tiene 3 fichas. Quedan 13 fichas en el pozo";
    EXPECT_EQ(descripcion, "Pido una ficha");
    EXPECT_TRUE(alAbrirse.isEmpty()) << alAbrirse.join(" | ").toStdString();
    EXPECT_EQ(alCerrarla, QStringList{robo});
    EXPECT_EQ(nombres(QAccessible::Notification),
              (QStringList{robo, "La computadora puso 1-2 a la izquierda. La computadora tiene 2 fichas"}));
}

TEST_F(Accesible, TheSelectedTileIsToldWhenTheBoardTakesTheFocus) {
    abrirActiva();
    tecla(Qt::Key_End);
    tecla(Qt::Key_Tab);  // to the draw/pass button
    ASSERT_FALSE(tablero()->hasFocus());
    sucesos.clear();
    tecla(Qt::Key_Tab, Qt::ShiftModifier);  // back to the board
    ASSERT_TRUE(tablero()->hasFocus());
    QCoreApplication::processEvents();
    ASSERT_FALSE(sucesos.empty());
    EXPECT_EQ(sucesos.back().tipo, QAccessible::Focus);
    EXPECT_EQ(sucesos.back().nombre, "1-5");
}

TEST_F(Accesible, TotalsAndArrowsSayWhatTheyAre) {
    abrirActiva();
    EXPECT_EQ(total(0)->accessibleName(), "Sus puntos: 0");
    EXPECT_EQ(total(1)->accessibleName(), "Puntos de la computadora: 0");
    EXPECT_EQ(flecha(0)->accessibleName(), "Mover la línea a la derecha");
    EXPECT_EQ(flecha(1)->accessibleName(), "Mover la línea a la izquierda");
    EXPECT_EQ(flecha(0)->text(), "->");
    accionIdioma(1)->trigger();
    EXPECT_EQ(total(0)->accessibleName(), "Your points: 0");
    EXPECT_EQ(total(1)->accessibleName(), "The computer's points: 0");
    EXPECT_EQ(flecha(1)->accessibleName(), "Move the line left");
    EXPECT_EQ(flecha(1)->text(), "<-");
}
