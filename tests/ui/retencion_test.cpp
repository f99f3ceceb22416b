// The computer's pending reply under the windows the player opens, and a
// drop on a scroll arrow, on the real main window.
#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "modal.h"
#include "ventana.h"

using namespace prueba_ui;
using namespace quindor;

namespace {

void pulsar(QWidget* w, const QString& texto) {
    for (auto* b : w->findChildren<QAbstractButton*>())
        if (b->text().remove('&') == texto) {
            b->click();
            return;
        }
    ADD_FAILURE() << "no button " << texto.toStdString() << " in " << w->windowTitle().toStdString();
}

// What the board held while a window was open over it.
struct BajoLaVentana {
    bool visto = false;
    int manoCom = -1;
    int ultJugada = -1;
};

struct Retencion : Ventana {
    // The player lays 2-4 on the right; the computer (1-5, 5-6, 0-6) has a
    // reply ready for the tick 25 ms later.
    void jugarYDejarPendiente() {
        abrir();
        prueba::ponerExtremos(*juego, 1, 4);
        prueba::ponerMano(*juego, {{2, 4}, {0, 0}, {3, 3}});
        prueba::ponerManoCom(*juego, {{1, 5}, {5, 6}, {0, 6}});
        v->refrescar();
        const auto der = *buscarLibres(juego->estado().linea, Lado::Derecho);
        const Slot& s = juego->estado().linea.Jugada[der.interior];
        QTest::mousePress(tablero(), Qt::LeftButton, {}, QPoint(38, 249));
        QTest::mouseRelease(tablero(), Qt::LeftButton, {}, QPoint(s.Left + 10, s.Top + 10));
        ASSERT_TRUE(juego->estado().Timer1Activo);
        ASSERT_EQ(cuantas(juego->estado().Mano_Com), 3);
    }

    // Waits inside the window's own event loop until the tick has fallen and
    // is held back (however long a loaded machine takes to fire it), then
    // notes the board.
    void anotar(BajoLaVentana& b) {
        EXPECT_TRUE(QTest::qWaitFor([this] { return sesion->mando().tickRetenido(); }, 5000))
            << "no tick held back under the window";
        b.visto = true;
        b.manoCom = cuantas(juego->estado().Mano_Com);
        b.ultJugada = juego->estado().linea.UltJugada;
    }
};

}  // namespace

