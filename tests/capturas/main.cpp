// quindor_capturas DIR: pictures of the main window and of every secondary
// window, in Spanish and in English, one PNG each into DIR.
//
// Two builds that draw the same must write byte-identical files, so every
// picture is fully determined: scripted deals and draws, no clock, each window
// active and settled before it is grabbed. Compare two folders with
// tests/capturas/comparar.sh. Run it with QT_SCALE_FACTOR=2 as well for
// pictures at device pixel ratio 2.
//
// Each picture is one test, so a position that cannot be reached or a window
// that does not open fails loudly (non-zero exit) instead of leaving a wrong
// picture; --gtest_filter picks a subset. It reuses the window tests'
// fixtures and only the calls those tests make, so it can follow the code
// through a refactor.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <string>

#include "engine/ficha.h"
#include "ui/entorno.h"
#include "ui/modal.h"
#include "ui/texto_qt.h"
#include "ui/ventana.h"
#include "ui/ventanas/acerca.h"
#include "ui/ventanas/aviso.h"
#include "ui/ventanas/hoja.h"
#include "ui/ventanas/opciones.h"
#include "ui/ventanas/resultado.h"
#include "ui/ajustes/almacen_qt.h"

namespace {

using namespace quindor;
using prueba::Par;
using prueba_ui::Ventana;

QDir salida;          // DIR, set once in main
QSet<QString> hechas;  // names written so far: each picture has its own

// Brings a window on screen, makes it the active one and lets every event it
// caused run, so its picture does not depend on how far the event loop got.
void asentar(QWidget* w) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w)) << w->metaObject()->className();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w)) << w->metaObject()->className();
    QCoreApplication::processEvents();
}

// Writes what the part r of w shows as DIR/nombre.png, in one pixel format
// whatever the backing store used. Its size must be r's at the screen's
// ratio, so a cut-off or empty grab fails.
void guardarParte(QWidget* w, const QRect& r, const QString& nombre) {
    const QImage img = w->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
    const qreal dpr = w->devicePixelRatioF();
    ASSERT_EQ(img.size(), QSize(qRound(r.width() * dpr), qRound(r.height() * dpr))) << nombre.toStdString();
    const QString ruta = salida.filePath(nombre + QStringLiteral(".png"));
    ASSERT_FALSE(hechas.contains(nombre)) << "two pictures named " << nombre.toStdString();
    hechas.insert(nombre);
    ASSERT_TRUE(img.save(ruta, "PNG")) << ruta.toStdString();
}

// The whole of w.
void guardar(QWidget* w, const QString& nombre) { guardarParte(w, w->rect(), nombre); }

// Clicks the button of w whose caption, without its mnemonic, is texto.
bool pulsar(QWidget* w, const QString& texto) {
    for (auto* b : w->findChildren<QAbstractButton*>())
        if (b->text().remove('&') == QString(texto).remove('&')) {
            b->click();
            return true;
        }
    return false;
}

// Answers the next modal window: once it is settled, saves it as nombre, runs
// tambien (pictures of other windows at that moment), then clicks the button
// captioned boton. A window without that button is rejected, so a mistake
// fails rather than hangs. *visto tells the caller it was seen.
void capturarModal(const QString& nombre, const QString& boton, bool* visto,
                   std::function<void()> tambien = {}) {
    alAbrirModal([=](QWidget* w) {
        *visto = true;
        // A failure here must still close the window, or the run would hang.
        [&] {
            ASSERT_NO_FATAL_FAILURE(asentar(w));
            ASSERT_NO_FATAL_FAILURE(guardar(w, nombre));
            if (tambien) tambien();
        }();
        if (!pulsar(w, boton)) {
            ADD_FAILURE() << nombre.toStdString() << ": no button " << boton.toStdString();
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        }
    });
}

// While it lives, any modal window that opens is shut and counted: positions
// are built so that the computer never has to speak, and one that does would
// otherwise block the run.
class SinModales {
public:
    SinModales() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                inesperadas_ << d->windowTitle();
                d->reject();
            }
        });
        timer_.start();
    }
    QStringList inesperadas() const { return inesperadas_; }

