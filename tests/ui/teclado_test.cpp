// Playing with the keyboard alone on the real main window: the selection, the
// lay at either end, the draw/pass button and the arrows, the windows that
// open on the way; and what a mouse player sees before any key.
#include <QAction>
#include <QMenu>

#include "modal.h"
#include "teclas.h"

using namespace prueba_ui;
using namespace quindor;

namespace {
bool muestra(const Ficha& f, int v) { return f.A == v || f.B == v; }

}  // namespace

TEST_F(Teclas, NothingChangesOnScreenUntilAKeyAndAMousePressHidesTheSelection) {
    abrirActiva();
    prueba::ponerMano(*juego, {{0, 1}, {2, 4}});  // nothing fits 6-6: the button draws
    azar.agregarFicha(indiceCanonico(3, 3));
    v->refrescar();
    const QImage inicio = v->grab().toImage();
    // Focus taken by a press on the cloth draws nothing.
    tablero()->clearFocus();
    QTest::mouseClick(tablero(), Qt::LeftButton, {}, QPoint(400, 200));
    EXPECT_TRUE(tablero()->hasFocus());
    EXPECT_EQ(v->grab().toImage(), inicio);
    // The mouse presses the button: it takes no focus, so it draws no frame.
    const QImage botonAntes = boton()->grab().toImage();
    QTest::mouseClick(boton(), Qt::LeftButton);
    EXPECT_EQ(cuantas(juego->estado().Mano), 3);
    EXPECT_TRUE(tablero()->hasFocus());
    EXPECT_EQ(boton()->grab().toImage(), botonAntes);
    const QImage raton = v->grab().toImage();
    EXPECT_FALSE(teclado().visible());

    // A key shows the frame round the selected tile: white, lined with black.
    tecla(Qt::Key_Right);
    EXPECT_TRUE(teclado().visible());
    EXPECT_EQ(teclado().manoSlot(), 2);
    const QImage marcado = imagen();
    const int x = leftMano(2), y = topMano(2);
    for (const auto& [dx, dy, color] : {std::tuple{-1, 5, qRgb(255, 255, 255)}, {-2, 5, qRgb(255, 255, 255)},
                                        {-3, 5, qRgb(0, 0, 0)}, {-4, 5, qRgb(0, 192, 0)},
                                        {40, -1, qRgb(255, 255, 255)}, {42, 22, qRgb(0, 0, 0)}})
        EXPECT_EQ(marcado.pixel(x + dx, y + dy), color) << dx << "," << dy;
    EXPECT_NE(v->grab().toImage(), raton);

    // A press on the board hides it again: the mouse player's picture is back.
    QTest::mouseClick(tablero(), Qt::LeftButton, {}, QPoint(400, 200));
    EXPECT_FALSE(teclado().visible());
    EXPECT_EQ(v->grab().toImage(), raton);
    // So does a press on the button.
    tecla(Qt::Key_Left);
    ASSERT_TRUE(teclado().visible());
    QTest::mousePress(boton(), Qt::LeftButton);
    EXPECT_FALSE(teclado().visible());
    QTest::mouseRelease(boton(), Qt::LeftButton);
}