TEST_F(Retencion, TheReplyWaitsUnderAWindowAndFollowsWhenItIsDismissed) {
    struct Caso {
        const char* nombre;
        std::function<void(Retencion&)> abrirVentana;
        QString respuesta;
    };
    const Caso casos[] = {
        {"New game, No", [](Retencion& t) { t.accionMenu1(0)->trigger(); }, "No"},
        {"Options, Cancel", [](Retencion& t) { t.accionOpciones()->trigger(); }, "Cancelar"},
        {"About, O.K.", [](Retencion& t) { t.accionAcerca()->trigger(); }, "Aceptar"},
        {"close box, No", [](Retencion& t) { t.v->close(); }, "No"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        jugarYDejarPendiente();
        const int linea = juego->estado().linea.UltJugada;
        BajoLaVentana bajo;
        alAbrirModal([&](QWidget* w) {
            anotar(bajo);
            pulsar(w, c.respuesta);
        });
        c.abrirVentana(*this);
        ASSERT_TRUE(bajo.visto);
        EXPECT_EQ(bajo.manoCom, 3) << "the computer moved under the window";
        EXPECT_EQ(bajo.ultJugada, linea);
        // Dismissed: the reply follows at once, exactly one move.
        EXPECT_FALSE(juego->estado().Timer1Activo);
        EXPECT_EQ(cuantas(juego->estado().Mano_Com), 2);
        EXPECT_GT(juego->estado().linea.UltJugada, linea);
        EXPECT_NE(v->cursor().shape(), Qt::WaitCursor);
        EXPECT_TRUE(v->isVisible());
        TearDown();
        SetUp();
    }
}

TEST_F(Retencion, ANewGameOrAcceptedOptionsDropTheOldReply) {
    struct Caso {
        const char* nombre;
        std::function<void(Retencion&)> abrirVentana;
        std::function<void(Retencion&, QWidget*)> responder;
    };
    const Caso casos[] = {
        {"New game, Yes", [](Retencion& t) { t.accionMenu1(0)->trigger(); },
         [](Retencion&, QWidget* w) { pulsar(w, QStringLiteral("Sí")); }},
        {"Options changed, OK",
         [](Retencion& t) { t.accionOpciones()->trigger(); },
         [](Retencion&, QWidget* w) {
             w->findChild<QRadioButton*>(QStringLiteral("Option1(0)"))->click();
             alAbrirModal([](QWidget* caja) { pulsar(caja, QStringLiteral("Aceptar")); }, 5000,
                          cajaCon(QStringLiteral("El juego actual sera terminado para reflejar los cambios")));
             w->findChild<QPushButton*>(QStringLiteral("Command1(1)"))->click();
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        jugarYDejarPendiente();
        prueba::armar(*juego).hoja.anotar(9, 4);
        BajoLaVentana bajo;
        alAbrirModal([&](QWidget* w) {
            anotar(bajo);
            // The new hand: the computer holds 6-6, opens, and the player moves.
            prueba::guion(azar, prueba::JugadorSinDobles, prueba::ComConSeisDoble);
            c.responder(*this, w);
        });
        c.abrirVentana(*this);
        ASSERT_TRUE(bajo.visto);
        EXPECT_EQ(bajo.manoCom, 3);
        QTest::qWait(60);  // a stale tick must not play in the new hand
        EXPECT_FALSE(juego->estado().Timer1Activo);
        EXPECT_EQ(juego->estado().linea.UltJugada, 5) << "only the opening tile is on the line";
        EXPECT_EQ(cuantas(juego->estado().Mano), 7);
        EXPECT_EQ(cuantas(juego->estado().Mano_Com), 6);
        EXPECT_EQ(juego->estado().hoja.Label4[0], "0");
        EXPECT_TRUE(juego->aceptaJugador());
        EXPECT_NE(v->cursor().shape(), Qt::WaitCursor);
        TearDown();
        SetUp();
    }
}

TEST_F(Retencion, LeavingDropsTheReply) {
    jugarYDejarPendiente();
    BajoLaVentana bajo;
    alAbrirModal([&](QWidget* w) {
        anotar(bajo);
        pulsar(w, QStringLiteral("Sí"));
    });
    EXPECT_TRUE(v->close());
    ASSERT_TRUE(bajo.visto);
    EXPECT_EQ(bajo.manoCom, 3);
    EXPECT_EQ(cuantas(juego->estado().Mano_Com), 3) << "no move after the player chose to leave";
}

TEST_F(Ventana, AScrollArrowCoversTheSlotBeneathIt) {
    abrir();
    prueba::ponerExtremos(*juego, 1, 4);
    prueba::ponerMano(*juego, {{1, 2}, {0, 0}});
    // The left end's free pair brought under the "->" arrow at (37, 149).
    const auto izq = *buscarLibres(juego->estado().linea, Lado::Izquierdo);
    prueba::armar(*juego).linea.Jugada[izq.interior].Left = 37;
    prueba::armar(*juego).linea.Jugada[izq.interior].Top = 149;
    prueba::armar(*juego).linea.Command3[0] = true;
    v->refrescar();
    ASSERT_TRUE(flecha(0)->isVisible());
    const QPoint sobreFlecha(47, 159);

    QTest::mousePress(tablero(), Qt::LeftButton, {}, QPoint(18, 249));
    const QImage deFicha = tablero()->cursor().pixmap().toImage();
    QTest::mouseMove(tablero(), sobreFlecha);
    EXPECT_EQ(tablero()->cursor().pixmap().toImage(), deFicha) << "no accept icon over the arrow";
    QTest::mouseRelease(tablero(), Qt::LeftButton, {}, sobreFlecha);
    EXPECT_EQ(cuantas(juego->estado().Mano), 2);
    EXPECT_EQ(juego->estado().linea.Jugada[izq.interior].Tag, Libres);

    // With the arrow hidden the same place takes the tile.
    prueba::armar(*juego).linea.Command3[0] = false;
    v->refrescar();
    QTest::mousePress(tablero(), Qt::LeftButton, {}, QPoint(18, 249));
    QTest::mouseRelease(tablero(), Qt::LeftButton, {}, sobreFlecha);
    EXPECT_EQ(cuantas(juego->estado().Mano), 1);
}