private:
    QTimer timer_;
    QStringList inesperadas_;
};

// The main window in the language of the test's parameter.
struct Captura : Ventana, ::testing::WithParamInterface<bool> {
    bool ingles() const { return GetParam(); }
    // base-es or base-en.
    QString nombre(const QString& base) const {
        return base + (ingles() ? QStringLiteral("-en") : QStringLiteral("-es"));
    }
    QString texto(const textos::Par& par) const { return qs(par, ingles()); }

    // The scripted deal of the window tests: the computer opens with 6-6, the
    // player moves next. The language is stored before the window is built.
    void abrirEnIdioma() {
        ASSERT_TRUE(almacen.escribir(ajustes::Idioma, ingles() ? "1" : "0"));
        ASSERT_NO_FATAL_FAILURE(abrir());
        ASSERT_NO_FATAL_FAILURE(asentar(v));
    }

    // The whole main window (menu bar included) and the board alone.
    void guardarVentana(const char* base) {
        ASSERT_NO_FATAL_FAILURE(guardar(v, nombre(QStringLiteral("ventana-") + QLatin1String(base))));
        ASSERT_NO_FATAL_FAILURE(guardar(tablero(), nombre(QStringLiteral("tablero-") + QLatin1String(base))));
    }

    // Shows a secondary window built over the main window, as the game opens
    // it, saves it and closes it.
    void guardarDialogo(QDialog& d, const char* base) {
        d.show();
        ASSERT_NO_FATAL_FAILURE(asentar(&d));
        ASSERT_NO_FATAL_FAILURE(guardar(&d, nombre(base)));
        d.close();
    }

    // Lays the first hand tile that fits, on the right end when one fits
    // there, as the board does on a drop; then waits for the computer's reply.
    // False when no tile fits either end.
    bool jugarUna() {
        for (Lado lado : {Lado::Derecho, Lado::Izquierdo}) {
            const auto libres = buscarLibres(juego->estado().linea, lado);
            if (!libres) continue;
            for (int k = 1; k <= cuantas(juego->estado().Mano); ++k) {
                if (juego->retro(k, libres->interior) != Retro::Aceptar) continue;
                if (!juego->soltar(k, libres->interior)) return false;
                v->refrescar();
                return QTest::qWaitFor([this] { return juego->aceptaJugador(); }, 5000);
            }
        }
        return false;
    }

    // The boneyard panel as the player sees it: the board under it (the
    // panel itself draws nothing) and its button.
    void guardarPozo(const char* base) {
        ASSERT_NO_FATAL_FAILURE(guardarParte(tablero(), pozo()->geometry(), nombre(base)));
    }

    // Presses the draw/pass button as the player does.
    void pulsarPozo() { boton()->click(); }
};

INSTANTIATE_TEST_SUITE_P(, Captura, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "en" : "es"; });

// ---- the main window ----

TEST_P(Captura, Deal) {
    ASSERT_NO_FATAL_FAILURE(abrirEnIdioma());
    EXPECT_EQ(v->windowTitle(), texto(textos::Titulo));
    EXPECT_EQ(boton()->text(), texto(textos::PedirFicha));
    ASSERT_NO_FATAL_FAILURE(guardarVentana("reparto"));
}

