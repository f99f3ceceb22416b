// The options dialog and the About window, driven through their real
// widgets while they run modally.
#include "ui/ventanas/acerca.h"
#include "ui/ventanas/opciones.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "testing/azar_guion.h"
#include "engine/juego.h"
#include "engine/textos.h"
#include "testing/pantalla_sin_ventanas.h"
#include "tests/ui/modal.h"
#include "testing/almacen_memoria.h"
#include "testing/armado.h"
#include "ui/texto_qt.h"

using namespace quindor;

namespace {

using Valores = std::map<std::string, std::string>;

// A dealt game with one hand already scored, so that a reset shows.
struct Mesa {
    explicit Mesa(Valores valores) {
        almacen.valores = std::move(valores);
        juego.iniciar();
        prueba::armar(juego).hoja.anotar(12, 7);
        almacen.escrituras = 0;
    }
    ajustes::AlmacenMemoria almacen;
    quindor::AzarGuion azar;
    quindor::PantallaSinVentanas pantalla;
    quindor::Juego juego{almacen, azar, pantalla};
};

// Everything about a game that the dialog must leave alone unless a change
// is confirmed: both hands, the line, the totals and the boneyard count.
std::string huella(const quindor::Juego& j) {
    std::ostringstream o;
    for (const auto* mano : {&j.estado().Mano, &j.estado().Mano_Com}) {
        for (const auto& f : *mano) o << int(f.A) << int(f.B);
        o << '|';
    }
    for (const auto& s : j.estado().linea.Jugada)
        o << s.Left << ',' << s.Top << ',' << int(s.Picture) << ',' << s.Tag << ';';
    o << '|' << j.estado().hoja.Label4[0] << '-' << j.estado().hoja.Label4[1] << " R" << j.estado().hoja.Ronda << " P"
      << int(j.estado().Pedidas);
    return o.str();
}

enum class Salida { Aceptar, Enter, Cancelar, CajaCerrar, Escape };

void pulsarTecla(QWidget* w, Qt::Key tecla) {
    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, tecla);
}

// What a test saw of a dialog while it was open.
struct Vista {
    bool abierta = false;
    std::string titulo;
    std::vector<std::string> textos;  // every caption, in element order
    std::vector<int> marcadas;  // selected option buttons, as Option1 indices
    QRect geometria;
    QRect marco;
    QRect pantalla;
    bool siguioAbierta = false;  // still open after the way out was taken
};

QRadioButton* opcion(QWidget* w, int i) {
    return w->findChild<QRadioButton*>(QStringLiteral("Option1(%1)").arg(i));
}

std::vector<std::string> leyendas(QWidget* w) {
    std::vector<std::string> t;
    for (QWidget* h : w->findChildren<QWidget*>()) {
        if (auto* b = qobject_cast<QAbstractButton*>(h)) t.push_back(b->text().toStdString());
        if (auto* g = qobject_cast<QGroupBox*>(h)) t.push_back(g->title().toStdString());
    }
    return t;
}

// Takes the way out; if the dialog is still open afterwards, notes it and
// shuts it without any of the dialog's own paths, so a fault cannot hang.
void salir(QWidget* w, Salida salida, Vista& v) {
    switch (salida) {
    case Salida::Aceptar: QTest::mouseClick(w->findChild<QPushButton*>("Command1(1)"), Qt::LeftButton); break;
    case Salida::Cancelar: QTest::mouseClick(w->findChild<QPushButton*>("Command1(0)"), Qt::LeftButton); break;
    case Salida::Enter: pulsarTecla(w, Qt::Key_Return); break;
    case Salida::Escape: pulsarTecla(w, Qt::Key_Escape); break;
    case Salida::CajaCerrar: w->close(); break;
    }
    v.siguioAbierta = w->isVisible();
    if (v.siguioAbierta) static_cast<QDialog*>(w)->done(QDialog::Rejected);
}