TEST_F(Teclas, ATileThatFitsBothEndsGoesWhereThePlayerPicks) {
    struct Caso {
        const char* nombre;
        std::vector<Qt::Key> teclas;
        int mano;             // tiles left in the hand
        std::pair<int, int> extremos;
    };
    // 1-4 on ends 1 and 4: inner 1 at the left leaves 4; inner 4 at the right leaves 1.
    const Caso casos[] = {
        {"Enter Enter: the left end", {Qt::Key_Return, Qt::Key_Return}, 1, {4, 4}},
        {"Space Space: the left end", {Qt::Key_Space, Qt::Key_Space}, 1, {4, 4}},
        {"Right picks the right end", {Qt::Key_Return, Qt::Key_Right, Qt::Key_Return}, 1, {1, 1}},
        {"Left picks back", {Qt::Key_Return, Qt::Key_Right, Qt::Key_Left, Qt::Key_Return}, 1, {4, 4}},
        {"Escape puts it back", {Qt::Key_Return, Qt::Key_Escape}, 2, {1, 4}},
        {"after Escape Right selects the next tile",
         {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Right, Qt::Key_Return}, 2, {1, 4}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        abrirActiva();
        prueba::ponerExtremos(*juego, 1, 4);
        prueba::ponerMano(*juego, {{1, 4}, {0, 0}});
        v->refrescar();
        tecla(Qt::Key_Home);  // shows the selection on 1-4
        for (Qt::Key k : c.teclas) tecla(k);
        EXPECT_EQ(cuantas(juego->estado().Mano), c.mano);
        EXPECT_EQ(extremos(), c.extremos);
        EXPECT_FALSE(teclado().levantada());
        TearDown();
        SetUp();
    }
}

TEST_F(Teclas, RefusedKeysChangeNothing) {
    abrirActiva();
    prueba::ponerExtremos(*juego, 1, 4);
    prueba::ponerMano(*juego, {{0, 0}, {2, 4}, {3, 3}});
    v->refrescar();
    const auto mano = juego->estado().Mano;
    const int ult = juego->estado().linea.UltJugada;
    auto nada = [&] {
        for (int k = 1; k <= SlotsMano; ++k)
            if (juego->estado().Mano[k].A != mano[k].A || juego->estado().Mano[k].B != mano[k].B) return false;
        return juego->estado().linea.UltJugada == ult && !juego->estado().Timer1Activo;
    };

    // The first key only shows the selection, even a lay key.
    tecla(Qt::Key_Return);
    EXPECT_TRUE(teclado().visible());
    EXPECT_TRUE(nada());
    // 0-0 fits neither end; the selection stays inside the hand.
    tecla(Qt::Key_Space);
    tecla(Qt::Key_Left);
    EXPECT_EQ(teclado().manoSlot(), 1);
    tecla(Qt::Key_End);
    tecla(Qt::Key_Right);
    EXPECT_EQ(teclado().manoSlot(), 3);
    tecla(Qt::Key_Return);  // 3-3 fits neither
    // Escape with no tile lifted, and the arrows' keys with no arrow shown.
    for (Qt::Key k : {Qt::Key_Escape, Qt::Key_PageUp, Qt::Key_PageDown}) tecla(k);
    EXPECT_TRUE(nada());
    EXPECT_EQ(juego->estado().linea.Jugada[0].Left, 247);

    // While the hand-off is pending the computer is to move: no lay.
    prueba::armar(*juego).Timer1Activo = true;
    tecla(Qt::Key_Left);
    ASSERT_EQ(teclado().manoSlot(), 2);
    tecla(Qt::Key_Return);
    EXPECT_EQ(cuantas(juego->estado().Mano), 3);
    prueba::armar(*juego).Timer1Activo = false;
    // Then 2-4 goes on the right end, the only one it fits.
    tecla(Qt::Key_Return);
    EXPECT_EQ(cuantas(juego->estado().Mano), 2);
    EXPECT_EQ(extremos().second, 2);
    // The selection stays inside the shorter hand.
    tecla(Qt::Key_End);
    EXPECT_EQ(teclado().manoSlot(), 2);
}

TEST_F(Teclas, ShortcutsAndMenuLettersStillWorkFromTheBoard) {
    abrirActiva();
    tecla(Qt::Key_Right);  // the board is in keyboard use
    ASSERT_TRUE(tablero()->hasFocus());
    tecla(Qt::Key_F2);  // "New" asks; Enter answers Yes
    ASSERT_GE(contestadas.size(), 1);
    EXPECT_EQ(contestadas[0], "Quindor para Windows");
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v));
    tablero()->setFocus(Qt::OtherFocusReason);

    v->move(3, 3);
    tecla(Qt::Key_C, Qt::ControlModifier);
    EXPECT_NE(v->pos(), QPoint(3, 3));

    // Ctrl+S asks to exit; Enter would answer Yes, so this one says No.
    contestador.stop();
    bool preguntado = false;
    alAbrirModal([&](QWidget* w) {
        preguntado = true;
        w->close();
    });
    tecla(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(preguntado);
    EXPECT_TRUE(v->isVisible());
    contestador.start();

    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v));
    tablero()->setFocus(Qt::OtherFocusReason);
    tecla(Qt::Key_J, Qt::AltModifier);  // "&Juego"
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), menuJuego());
    menuJuego()->close();
}