// A long line: the player lays a tile at the right end each turn and the
// computer answers, until the line runs past the board and an arrow shows.
TEST_P(Captura, LineWithScrollArrow) {
    ASSERT_NO_FATAL_FAILURE(abrirEnIdioma());
    // Every draw taken, so the button passes and two tiles stay in the
    // boneyard; the hands are then replaced so that the 26 tiles in play are
    // the opening 6-6, the player's chain 6-5 ... 0-0 and the computer's
    // thirteen; with these it always has a tile to lay, which the guard
    // below checks.
    for (int i = 0; i < PedidasMax; ++i) pulsarPozo();
    prueba::ponerMano(*juego, {{5, 6}, {5, 5}, {4, 5}, {4, 4}, {3, 4}, {3, 3}, {2, 3}, {2, 2}, {1, 2}, {1, 1},
                               {0, 1}, {0, 0}});
    prueba::ponerManoCom(*juego, {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {0, 2}, {0, 3}, {0, 4}, {0, 5},
                                  {1, 3}, {1, 4}, {1, 5}, {2, 4}});
    v->refrescar();
    SinModales guardia;
    int jugadas = 0;
    while (!flecha(0)->isVisible() && !flecha(1)->isVisible() && jugadas < 12) {
        ASSERT_TRUE(jugarUna()) << "no tile fits after " << jugadas << " moves";
        ++jugadas;
    }
    EXPECT_EQ(guardia.inesperadas(), QStringList{}) << "the computer had to pass";
    ASSERT_TRUE(flecha(0)->isVisible() || flecha(1)->isVisible());
    EXPECT_EQ(boton()->text(), texto(textos::Paso));
    ASSERT_NO_FATAL_FAILURE(asentar(v));
    ASSERT_NO_FATAL_FAILURE(guardarVentana("flecha"));
}

// Two draws from the boneyard: two of its pictures are gone, the button
// still draws.
TEST_P(Captura, BoneyardAfterTwoDraws) {
    ASSERT_NO_FATAL_FAILURE(abrirEnIdioma());
    for (Par f : std::vector<Par>{{2, 2}, {4, 6}}) azar.agregarFicha(indiceCanonico(f.first, f.second));
    pulsarPozo();
    pulsarPozo();
    EXPECT_EQ(juego->estado().Pedidas, 2);
    EXPECT_EQ(cuantas(juego->estado().Mano), 9);
    EXPECT_EQ(boton()->text(), texto(textos::PedirFicha));
    ASSERT_NO_FATAL_FAILURE(guardarPozo("pozo-dos-pedidas"));
    ASSERT_NO_FATAL_FAILURE(guardarVentana("dos-pedidas"));
}

// Every draw taken: the boneyard is empty and the button passes. The player
// still holds a six, so passing is refused with a box.
TEST_P(Captura, EmptyBoneyardAndRefusedPass) {
    ASSERT_NO_FATAL_FAILURE(abrirEnIdioma());
    for (int i = 0; i < PedidasMax; ++i) pulsarPozo();
    EXPECT_EQ(juego->estado().Pedidas, PedidasMax);
    EXPECT_EQ(boton()->text(), texto(textos::Paso));
    ASSERT_NO_FATAL_FAILURE(guardarPozo("pozo-paso"));
    ASSERT_NO_FATAL_FAILURE(guardarVentana("paso"));

    bool visto = false;
    capturarModal(nombre("caja-fichas-jugables"), texto(textos::CajaAceptar), &visto);
    pulsarPozo();
    EXPECT_TRUE(visto);
}

// The player lays the last tile: the computer's tiles turn face up and the
// score sheet opens over the board.
TEST_P(Captura, EndOfHandShowsTheComputersTiles) {
    ASSERT_NO_FATAL_FAILURE(abrirEnIdioma());
    prueba::ponerExtremos(*juego, 6, 4);
    prueba::ponerMano(*juego, {{2, 4}});
    prueba::ponerManoCom(*juego, {{0, 3}, {1, 4}, {2, 5}, {5, 5}, {1, 6}});
    v->refrescar();
    prueba::guion(azar, prueba::JugadorSinDobles, prueba::ComConSeisDoble);  // the next hand

    bool visto = false;
    int reveladas = 0;
    capturarModal(nombre("hoja-fin-de-mano"), texto(textos::Aceptar), &visto, [&] {
        for (const auto& e : juego->estado().Image6) reveladas += e.has_value();
        guardarVentana("fin-de-mano");
    });
    const auto libres = buscarLibres(juego->estado().linea, Lado::Derecho);
    ASSERT_TRUE(libres);
    ASSERT_TRUE(juego->soltar(1, libres->interior));
    EXPECT_TRUE(visto);
    EXPECT_EQ(reveladas, 10) << "five tiles face up";
}