// Opens the options dialog, looks at it, clicks the option buttons given,
// then leaves it the way given. alConfirmar is the owner's: by default it
// ends the game.
Vista usarOpciones(Mesa& m, const std::vector<int>& clics, Salida salida,
                   std::function<void()> alConfirmar = nullptr) {
    Vista v;
    alAbrirModal([&](QWidget* w) {
        v.abierta = true;
        v.titulo = w->windowTitle().toStdString();
        v.textos = leyendas(w);
        v.geometria = w->geometry();
        for (int i = 0; i < 5; ++i)
            if (opcion(w, i) && opcion(w, i)->isChecked()) v.marcadas.push_back(i);
        for (int i : clics)
            if (opcion(w, i)) QTest::mouseClick(opcion(w, i), Qt::LeftButton);
        salir(w, salida, v);
    });
    if (!alConfirmar) alConfirmar = [&m] { m.juego.abandonar(); };
    mostrarOpciones(m.almacen, m.pantalla, nullptr, alConfirmar);
    return v;
}

// A dialog on a flow of its own (as the screenshot program opens it): its
// description is read from that flow before the dialog takes it over.
TEST(Opciones, ADialogOnItsOwnFlowShowsTheStoredChoice) {
    ajustes::AlmacenMemoria almacen;
    almacen.valores = {{"Puntuacion", "255"}, {"Dificultad", "3"}};
    quindor::PantallaSinVentanas pantalla;
    VentanaOpciones ventana(almacen, pantalla, {}, nullptr);
    std::vector<int> marcadas;
    for (int i = 0; i < 5; ++i)
        if (opcion(&ventana, i) && opcion(&ventana, i)->isChecked()) marcadas.push_back(i);
    EXPECT_EQ(marcadas, (std::vector<int>{0, 4}));
}

// The store as the board layer's flow writes a choice.
Valores guardadoDe(const vista::EleccionOpciones& e) {
    return {{"Puntuacion", e.porUnidad ? "255" : "0"}, {"Dificultad", std::to_string(e.nivel)}};
}

// ---- options dialog ----
// What the flow reads, asks and writes is tested once, on the board layer
// (tests/vista/opciones_test.cpp); here, the widgets that show its choice
// and report the player's clicks.

TEST(Opciones, OpensWithTheChoiceOnItsButtons) {
    const struct {
        vista::EleccionOpciones eleccion;
        std::vector<int> marcadas;  // Option1 indices
    } casos[] = {
        {{false, 1}, {1, 2}}, {{false, 2}, {1, 3}}, {{false, 3}, {1, 4}},
        {{true, 1}, {0, 2}},  {{true, 2}, {0, 3}},  {{true, 3}, {0, 4}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.eleccion.porUnidad << " " << c.eleccion.nivel);
        Mesa m(guardadoDe(c.eleccion));
        const Vista v = usarOpciones(m, {}, Salida::Cancelar);
        ASSERT_TRUE(v.abierta);
        EXPECT_EQ(v.marcadas, c.marcadas);
        EXPECT_EQ(m.almacen.escrituras, 0);
    }
}

TEST(Opciones, SpeaksTheStoredLanguage) {
    const std::vector<std::string> TextosEs{"Tipo de puntuación", "Por unidad", "Por decena", "Nivel de dificultad",
                                            "Facil", "Medio", "Difícil", "Cancelar", "Aceptar"};
    const std::vector<std::string> TextosEn{"Puntuation type", "Per unit", "Per tenth", "Difficulty level", "Easy",
                                            "Medium", "Hard", "Cancel", "O.K."};
    const struct {
        const char* idioma;
        std::string titulo;
        std::vector<std::string> textos;
    } casos[] = {
        {"0", "Opciones", TextosEs},
        {"1", "Options", TextosEn},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        Mesa m(Valores{{"Idioma", c.idioma}});
        const Vista v = usarOpciones(m, {}, Salida::Cancelar);
        ASSERT_TRUE(v.abierta);
        EXPECT_EQ(v.titulo, c.titulo);
        EXPECT_EQ(v.textos, c.textos);
    }
}

