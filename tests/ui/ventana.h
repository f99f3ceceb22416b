// The real main window over the real settings store, with a scripted deal.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <string>

#include "testing/mesa.h"
#include "engine/juego.h"
#include "ui/ajustes/almacen_qt.h"
#include "ui/sesion.h"
#include "ui/tablero.h"
#include "ui/ventana_principal.h"

namespace prueba_ui {

using namespace quindor;

using quindor::prueba::Par;

// The child of padre of type T named nombre (see ui/ventana_principal.h);
// throws, failing the test, when there is none.
template <class T>
T* hijo(const QObject* padre, const QString& nombre) {
    T* h = padre->findChild<T*>(nombre);
    if (!h) throw std::runtime_error("no child named " + nombre.toStdString());
    return h;
}

inline void borrarAjustes() {
    QSettings s;
    s.clear();
    s.sync();
}

struct Ventana : ::testing::Test {
    AlmacenQt almacen;
    quindor::AzarGuion azar;
    std::unique_ptr<Sesion> sesion;
    quindor::Juego* juego = nullptr;  // the session's
    VentanaPrincipal* v = nullptr;    // the session's

    void SetUp() override { borrarAjustes(); }
    void TearDown() override {
        if (v) v->hide();
        v = nullptr;
        juego = nullptr;
        sesion.reset();
        borrarAjustes();
    }

    // Opens the window on a deal where the computer opens with 6-6.
    void abrir(const std::vector<Par>& jugador = quindor::prueba::JugadorSinDobles,
               const std::vector<Par>& com = quindor::prueba::ComConSeisDoble) {
        quindor::prueba::guion(azar, jugador, com);
        sesion = std::make_unique<Sesion>(almacen, azar);
        juego = &sesion->juego();
        v = &sesion->ventana();
        v->cargar();
        v->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(v));
    }

    // The window's parts, by their object names.
    Tablero* tablero() const { return hijo<Tablero>(v, QStringLiteral("Tablero")); }
    QFrame* pozo() const { return hijo<QFrame>(v, QStringLiteral("Frame1")); }
    QPushButton* boton() const { return hijo<QPushButton>(pozo(), QStringLiteral("Command1(1)")); }
    QLabel* total(int i) const { return hijo<QLabel>(v, QStringLiteral("Label4(%1)").arg(i)); }
    QPushButton* flecha(int i) const { return hijo<QPushButton>(v, QStringLiteral("Command3(%1)").arg(i)); }
    QAction* accionMenu1(int i) const { return hijo<QAction>(v, QStringLiteral("Menu1(%1)").arg(i)); }
    QAction* accionOpciones() const { return hijo<QAction>(v, QStringLiteral("Menu2(0)")); }
    QAction* accionIdioma(int i) const { return hijo<QAction>(v, QStringLiteral("mnuIdioma(%1)").arg(i)); }
    QAction* accionAcerca() const { return hijo<QAction>(v, QStringLiteral("mnuAcerca")); }
    QMenu* menuJuego() const { return hijo<QMenu>(v, QStringLiteral("mnuJuego")); }
    QMenu* menuConfig() const { return hijo<QMenu>(v, QStringLiteral("mnuConfig")); }
    QImage imagen() const { return tablero()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

}  // namespace prueba_ui