TEST_F(Teclas, TabChainButtonAndArrows) {
    abrirActiva();
    // The line reaches past both edges: both arrows show and join the chain.
    prueba::armar(*juego).linea.Jugada[2].Left = 20;
    prueba::armar(*juego).linea.Jugada[5].Left = 520;
    prueba::armar(*juego).linea.Command3 = {true, true};
    v->refrescar();
    std::vector<QWidget*> cadena;
    for (int i = 0; i < 4; ++i) {
        tecla(Qt::Key_Tab);
        cadena.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(cadena, (std::vector<QWidget*>{boton(), flecha(0), flecha(1), tablero()}));
    tecla(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), flecha(1));
    // Space and Enter on a focused arrow press it; PageUp and PageDown press
    // them from the board.
    const int x0 = juego->estado().linea.Jugada[0].Left;
    tecla(Qt::Key_Space);  // "<-": the line moves left
    EXPECT_EQ(juego->estado().linea.Jugada[0].Left, x0 - PasoDesplazamiento);
    tecla(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), flecha(0));
    tecla(Qt::Key_Return);  // "->"
    EXPECT_EQ(juego->estado().linea.Jugada[0].Left, x0);
    tecla(Qt::Key_Tab, Qt::ShiftModifier);
    tecla(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(tablero()->hasFocus());
    tecla(Qt::Key_PageUp);
    EXPECT_EQ(juego->estado().linea.Jugada[0].Left, x0 + PasoDesplazamiento);
    tecla(Qt::Key_PageDown);
    EXPECT_EQ(juego->estado().linea.Jugada[0].Left, x0);
    EXPECT_TRUE(tablero()->hasFocus());
}

TEST_F(Teclas, WholeHandWithKeysOnly) {
    // The computer opens 6-6 and the player holds no six. The boneyard gives
    // the ten tiles without a six first, then 2-6 and 4-6: the twelfth draw
    // turns the button into the pass button.
    const std::vector<Par> sacadas{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5},
                                   {1, 2}, {2, 3}, {3, 4}, {4, 5}, {2, 6}, {4, 6}};
    abrirActiva();
    for (const Par& f : sacadas) azar.agregarFicha(indiceCanonico(f.first, f.second));
    azar.agregar(0.0);  // the computer's first choice: its first playable tile
    ASSERT_EQ(extremos(), std::make_pair(6, 6));

    // Tab to the button; Space and Enter both draw.
    tecla(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), boton());
    for (int i = 0; i < 12; ++i) {
        tecla(i % 2 ? Qt::Key_Return : Qt::Key_Space);
        ASSERT_EQ(cuantas(juego->estado().Mano), 8 + i) << "draw " << i + 1;
        EXPECT_EQ(juego->estado().Mano[8 + i].A, sacadas[i].first);
    }
    EXPECT_EQ(juego->estado().Pedidas, PedidasMax);
    EXPECT_EQ(boton()->text(), "Paso");
    // A pass while 2-6 and 4-6 fit is refused with a box, answered by Enter.
    tecla(Qt::Key_Return);
    EXPECT_EQ(contestadas.size(), 1);
    EXPECT_EQ(juego->estado().Pasaron, 0);
    EXPECT_EQ(cuantas(juego->estado().Mano), 19);

    // Back to the board. 2-6 (slot 18) fits both ends: Enter lifts it, Right
    // picks the right end, Enter lays it there.
    tecla(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(tablero()->hasFocus());
    seleccionar(18);
    tecla(Qt::Key_Return);
    ASSERT_EQ(teclado().levantada(), Lado::Izquierdo);
    EXPECT_EQ(cuantas(juego->estado().Mano), 19);
    tecla(Qt::Key_Right);
    EXPECT_EQ(teclado().levantada(), Lado::Derecho);
    tecla(Qt::Key_Return);
    EXPECT_EQ(cuantas(juego->estado().Mano), 18);
    EXPECT_EQ(extremos(), std::make_pair(6, 2));
    EXPECT_TRUE(juego->estado().Timer1Activo);
    // While the computer is to move, a lay key does nothing.
    tecla(Qt::Key_End);
    tecla(Qt::Key_Return);
    EXPECT_EQ(cuantas(juego->estado().Mano), 18);
    esperarCom();
    // The computer laid its first playable tile, 2-5, on the right.
    EXPECT_EQ(extremos(), std::make_pair(6, 5));
    EXPECT_EQ(cuantas(juego->estado().Mano_Com), 5);

    // 4-6, now the last tile, fits the left end only: End and Enter lay it.
    tecla(Qt::Key_End);
    ASSERT_EQ(juego->estado().Mano[teclado().manoSlot()].A, 4);
    tecla(Qt::Key_Return);
    EXPECT_EQ(extremos().first, 4);
    EXPECT_EQ(cuantas(juego->estado().Mano), 17);
    esperarCom();

    // The rest of the hand as a keyboard player would play it: the first tile
    // that fits, at the left end when both fit; pass when nothing fits.
    const int ronda = juego->estado().hoja.Ronda;
    for (int turno = 0; turno < 60 && juego->estado().hoja.Ronda == ronda; ++turno) {
        const auto [izq, der] = extremos();
        const int n = cuantas(juego->estado().Mano);
        int k = 0;
        for (int i = 1; i <= n && k == 0; ++i)
            if (muestra(juego->estado().Mano[i], izq) || muestra(juego->estado().Mano[i], der)) k = i;
        if (k == 0) {
            const int com = cuantas(juego->estado().Mano_Com);
            tecla(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), boton());
            tecla(Qt::Key_Return);
            // The pass hands over at once: the computer laid, or the hand
            // ended blocked.
            EXPECT_TRUE(juego->estado().hoja.Ronda != ronda || cuantas(juego->estado().Mano_Com) == com - 1);
            tecla(Qt::Key_Tab, Qt::ShiftModifier);
            continue;
        }
        seleccionar(k);
        const Ficha f = juego->estado().Mano[k];
        const bool ambos = muestra(f, izq) && muestra(f, der);
        tecla(Qt::Key_Return);
        if (ambos) {
            ASSERT_EQ(teclado().levantada(), Lado::Izquierdo);
            tecla(Qt::Key_Return);
        }
        if (juego->estado().hoja.Ronda != ronda) break;  // that was the last tile
        ASSERT_EQ(cuantas(juego->estado().Mano), n - 1);
        const bool izquierda = muestra(f, izq);
        const int valor = izquierda ? izq : der;
        const int nuevo = f.A == valor ? f.B : f.A;
        EXPECT_EQ(izquierda ? extremos().first : extremos().second, nuevo);
        esperarCom();
    }
    EXPECT_EQ(juego->estado().hoja.Ronda, ronda + 1) << "the hand did not end";
    EXPECT_TRUE(contestadas.contains("Puntaje")) << contestadas.join(", ").toStdString();
}

