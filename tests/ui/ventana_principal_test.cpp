/*
 * Tests the real main window through the Ventana fixture. They check the dealt board pixel by
 * pixel, the drag pointer and the hand-off to the computer, and the language switch and its stored
 * setting. They also cover the shortcuts and close questions, and compare the on-screen board with
 * the layer's own composed picture. Most tests call abrir(), edit the game state with the prueba
 * helpers, then call v->refrescar() so the window redraws before any check. Respondedor arms its
 * handler with alAbrirModal, so responder() must run before the action that opens the window.
 */
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <vector>

#include "modal.h"
#include "ui/arte/imagen_qt.h"
#include "ventana.h"
#include "vista/arte/iconos.h"
#include "vista/composicion.h"

using namespace prueba_ui;
using namespace quindor;

namespace {
// Presses the button with this text in the next modal window; records the
// window's text and title.
struct Respondedor {
    // titulo is read from every window, while texto is filled only when the window is a
    // QMessageBox and otherwise stays empty.
    QString texto, titulo;
    bool visto = false;
    // Buttons are matched with their '&' mnemonic marks removed on both sides, so "Sí" matches
    // "&Sí". When no button matches, nothing is clicked and only visto, titulo and texto are set.
    void responder(const QString& boton) {
        alAbrirModal([this, boton](QWidget* w) {
            visto = true;
            titulo = w->windowTitle();
            if (auto* mb = qobject_cast<QMessageBox*>(w)) texto = mb->text();
            for (auto* b : w->findChildren<QAbstractButton*>())
                if (b->text().remove('&') == QString(boton).remove('&')) {
                    b->click();
                    return;
                }
        });
    }
};

QRgb rgb(int r, int g, int b) { return qRgb(r, g, b); }
}  // namespace

// Pixel colours and geometry of the freshly dealt window, read from the board's grab converted to
// RGB32.
TEST_F(Ventana, BoardShowsTheDealtHandAtItsPlaces) {
    abrir();
    EXPECT_EQ(v->windowTitle(), "Quindor para Windows");
    EXPECT_EQ(tablero()->size(), QSize(623, 308));
    const QImage img = imagen();
    EXPECT_EQ(img.pixel(2, 2), rgb(0, 192, 0));
    EXPECT_EQ(img.pixel(400, 200), rgb(0, 192, 0));
    // The opening 6-6: light top-left edge, grey middle, black lower edge.
    for (int x : {247, 267}) {
        EXPECT_EQ(img.pixel(x, 128), rgb(192, 192, 192)) << x;
        EXPECT_EQ(img.pixel(x + 10, 138), rgb(128, 128, 128)) << x;
        EXPECT_EQ(img.pixel(x + 19, 147), rgb(0, 0, 0)) << x;
        EXPECT_EQ(img.pixel(x + 4, 132), rgb(255, 255, 255)) << x;  // top-left pip of the six
    }
    // The player's first tile 0-1 at (8, 239): a blank face, then a one.
    EXPECT_EQ(img.pixel(8, 239), rgb(192, 192, 192));
    EXPECT_EQ(img.pixel(18, 249), rgb(128, 128, 128));
    EXPECT_EQ(img.pixel(38, 249), rgb(255, 255, 255));
    // The computer's six backs along the top; the seventh place is cloth.
    EXPECT_EQ(img.pixel(20, 26), rgb(0, 0, 0));
    EXPECT_EQ(img.pixel(320, 26), rgb(0, 192, 0));
    // A dashed free half: green inside.
    EXPECT_EQ(img.pixel(236, 159), rgb(0, 184, 32));
    EXPECT_FALSE(flecha(0)->isVisible());
    EXPECT_EQ(boton()->text(), "Pedir ficha");
    EXPECT_EQ(pozo()->geometry(), QRect(512, 8, 105, 225));
    EXPECT_EQ(total(0)->text(), "0");
}