// OK and Enter hand the buttons' choice to the flow, and every click on an
// option reaches it, even one on the selected button: then it asks, and the
// game ends with the dialog still open. Whatever the flow decides, the
// dialog closes.
TEST(Opciones, AcceptHandsOverTheButtonsAndEveryClickReachesTheFlow) {
    const Valores Vacio;
    const struct {
        const char* nombre;
        Valores antes;
        std::vector<int> clics;
        Salida salida;
        std::optional<Respuesta> respuesta;  // the answer to the question; none: must not ask
        Valores despues;
    } casos[] = {
        {"unchanged, OK", {{"Puntuacion", "255"}, {"Dificultad", "3"}}, {}, Salida::Aceptar, std::nullopt,
         {{"Puntuacion", "255"}, {"Dificultad", "3"}}},
        {"unchanged, Enter", Vacio, {}, Salida::Enter, std::nullopt, {{"Puntuacion", "0"}, {"Dificultad", "1"}}},
        {"per unit and hard, OK", Vacio, {0, 4}, Salida::Aceptar, Respuesta::Ok,
         {{"Puntuacion", "255"}, {"Dificultad", "3"}}},
        {"per tenth and medium, Enter", {{"Puntuacion", "255"}, {"Dificultad", "3"}}, {1, 3}, Salida::Enter,
         Respuesta::Ok, {{"Puntuacion", "0"}, {"Dificultad", "2"}}},
        {"medium then easy", Vacio, {3, 2}, Salida::Aceptar, Respuesta::Ok, {{"Puntuacion", "0"}, {"Dificultad", "1"}}},
        {"the selected one", {{"Dificultad", "2"}}, {3}, Salida::Aceptar, Respuesta::Ok,
         {{"Puntuacion", "0"}, {"Dificultad", "2"}}},
        {"the question cancelled", {{"Dificultad", "2"}}, {4}, Salida::Aceptar, Respuesta::Cancelar,
         {{"Puntuacion", "0"}, {"Dificultad", "2"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Mesa m(c.antes);
        if (c.respuesta) m.pantalla.respuestas.push_back(*c.respuesta);
        int confirmaciones = 0;
        bool abiertaAlConfirmar = false;
        const Vista v = usarOpciones(m, c.clics, c.salida, [&] {
            ++confirmaciones;
            abiertaAlConfirmar = QApplication::activeModalWidget() != nullptr;
        });
        ASSERT_TRUE(v.abierta);
        EXPECT_FALSE(v.siguioAbierta);
        EXPECT_EQ(m.pantalla.cajas, c.respuesta ? std::vector<std::string>{std::string(textos::SeraTerminado.es)}
                                                : std::vector<std::string>{});
        const bool confirmado = c.respuesta == Respuesta::Ok;
        EXPECT_EQ(confirmaciones, confirmado ? 1 : 0);
        EXPECT_EQ(abiertaAlConfirmar, confirmado);
        EXPECT_EQ(m.almacen.valores, c.despues);
    }
}

TEST(Opciones, CancelCloseBoxAndEscapeNeitherAskNorWrite) {
    const struct {
        const char* nombre;
        Salida salida;
        bool cierra;
    } casos[] = {
        {"Cancel button", Salida::Cancelar, true},
        {"close box", Salida::CajaCerrar, true},
        {"Escape", Salida::Escape, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Mesa m({{"Puntuacion", "255"}, {"Dificultad", "2"}});
        const Valores guardado = m.almacen.valores;
        const std::string antes = huella(m.juego);

        const Vista v = usarOpciones(m, {1, 4}, c.salida);

        ASSERT_TRUE(v.abierta);
        EXPECT_EQ(v.siguioAbierta, !c.cierra);
        EXPECT_TRUE(m.pantalla.cajas.empty());
        EXPECT_EQ(m.almacen.escrituras, 0);
        EXPECT_EQ(m.almacen.valores, guardado);
        EXPECT_EQ(huella(m.juego), antes);
    }
}

TEST(Opciones, SitsAtItsPlaceAndNoCaptionIsClipped) {
    for (const char* idioma : {"0", "1"}) {
        SCOPED_TRACE(idioma);
        Mesa m(Valores{{"Idioma", idioma}});
        bool defecto = false;
        struct Opcion {
            QRect lugar;
            QSize indicador;
            int alto;   // of the caption's text
            int ancho;  // indicator, spacing and caption
        };
        std::vector<Opcion> opciones;
        Vista v;
        alAbrirModal([&](QWidget* w) {
            v.abierta = true;
            v.geometria = w->geometry();
            defecto = w->findChild<QPushButton*>("Command1(1)")->isDefault();
            for (int i = 0; i < 5; ++i) {
                const QRadioButton* b = opcion(w, i);
                const QStyle* st = b->style();
                const QSize ind(st->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b),
                                st->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, b));
                const int texto = b->fontMetrics().horizontalAdvance(b->text());
                opciones.push_back({b->geometry(), ind, b->fontMetrics().height(),
                                    ind.width() + st->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b) +
                                        texto});
            }
            salir(w, Salida::Cancelar, v);
        });
        mostrarOpciones(m.almacen, m.pantalla, nullptr, [&m] { m.juego.abandonar(); });

        ASSERT_TRUE(v.abierta);
        EXPECT_EQ(v.geometria.topLeft(), QPoint(152, 102));
        EXPECT_EQ(v.geometria.size(), QSize(243, 211));
        EXPECT_TRUE(defecto);
        const int tops[5] = {24, 40, 24, 40, 56};  // designed rows, 13 px high, no shared pixel
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            const Opcion& o = opciones[static_cast<std::size_t>(i)];
            EXPECT_EQ(o.lugar, QRect(16, tops[i], 97, 13));
            EXPECT_LE(o.indicador.height(), 13) << "the indicator is whole";
            EXPECT_LE(o.alto, 13) << "the caption is not cut";
            EXPECT_LE(o.ancho, 97) << "the caption is not cut";
        }
    }
}