TEST_F(Teclas, ASessionEndsWhileTheBoardHasTheFocus) {
    abrirActiva();
    tecla(Qt::Key_Right);
    ASSERT_TRUE(teclado().visible());
    // Shut as the application does, still shown and focused: the board gives
    // up the focus and still reads the game as it goes, so the game must
    // outlive the window (the sanitizer build catches the reverse order).
    v = nullptr;
    juego = nullptr;
    sesion.reset();
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

// A finger on the real board: Qt turns its touches into mouse events that
// carry the touch screen, and the board plays them as taps.
TEST_F(Teclas, TwoTapsOfAFingerLayATileAndTheMouseStillOnlyDrags) {
    abrirActiva();
    prueba::ponerExtremos(*juego, 1, 4);
    prueba::ponerMano(*juego, {{2, 4}, {0, 0}});
    v->refrescar();
    static QPointingDevice* const dedo = QTest::createTouchDevice();
    const auto tocar = [&](QPoint p) {
        QTest::touchEvent(tablero(), dedo).press(0, p);
        QTest::touchEvent(tablero(), dedo).release(0, p);
    };
    // Just below the tile's picture, where the mouse would find nothing.
    const QPoint bajo(leftMano(1) + 10, topMano(1) + 26);
    QTest::mouseClick(tablero(), Qt::LeftButton, {}, bajo);
    EXPECT_FALSE(teclado().visible());
    tocar(bajo);
    EXPECT_TRUE(teclado().visible());
    EXPECT_EQ(teclado().manoSlot(), 1);
    const auto& e = juego->estado();
    const Slot& s = e.linea.Jugada[static_cast<std::size_t>(buscarLibres(e.linea, Lado::Derecho)->interior)];
    tocar(QPoint(s.Left + 10, s.Top + 10));
    // 2-4 left the hand (the computer's reply, which may already have come
    // on a slow build, changes the ends but not the player's hand).
    ASSERT_EQ(cuantas(e.Mano), 1);
    EXPECT_EQ(e.Mano[1].A, 0);
    EXPECT_FALSE(teclado().visible());
}