// Ends 1 and 4 with 2-4 in hand: 2-4 fits only the right end, so the pointer must accept only
// there.
TEST_F(Ventana, DragFeedbackDropAndHandOff) {
    abrir();
    prueba::ponerExtremos(*juego, 1, 4);
    prueba::ponerMano(*juego, {{2, 4}, {0, 0}, {3, 3}});
    prueba::ponerManoCom(*juego, {{1, 5}, {5, 6}, {0, 6}});
    v->refrescar();
    // The pointers are the layer's pictures at the board's ratio.
    const qreal dpr = tablero()->devicePixelRatioF();
    const QImage icono = arte::pixmap(vista::arte::ficPicIndice(indiceCanonico(2, 4), dpr), dpr).toImage();
    const QImage si = arte::pixmap(vista::arte::aceptar(dpr), dpr).toImage();
    const QImage no = arte::pixmap(vista::arte::rechazar(dpr), dpr).toImage();
    auto puntero = [&] { return tablero()->cursor().pixmap().toImage(); };

    // buscarLibres gives each end's free slots: interior is the one next to the line, exterior the
    // one beyond it.
    const auto der = *buscarLibres(juego->estado().linea, Lado::Derecho);
    const auto izq = *buscarLibres(juego->estado().linea, Lado::Izquierdo);
    auto centro = [&](int s) { return QPoint(juego->estado().linea.Jugada[s].Left + 10, juego->estado().linea.Jugada[s].Top + 10); };

    QTest::mousePress(tablero(), Qt::LeftButton, {}, QPoint(38, 249));  // the B half of 2-4
    EXPECT_EQ(puntero(), icono);
    struct Paso { QPoint donde; const QImage* esperado; };
    // Right interior and right exterior accept, empty cloth shows the tile itself, and the left
    // interior and slot 0 refuse, since 2-4 shows no 1.
    for (const auto& p : {Paso{centro(der.interior), &si}, Paso{QPoint(400, 60), &icono},
                          Paso{centro(izq.interior), &no}, Paso{QPoint(400, 60), &icono},
                          Paso{centro(0), &no}, Paso{centro(der.exterior), &si}}) {
        QTest::mouseMove(tablero(), p.donde);
        EXPECT_EQ(puntero(), *p.esperado) << p.donde.x() << "," << p.donde.y();
    }
    // Dropping on the exterior slot still lays the tile; the slot's Tag marks it as the player's
    // last lay, and the hand-off timer starts.
    QTest::mouseRelease(tablero(), Qt::LeftButton, {}, centro(der.exterior));
    EXPECT_EQ(tablero()->cursor().shape(), Qt::WaitCursor);  // the drag icon is gone: the hourglass
    EXPECT_EQ(juego->estado().linea.Jugada[der.exterior].Tag, "Ultimo2");
    EXPECT_TRUE(juego->estado().Timer1Activo);
    EXPECT_EQ(v->cursor().shape(), Qt::WaitCursor);

    // During the hand-off the board takes no second move.
    QTest::mousePress(tablero(), Qt::LeftButton, {}, QPoint(18, 249));
    QTest::mouseRelease(tablero(), Qt::LeftButton, {}, centro(izq.interior));
    EXPECT_EQ(cuantas(juego->estado().Mano), 2);

    // Once the hand-off runs, the computer's three tiles drop to two, which shows it made one move
    // and no more. The board's own cursor is unset again.
    QTRY_VERIFY(!juego->estado().Timer1Activo);
    EXPECT_EQ(cuantas(juego->estado().Mano_Com), 2);  // exactly one computer move
    EXPECT_NE(v->cursor().shape(), Qt::WaitCursor);
    EXPECT_FALSE(tablero()->testAttribute(Qt::WA_SetCursor));
}