// ---- About window ----

TEST(Acerca, ShowsItsTextsInEachLanguageCentredOnTheScreen) {
    using Textos = std::map<std::string, std::string>;
    const std::string creditosEs(textos::Creditos.es), creditosEn(textos::Creditos.en);
    const struct {
        bool ingles;
        Textos textos;  // caption and every element's text, by element name
        Salida salida;
    } casos[] = {
        {false,
         {{"caption", "Acerca de Quindor"},
          {"Label1(0)", "Quindor para Windows"},
          {"Label1(1)", "Versión 1.0 "},
          {"Label2", QString::fromStdString(creditosEs).replace('\r', '\n').toStdString()},
          {"Label3(1)", "https://quindor.example"},
          {"Command1", "Aceptar"}},
         Salida::Enter},
        {true,
         {{"caption", "About Quindor"},
          {"Label1(0)", "Quindor for Windows"},
          {"Label1(1)", "Version 1.0"},
          {"Label2", QString::fromStdString(creditosEn).replace('\r', '\n').toStdString()},
          {"Label3(1)", "https://quindor.example"},
          {"Command1", "O.K."}},
         Salida::CajaCerrar},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ingles);
        // The window that opens it has been moved: the About window still
        // centres on the screen, not on it.
        QWidget principal;
        principal.setGeometry(31, 47, 400, 300);
        principal.show();

        Vista v;
        Textos vistos;
        std::string nombreCreditos;
        std::vector<std::string> recortadas;
        alAbrirModal([&](QWidget* w) {
            v.abierta = true;
            v.marco = w->frameGeometry();
            v.pantalla = w->screen()->geometry();
            v.geometria = w->geometry();
            vistos["caption"] = w->windowTitle().toStdString();
            for (QLabel* l : w->findChildren<QLabel*>()) {
                vistos[l->objectName().toStdString()] = l->text().toStdString();
                if (l->width() < l->sizeHint().width()) recortadas.push_back(l->objectName().toStdString());
            }
            for (QPushButton* b : w->findChildren<QPushButton*>())
                vistos[b->objectName().toStdString()] = b->text().toStdString();
            if (auto* l = w->findChild<QLabel*>("Label2"))
                if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(l))
                    nombreCreditos = a->text(QAccessible::Name).toStdString();
            salir(w, c.salida, v);
        });
        mostrarAcerca(&principal, c.ingles);

        ASSERT_TRUE(v.abierta);
        EXPECT_FALSE(v.siguioAbierta);
        EXPECT_EQ(vistos, c.textos);
        EXPECT_EQ(nombreCreditos, c.textos.at("Label2")) << "the credits read as shown, line by line";
        EXPECT_EQ(std::count(c.textos.at("Label2").begin(), c.textos.at("Label2").end(), '\n'), 2);
        EXPECT_EQ(recortadas, std::vector<std::string>{}) << "labels too narrow for their text";
        EXPECT_EQ(v.geometria.width(), 260);
        EXPECT_EQ(v.geometria.height(), 172);
        EXPECT_EQ(v.marco.x() - v.pantalla.x(), (v.pantalla.width() - v.marco.width()) / 2);
        EXPECT_EQ(v.marco.y() - v.pantalla.y(), (v.pantalla.height() - v.marco.height()) / 2);
    }
}

}  // namespace
