// The window tests' keyboard user: the main window opened active with the
// board focused, keys sent where the focus is, windows answered with Enter.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include "ui/teclado.h"
#include "ventana.h"

namespace prueba_ui {

// The game's keyboard user: every key goes to the widget with the focus, as
// the platform would send it, and every window that opens on the way is
// answered with Enter (the keyboard's own answer). The titles of the windows
// answered are kept; a window that Enter does not close is closed after a
// while and named in sinCerrar.
struct Teclas : Ventana {
    QTimer contestador;
    QStringList contestadas;
    QStringList sinCerrar;
    QPointer<QWidget> ultima;
    int vueltas = 0;

    Teclas() {
        contestador.setInterval(0);
        QObject::connect(&contestador, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) return;
            if (w == ultima) {
                if (++vueltas > 500) {
                    sinCerrar << w->windowTitle();
                    w->close();
                }
                return;
            }
            ultima = w;
            vueltas = 0;
            contestadas << w->windowTitle();
            QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
        });
    }
    void SetUp() override {
        Ventana::SetUp();
        contestadas.clear();
        contestador.start();
    }
    void TearDown() override {
        contestador.stop();
        EXPECT_TRUE(sinCerrar.isEmpty()) << "Enter did not close " << sinCerrar.join(", ").toStdString();
        sinCerrar.clear();
        Ventana::TearDown();
    }

    // Opens the window active with the board focused, as at start-up.
    void abrirActiva(const std::vector<Par>& jugador = quindor::prueba::JugadorSinDobles,
                     const std::vector<Par>& com = quindor::prueba::ComConSeisDoble) {
        abrir(jugador, com);
        v->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(v));
        tablero()->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(tablero()->hasFocus());
    }
    void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        // Offscreen, a closed window leaves no window active; a window
        // manager would give the main window back its activation and focus.
        if (!QApplication::activeWindow()) {
            v->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(v));
        }
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, k, m);
    }
    Teclado& teclado() { return tablero()->teclado(); }
    // The ends' open values, left and right.
    std::pair<int, int> extremos() const {
        return {quindor::buscarExtremo(juego->estado().linea, quindor::Lado::Izquierdo)->valor,
                quindor::buscarExtremo(juego->estado().linea, quindor::Lado::Derecho)->valor};
    }
    // Moves the selection to hand slot k with Home and Right, checking each key.
    void seleccionar(int k) {
        tecla(Qt::Key_Home);
        ASSERT_EQ(teclado().manoSlot(), 1);
        for (int i = 2; i <= k; ++i) {
            tecla(Qt::Key_Right);
            ASSERT_EQ(teclado().manoSlot(), i);
        }
    }
    // Runs the pending hand-off, as the timer would.
    void esperarCom() { QTRY_VERIFY_WITH_TIMEOUT(!juego->estado().Timer1Activo, 5000); }
};

}  // namespace prueba_ui