// With the draws used up the button reads "Paso"; switching language must recaption it and write
// the choice to the settings file.
TEST_F(Ventana, LanguageSwitchRecaptionsAndIsStored) {
    abrir();
    prueba::armar(*juego).Pedidas = PedidasMax;
    prueba::armar(*juego).Boton = "Paso";
    v->refrescar();
    accionIdioma(1)->trigger();
    EXPECT_EQ(v->windowTitle(), "Quindor for Windows");
    EXPECT_EQ(menuJuego()->title(), "&Game");
    EXPECT_EQ(accionMenu1(0)->text(), "New");
    EXPECT_EQ(menuConfig()->title(), "&Configuration");
    EXPECT_EQ(accionAcerca()->text(), "About..");
    EXPECT_EQ(boton()->text(), "Pass");
    EXPECT_TRUE(accionIdioma(1)->isChecked());
    EXPECT_FALSE(accionIdioma(0)->isChecked());
    {
        // The settings file is read as raw text, so the test sees the group and key exactly as
        // stored.
        QFile f(QSettings().fileName());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray texto = f.readAll();
        EXPECT_TRUE(texto.contains("[Opciones]")) << texto.constData();
        EXPECT_TRUE(texto.contains("Idioma=1")) << texto.constData();
    }
    // The item already checked changes nothing.
    accionIdioma(1)->trigger();
    EXPECT_TRUE(accionIdioma(1)->isChecked());
    EXPECT_EQ(v->windowTitle(), "Quindor for Windows");

    // A caption held in the other language is recaptioned too when switching back.
    prueba::armar(*juego).Boton = "Take a piece";
    accionIdioma(0)->trigger();
    EXPECT_EQ(v->windowTitle(), "Quindor para Windows");
    EXPECT_EQ(boton()->text(), "Pedir ficha");
    EXPECT_EQ(almacen.leer(ajustes::Idioma, 0), "0");
}

TEST_F(Ventana, StartsInTheStoredLanguage) {
    almacen.escribir(ajustes::Idioma, "1");
    abrir();
    EXPECT_EQ(v->windowTitle(), "Quindor for Windows");
    EXPECT_EQ(accionMenu1(3)->text(), "Exit");
    EXPECT_TRUE(accionIdioma(1)->isChecked());
    EXPECT_EQ(boton()->text(), "Take a piece");
}