// ---- secondary windows ----

TEST_P(Captura, Notice) {
    ASSERT_NO_FATAL_FAILURE(abrirEnIdioma());
    Aviso aviso(texto(textos::AvisoPido), v->windowTitle(), ingles(), v);
    ASSERT_NO_FATAL_FAILURE(guardarDialogo(aviso, "aviso"));
}

TEST_P(Captura, ScoreSheet) {
    ASSERT_NO_FATAL_FAILURE(abrirEnIdioma());
    for (auto [p1, com] : std::vector<Par>{{12, 0}, {0, 9}, {23, 4}, {7, 15}}) prueba::armar(*juego).hoja.anotar(p1, com);
    bool visto = false;
    capturarModal(nombre("hoja"), texto(textos::Aceptar), &visto);
    v->hoja().mostrar();
    EXPECT_TRUE(visto);
}

TEST_P(Captura, ResultWonAndLost) {
    ASSERT_NO_FATAL_FAILURE(abrirEnIdioma());
    VentanaResultado gana(true, QStringLiteral("151 - 87"), v->windowTitle(), ingles(), v);
    ASSERT_NO_FATAL_FAILURE(guardarDialogo(gana, "resultado-gana"));
    VentanaResultado pierde(false, QStringLiteral("87 - 151"), v->windowTitle(), ingles(), v);
    ASSERT_NO_FATAL_FAILURE(guardarDialogo(pierde, "resultado-pierde"));
}

TEST_P(Captura, Options) {
    ASSERT_NO_FATAL_FAILURE(abrirEnIdioma());
    VentanaOpciones opciones(almacen, sesion->pantalla(), {}, v);
    ASSERT_NO_FATAL_FAILURE(guardarDialogo(opciones, "opciones"));
}

TEST_P(Captura, About) {
    ASSERT_NO_FATAL_FAILURE(abrirEnIdioma());
    VentanaAcerca acerca(ingles(), v);
    ASSERT_NO_FATAL_FAILURE(guardarDialogo(acerca, "acerca"));
}

// ---- message boxes ----

TEST_P(Captura, NewGameQuestion) {
    ASSERT_NO_FATAL_FAILURE(abrirEnIdioma());
    bool visto = false;
    capturarModal(nombre("caja-nuevo-juego"), texto(textos::No), &visto);
    accionMenu1(0)->trigger();
    EXPECT_TRUE(visto);
}

TEST_P(Captura, ExitQuestion) {
    ASSERT_NO_FATAL_FAILURE(abrirEnIdioma());
    bool visto = false;
    capturarModal(nombre("caja-salir"), texto(textos::No), &visto);
    EXPECT_FALSE(v->close());
    EXPECT_TRUE(visto);
}

// The box the options dialog asks before a change ends the game.
TEST_P(Captura, OkCancelQuestion) {
    ASSERT_NO_FATAL_FAILURE(abrirEnIdioma());
    bool visto = false;
    capturarModal(nombre("caja-juego-terminado"), texto(textos::Cancelar), &visto);
    const auto r = sesion->pantalla().caja(textos::SeraTerminado.en_idioma(ingles()), Caja::OkCancelarExclamacion);
    EXPECT_TRUE(visto);
    EXPECT_EQ(r, Respuesta::Cancelar);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s [gtest options] DIR\n", argv[0]);
        return 2;
    }
    EntornoPrueba entorno;
    QApplication app(argc, argv);
    quindor::nombrarAplicacion();
    salida.setPath(QString::fromLocal8Bit(argv[1]));
    if (!salida.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 2;
    }
    // Pictures of an earlier run would sit among these unnoticed.
    if (!salida.isEmpty()) {
        std::fprintf(stderr, "%s is not empty\n", argv[1]);
        return 2;
    }
    return RUN_ALL_TESTS();
}
