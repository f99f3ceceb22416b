// The notice, score sheet and result windows, driven as the player meets
// them: opened modally, read while open, closed the ways a player can.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/hoja.h"
#include "tests/ui/modal.h"
#include "ui/arte/imagen_qt.h"
#include "ui/ventanas/aviso.h"
#include "ui/ventanas/hoja.h"
#include "ui/ventanas/resultado.h"
#include "vista/arte/adornos.h"

using namespace quindor;

namespace {

// Every test must leave no window open behind it.
class Ventanas : public testing::Test {
protected:
    // Runs after each test body: every top-level widget Qt still knows of must be hidden by now,
    // and a visible one fails the test with its class name in the message.
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible()) << w->metaObject()->className() << " left open";
    }
};
using VentanasAviso = Ventanas;
using VentanasHoja = Ventanas;
using VentanasResultado = Ventanas;

// Caption of the push button findChild returns under w. The window must have a QPushButton child;
// the result is not checked for null.
QString boton(QWidget* w) { return w->findChild<QPushButton*>()->text(); }

// Lists compared as one readable line, so a failure prints the texts.
std::string unir(const QStringList& l) { return l.join(QStringLiteral("  ")).toStdString(); }

// A widget as the player sees it, in one pixel format whatever the backing
// store used.
QImage imagen(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The ways a player can shut a window: clicking its button, pressing Return, or the title bar's
// close box.
enum class Cierre { Aceptar, Enter, CajaCerrar };

void cerrar(QWidget* w, Cierre como) {
    switch (como) {
    // A real left click on the button, so it goes through the button's own clicked handling.
    case Cierre::Aceptar: QTest::mouseClick(w->findChild<QPushButton*>(), Qt::LeftButton); break;
    // The key goes to the window itself, not to the button, so the window has to act on Return by
    // itself.
    case Cierre::Enter: QTest::keyClick(w, Qt::Key_Return); break;
    // close() is what the close box sends, and it is handled the same way.
    case Cierre::CajaCerrar: w->close(); break;
    }
}

// What the player sees of the open window, read in the answering lambda.
struct Visto {
    // descripcion: the window's accessible description, its words for a
    // screen reader.
    std::string titulo, boton, lugar, descripcion;
    // Label texts in the order findChildren gives them, or, for the sheet, the rows made by filas.
    QStringList etiquetas;
    // Set only by cerrarYAnotar. If the answering lambda never ran, it stays false and the check
    // on it fails.
    bool seCerro = false;
};

// A window's client area on the screen, as "x,y wxh".
std::string lugar(const QWidget* w) {
    // For a top-level widget, geometry() is the client area on the screen, without the frame. For
    // example, 214,174 181x100 for the notice.
    const QRect r = w->geometry();
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// Closes w as asked and records whether that worked; a window that stays open
// is shut by force so the test fails instead of hanging.
void cerrarYAnotar(QWidget* w, Cierre como, Visto& visto) {
    cerrar(w, como);
    // Read right after the attempt, so a window that only closes through the forced path below
    // still counts as not closed.
    visto.seCerro = !w->isVisible();
    // Assumes w is a QDialog. done(0) hides it and ends its modal run, so the call that opened it
    // returns to the test.
    if (!visto.seCerro) static_cast<QDialog*>(w)->done(0);
}

}  // namespace

// For each case, the lambda is registered before mostrarAviso opens the window. It records what is
// shown, then closes the window. The checks run after mostrarAviso has returned.
TEST_F(VentanasAviso, ShowsTextCaptionAndButtonAndClosesEveryWay) {
    struct Caso {
        bool ingles;
        const char* titulo;
        const char* texto;
        const char* boton;
        Cierre cierre;
    };
    // The language flag picks both caption and button text. Each closing way appears at least
    // once, and the Return case is in Spanish.
    const Caso casos[] = {
        {false, "Quindor para Windows", "Pido una ficha", "Aceptar", Cierre::Aceptar},
        {true, "Quindor for Windows", "I take a piece", "O.K.", Cierre::Aceptar},
        {false, "Quindor para Windows", "Paso", "Aceptar", Cierre::Enter},
        {true, "Quindor for Windows", "Blocked game", "O.K.", Cierre::CajaCerrar},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        Visto visto;
        alAbrirModal([&](QWidget* w) {
            visto.titulo = w->windowTitle().toStdString();
            visto.boton = boton(w).toStdString();
            visto.lugar = lugar(w);
            visto.descripcion = w->accessibleDescription().toStdString();
            // unir joins with two spaces. The match against the bare text therefore holds only
            // when the labels' texts add up to that one text.
            for (QLabel* l : w->findChildren<QLabel*>()) visto.etiquetas << l->text();
            cerrarYAnotar(w, c.cierre, visto);
        });
        mostrarAviso(nullptr, QString::fromUtf8(c.texto), QString::fromUtf8(c.titulo), c.ingles);
        EXPECT_EQ(visto.titulo, c.titulo);
        EXPECT_EQ(visto.boton, c.boton);
        EXPECT_EQ(unir(visto.etiquetas), c.texto);
        EXPECT_EQ(visto.descripcion, c.texto);
        // The same place and size in both languages and for every text length tested.
        EXPECT_EQ(visto.lugar, "214,174 181x100");
        // Proves that the chosen way closed the window by itself, not the forced done(0).
        EXPECT_TRUE(visto.seCerro);
    }
}

namespace {

// Row i of the open sheet as "player|computer", each figure followed by "x"
// when struck through; "-" for a hidden figure.
QStringList filas(QWidget* w) {
    // One half of a row. Example: label "12" visible with its line visible gives "12x"; a hidden
    // label with no line widget gives "-".
    const auto parte = [w](const QString& etiqueta, const QString& linea, int i) {
        auto* l = w->findChild<QLabel*>(etiqueta.arg(i));
        // The line widget may be missing and is checked. The label is not, so every row's two
        // labels must exist.
        auto* raya = w->findChild<QWidget*>(linea.arg(i));
        return (l->isVisible() ? l->text() : QStringLiteral("-")) +
               (raya && raya->isVisible() ? QStringLiteral("x") : QString());
    };
    QStringList out;
    // Walks the sheet's rows in order; the expected lists below hold ten entries.
    for (int i = 0; i < quindor::HojaPuntaje::Filas; ++i)
        out << parte(QStringLiteral("Label1_%1"), QStringLiteral("Line3_%1"), i) + "|" +
                   parte(QStringLiteral("Label2_%1"), QStringLiteral("Line4_%1"), i);
    return out;
}

// A row whose two figures are both hidden and not struck.
const QString Vacia = QStringLiteral("-|-");

}  // namespace

TEST_F(VentanasHoja, RowsAndStrikesFollowTheSheet) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<int, int>> manos;
        QStringList esperado;
    };
    // Hand k of the long game scores k for the player and 10 for the computer.
    std::vector<std::pair<int, int>> once;
    // Totals after hand k are k(k+1)/2 and 10k, so hand 11 ends at 66 and 110.
    for (int k = 1; k <= 11; ++k) once.emplace_back(k, 10);
    // Rows hold running totals, and all but the newest are struck. Two hands (12,0) then (0,9)
    // give "12x|0x" then "12|9". After eleven hands the rows run from hand 2 (3|20) to hand 11
    // (66|110), so hand 1's row is no longer shown.
    const Caso casos[] = {
        {"new game", {}, QStringList(10, Vacia)},
        {"first hand", {{12, 0}}, QStringList{"12|0"} + QStringList(9, Vacia)},
        {"second hand", {{12, 0}, {0, 9}}, QStringList{"12x|0x", "12|9"} + QStringList(8, Vacia)},
        {"eleventh hand", once,
         {"3x|20x", "6x|30x", "10x|40x", "15x|50x", "21x|60x", "28x|70x", "36x|80x", "45x|90x",
          "55x|100x", "66|110"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        quindor::HojaPuntaje hoja;
        // Hands are noted in order; the sheet sums them.
        for (auto [p1, com] : c.manos) hoja.anotar(p1, com);
        // The language callback always answers false, so every showing is in Spanish.
        VentanaHoja ventana(hoja, [] { return false; }, nullptr);
        Visto visto;
        alAbrirModal([&](QWidget* w) {
            visto.etiquetas = filas(w);
            cerrarYAnotar(w, Cierre::Aceptar, visto);
        });
        // Opens the sheet modally; it returns once the lambda has closed it.
        ventana.mostrar();
        EXPECT_EQ(unir(visto.etiquetas), unir(c.esperado));
    }
}

TEST_F(VentanasHoja, HidesOnCloseAndReadsLanguageAtEachShowing) {
    quindor::HojaPuntaje hoja;
    hoja.anotar(12, 0);
    bool ingles = false;
    // The callback reads ingles by reference. Changing the variable between showings changes the
    // answer without rebuilding the window.
    VentanaHoja ventana(hoja, [&] { return ingles; }, nullptr);

    struct Caso {
        bool ingles;
        Cierre cierre;
        const char* titulo;
        const char* boton;
        const char* descripcion;
    };
    // Spanish, then English, then Spanish again, each closed another way. This passes only if the
    // language is read at each showing, not once at construction.
    const Caso casos[] = {
        {false, Cierre::CajaCerrar, "Puntaje", "Aceptar", "Sus puntos: 12. Puntos de la computadora: 0"},
        {true, Cierre::Enter, "Score", "O.K.", "Your points: 12. The computer's points: 0"},
        {false, Cierre::Aceptar, "Puntaje", "Aceptar", "Sus puntos: 12. Puntos de la computadora: 0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        // Must be set before mostrar; the window asks for the language when it is shown.
        ingles = c.ingles;
        Visto visto;
        alAbrirModal([&](QWidget* w) {
            visto.titulo = w->windowTitle().toStdString();
            visto.boton = boton(w).toStdString();
            visto.lugar = lugar(w);
            visto.descripcion = w->accessibleDescription().toStdString();
            visto.etiquetas = filas(w);
            cerrarYAnotar(w, c.cierre, visto);
        });
        ventana.mostrar();
        EXPECT_EQ(visto.titulo, c.titulo);
        EXPECT_EQ(visto.boton, c.boton);
        // One hand of 12 to 0: the first row unstruck, the rest hidden.
        EXPECT_EQ(unir(visto.etiquetas), unir(QStringList{"12|0"} + QStringList(9, Vacia)));
        EXPECT_EQ(visto.lugar, "208,102 145x281");
        EXPECT_EQ(visto.descripcion, c.descripcion);
        EXPECT_TRUE(visto.seCerro);
        EXPECT_TRUE(ventana.isHidden());  // hidden, not gone: the next showing reuses it
    }
}

TEST_F(VentanasResultado, VerdictScoreAndFacesFollowTheOutcome) {
    // A face as the window must show it: the layer's picture at the
    // window's ratio over the window's own ground.
    const auto cara = [](bool sonrie, const QWidget* w) {
        // The window's own ratio, so the face is drawn at the same device size as the window draws
        // it.
        const qreal dpr = w->devicePixelRatioF();
        // Device pixels for a 32 logical px face. At a ratio of 1.25 that is 40x40.
        QImage im(qRound(32 * dpr), qRound(32 * dpr), QImage::Format_ARGB32_Premultiplied);
        im.setDevicePixelRatio(dpr);
        // The ground is painted first, so the face's translucent edges blend over the same colour
        // as on the window.
        im.fill(w->palette().color(QPalette::Window));
        {
            // The painter lives only inside this block, so its painting is finished before the
            // image is converted.
            QPainter p(&im);
            quindor::arte::pintar(p, QPoint(0, 0), quindor::vista::arte::carita(sonrie, dpr), dpr);
        }
        return im.convertToFormat(QImage::Format_RGB32);
    };

    struct Caso {
        bool gano, ingles;
        const char* veredicto;
        const char* boton;
        const char* titulo;
        const char* descripcion;
    };
    // Both outcomes in both languages, always with the same score text. Only the verdict, the
    // button and the faces change.
    const Caso casos[] = {
        {true, false, "Ud. gana !!", "Aceptar", "Quindor para Windows", "Ud. gana !! Ud. 151, la computadora 87"},
        {false, false, "Ud. pierde !!", "Aceptar", "Quindor para Windows", "Ud. pierde !! Ud. 151, la computadora 87"},
        {true, true, "You win !!", "O.K.", "Quindor for Windows", "You win !! You 151, the computer 87"},
        {false, true, "You lose !!", "O.K.", "Quindor for Windows", "You lose !! You 151, the computer 87"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.veredicto);
        Visto visto;
        // Declared outside the lambda so the images outlive the window; they are compared after it
        // closes.
        QImage izquierda, derecha, esperada, otra;
        alAbrirModal([&](QWidget* w) {
            visto.titulo = w->windowTitle().toStdString();
            visto.boton = boton(w).toStdString();
            visto.lugar = lugar(w);
            visto.descripcion = w->accessibleDescription().toStdString();
            for (QLabel* l : w->findChildren<QLabel*>()) visto.etiquetas << l->text();
            izquierda = imagen(w->findChild<QWidget*>(QStringLiteral("Image1_0")));
            derecha = imagen(w->findChild<QWidget*>(QStringLiteral("Image1_1")));
            // Built while the window is open, because they use its ratio and palette.
            esperada = cara(c.gano, w);
            // The face of the opposite outcome, kept so the check below can show the two differ.
            otra = cara(!c.gano, w);
            cerrarYAnotar(w, Cierre::Aceptar, visto);
        });
        // The score reaches the window as a ready string; the window does not format it.
        mostrarResultado(nullptr, c.gano, QStringLiteral("151 - 87"), QString::fromUtf8(c.titulo), c.ingles);
        EXPECT_EQ(visto.titulo, c.titulo);
        EXPECT_EQ(visto.boton, c.boton);
        // Two labels: the verdict first, then the score.
        EXPECT_EQ(unir(visto.etiquetas), unir({c.veredicto, "151 - 87"}));
        EXPECT_EQ(visto.lugar, "107,23 272x122");
        // The spoken form turns "151 - 87" into words with each side named, as in "Ud. 151, la
        // computadora 87".
        EXPECT_EQ(visto.descripcion, c.descripcion);
        // If the two moods looked alike, the face checks would prove nothing, so this stops the
        // whole test.
        ASSERT_FALSE(esperada == otra) << "the two moods must look different";
        EXPECT_TRUE(izquierda == esperada) << "left face";
        EXPECT_TRUE(derecha == esperada) << "right face";
        EXPECT_TRUE(visto.seCerro);
    }
}