TEST_F(Ventana, ShortcutsWorkInBothLanguagesAndExitAsks) {
    abrir();
    // Shortcuts reach only the active window; a closed box may leave none.
    auto activar = [this] {
        v->activateWindow();
        return QTest::qWaitForWindowActive(v);
    };
    for (int idioma : {0, 1}) {
        accionIdioma(idioma)->trigger();
        Respondedor nuevo;
        nuevo.responder("No");
        ASSERT_TRUE(activar());
        QTest::keyClick(v, Qt::Key_F2);
        EXPECT_TRUE(nuevo.visto);
        EXPECT_EQ(nuevo.texto, idioma ? "Terminate current game?" : "¿Abandonar el juego actual?");

        // The window is moved to a known point first, so that a change after Ctrl+C shows the
        // shortcut acted.
        v->move(3, 3);
        ASSERT_TRUE(activar());
        QTest::keyClick(v, Qt::Key_C, Qt::ControlModifier);
        EXPECT_NE(v->pos(), QPoint(3, 3));

        Respondedor salir;
        salir.responder("No");
        ASSERT_TRUE(activar());
        QTest::keyClick(v, Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(salir.visto);
        EXPECT_EQ(salir.texto, idioma ? "Exit Quindor for Windows?" : "¿Salir de Quindor para Windows?");
        EXPECT_EQ(salir.titulo, v->windowTitle());
        EXPECT_TRUE(v->isVisible());
    }
}

// Answering No makes close() return false and leaves the window and the hand as they were;
// answering Sí lets it close.
TEST_F(Ventana, CloseBoxAsksAndNoKeepsTheBoard) {
    abrir();
    const auto mano = juego->estado().Mano;
    Respondedor r;
    r.responder("No");
    EXPECT_FALSE(v->close());
    EXPECT_TRUE(r.visto);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(cuantas(juego->estado().Mano), cuantas(mano));
    Respondedor si;
    si.responder("Sí");
    EXPECT_TRUE(v->close());
}

TEST_F(Ventana, AWindowOpeningOverADragEndsIt) {
    abrir();
    prueba::ponerExtremos(*juego, 1, 4);
    prueba::ponerMano(*juego, {{2, 4}, {0, 0}});
    v->refrescar();
    const auto der = *buscarLibres(juego->estado().linea, Lado::Derecho);
    const QPoint libre(juego->estado().linea.Jugada[der.interior].Left + 10, juego->estado().linea.Jugada[der.interior].Top + 10);
    QTest::mousePress(tablero(), Qt::LeftButton, {}, QPoint(18, 249));
    ASSERT_TRUE(tablero()->arrastrando());
    Respondedor r;
    r.responder("No");
    // The release never reaches the board while the question is open, so the window opening must
    // itself end the drag.
    accionMenu1(0)->trigger();  // the release is lost under the question
    EXPECT_TRUE(r.visto);
    EXPECT_FALSE(tablero()->arrastrando());
    EXPECT_FALSE(tablero()->testAttribute(Qt::WA_SetCursor));
    // A plain click on the free slot afterwards lays nothing.
    QTest::mouseClick(tablero(), Qt::LeftButton, {}, libre);
    EXPECT_EQ(cuantas(juego->estado().Mano), 2);
    EXPECT_EQ(juego->estado().linea.UltJugada, 5);
}

// The board on screen is the layer's picture of the position, pixel for
// pixel, the keyboard's frames in it while the board has the focus; the
// panels only group their controls and draw nothing of their own. Only the
// native controls lie over it.
TEST_F(Ventana, TheBoardIsTheLayersPictureUnderItsControls) {
    abrir();
    prueba::ponerExtremos(*juego, 1, 4);
    prueba::ponerMano(*juego, {{2, 4}, {0, 0}, {3, 3}});
    for (int k = 0; k < 3; ++k) prueba::armar(*juego).Quedan[static_cast<std::size_t>(k)] = false;
    v->refrescar();
    const qreal dpr = tablero()->devicePixelRatioF();
    // The native controls' places on the board, which the picture lies under.
    std::vector<QRect> controles;
    for (QWidget* w : tablero()->findChildren<QWidget*>())
        if (w->isVisible() && w != pozo() && w->objectName() != QStringLiteral("Frame2"))
            controles.push_back(QRect(w->mapTo(tablero(), QPoint(0, 0)), w->size()));
    // Builds the expected image from the game state and the given frames, then counts device
    // pixels that differ outside every control rectangle.
    const auto comparar = [&](const std::vector<vista::Marco>& marcos) {
        const QImage visto = imagen();
        const QImage esperado =
            arte::imagen(vista::componerTablero(juego->estado(), marcos, dpr), dpr).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(visto.size(), esperado.size());
        int distintos = 0;
        for (int y = 0; y < visto.height(); ++y)
            for (int x = 0; x < visto.width(); ++x) {
                // Device pixels map back to logical points for the control test, e.g. at ratio 2
                // pixel (101, 50) lies at point (50, 25).
                const QPoint logico(static_cast<int>(x / dpr), static_cast<int>(y / dpr));
                if (std::any_of(controles.begin(), controles.end(), [&](const QRect& r) { return r.contains(logico); }))
                    continue;
                distintos += visto.pixel(x, y) != esperado.pixel(x, y);
            }
        EXPECT_EQ(distintos, 0);
    };
    // Before any key the board shows no frames, so the picture is composed with none.
    comparar({});
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v));
    tablero()->setFocus(Qt::OtherFocusReason);
    // A key brings up the selection, and its own frames are passed to the composer so the framed
    // picture must match as well.
    QTest::keyClick(tablero(), Qt::Key_Right);
    const std::vector<vista::Marco> marcos = tablero()->seleccion().marcos();
    ASSERT_FALSE(marcos.empty());
    comparar(marcos);
    EXPECT_EQ(pozo()->geometry(), QRect(512, 8, 105, 225));
    // The panel must not fill its background, or it would cover the board's picture beneath it.
    EXPECT_FALSE(pozo()->autoFillBackground());
}
