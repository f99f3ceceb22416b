// Thousands of random presses, drags, clicks and shortcuts on the real main
// window, every modal window answered at random, the game's invariants
// checked after each event. QUINDOR_SEED and QUINDOR_EVENTS replay or lengthen
// a run; the seed is printed on failure.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <random>

#include "engine/invariantes.h"
#include "ventana.h"

using namespace prueba_ui;

namespace {
// Answers whatever modal window is open, at random, for as long as it lives.
class Contestador : public QObject {
public:
    explicit Contestador(std::mt19937& gen) : gen_(gen) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { contestar(); });
        timer_.start();
    }
    int contestadas = 0;

private:
    void contestar() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || pendiente_) return;
        auto radios = w->findChildren<QRadioButton*>();
        if (!radios.isEmpty() && gen_() % 2) radios[gen_() % radios.size()]->click();
        QList<QAbstractButton*> botones;
        for (auto* b : w->findChildren<QAbstractButton*>())
            if (b->isVisible() && !qobject_cast<QRadioButton*>(b)) botones.append(b);
        ++contestadas;
        // Queued, so that a window this click opens is answered too: a timer
        // does not fire again while its own slot is still running.
        QPointer<QWidget> ventana(w);
        QPointer<QAbstractButton> boton =
            botones.isEmpty() ? nullptr : botones[static_cast<qsizetype>(gen_() % botones.size())];
        pendiente_ = true;
        QTimer::singleShot(0, this, [this, ventana, boton] {
            pendiente_ = false;
            if (boton)
                boton->click();
            else if (ventana)
                ventana->close();
        });
    }
    bool pendiente_ = false;
    std::mt19937& gen_;
    QTimer timer_;
};

unsigned semilla() {
    bool ok = false;
    const unsigned s = qEnvironmentVariable("QUINDOR_SEED").toUInt(&ok);
    return ok ? s : 20261213u;
}
}  // namespace

TEST_F(Ventana, RandomInputNeverBreaksTheGame) {
    const unsigned seed = semilla();
    bool ok = false;
    int eventos = qEnvironmentVariable("QUINDOR_EVENTS").toInt(&ok);
    if (!ok || eventos <= 0) eventos = 3000;
    std::mt19937 gen(seed);
    Contestador contestador(gen);
    abrir();

    auto azarEn = [&](int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); };
    auto puntoAlAzar = [&]() -> QPoint {
        const auto& j = juego->estado().linea.Jugada;
        switch (azarEn(4)) {
        case 0: {  // a hand tile
            const int k = 1 + azarEn(std::max(1, quindor::cuantas(juego->estado().Mano)));
            return QPoint(quindor::leftMano(k) + azarEn(40), quindor::topMano(k) + azarEn(20));
        }
        case 1: {  // a line slot
            const auto& s = j[static_cast<std::size_t>(azarEn(static_cast<int>(j.size())))];
            return QPoint(s.Left + azarEn(20), s.Top + azarEn(20));
        }
        default: return QPoint(azarEn(Tablero::Ancho), azarEn(Tablero::Alto));
        }
    };

    for (int e = 0; e < eventos; ++e) {
        const int accion = azarEn(100);
        if (accion < 55) {
            const Qt::MouseButton boton = azarEn(5) == 0 ? Qt::RightButton : Qt::LeftButton;
            QTest::mousePress(tablero(), boton, {}, puntoAlAzar());
            for (int m = azarEn(3); m >= 0; --m) QTest::mouseMove(tablero(), puntoAlAzar());
            QTest::mouseRelease(tablero(), boton, {}, puntoAlAzar());
        } else if (accion < 75) {
            QTest::mouseClick(boton(), Qt::LeftButton);
        } else if (accion < 83) {
            QPushButton* f = flecha(azarEn(2));
            if (f->isVisible()) QTest::mouseClick(f, Qt::LeftButton);
        } else if (accion < 86) {
            accionMenu1(0)->trigger();  // new game, answered at random
        } else if (accion < 88) {
            accionOpciones()->trigger();
        } else if (accion < 90) {
            accionIdioma(azarEn(2))->trigger();
        } else if (accion < 91) {
            accionMenu1(1)->trigger();  // centre
        } else {
            QTest::qWait(30);  // let the hand-off tick
        }
        QCoreApplication::processEvents();
        const auto fallas = quindor::invariantes(*juego);
        ASSERT_TRUE(fallas.empty()) << "seed " << seed << ", event " << e << ": " << fallas.front();
        ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << "seed " << seed << ", event " << e;
    }
    EXPECT_GT(juego->estado().hoja.Ronda + contestador.contestadas, 0);
}
