// The real main window over the real settings store, with a scripted deal.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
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
#include "ui/paneles.h"
#include "ui/pantalla_qt.h"
#include "ui/settings/almacen_qt.h"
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
    PantallaQt pantalla;
    std::unique_ptr<quindor::Juego> juego;
    std::unique_ptr<VentanaPrincipal> v;

    void SetUp() override { borrarAjustes(); }
    void TearDown() override {
        if (v) v->hide();
        v.reset();
        juego.reset();
        borrarAjustes();
    }

    // Opens the window on a deal where the computer opens with 6-6.
    void abrir(const std::vector<Par>& jugador = quindor::prueba::JugadorSinDobles,
               const std::vector<Par>& com = quindor::prueba::ComConSeisDoble) {
        quindor::prueba::guion(azar, jugador, com);
        juego = std::make_unique<quindor::Juego>(almacen, azar, pantalla);
        v = std::make_unique<VentanaPrincipal>(*juego);
        pantalla.conectar(v.get());
        v->cargar();
        v->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(v.get()));
    }

    // The window's parts, by their object names.
    Tablero* tablero() const { return hijo<Tablero>(v.get(), QStringLiteral("Tablero")); }
    PanelPozo* pozo() const { return hijo<PanelPozo>(v.get(), QStringLiteral("Frame1")); }
    QPushButton* boton() const { return hijo<QPushButton>(pozo(), QString::fromLatin1(PanelPozo::NombreBoton)); }
    QLabel* total(int i) const { return hijo<QLabel>(v.get(), QStringLiteral("Label4(%1)").arg(i)); }
    QPushButton* flecha(int i) const { return hijo<QPushButton>(v.get(), QStringLiteral("Command3(%1)").arg(i)); }
    QAction* accionMenu1(int i) const { return hijo<QAction>(v.get(), QStringLiteral("Menu1(%1)").arg(i)); }
    QAction* accionOpciones() const { return hijo<QAction>(v.get(), QStringLiteral("Menu2(0)")); }
    QAction* accionIdioma(int i) const { return hijo<QAction>(v.get(), QStringLiteral("mnuIdioma(%1)").arg(i)); }
    QAction* accionAcerca() const { return hijo<QAction>(v.get(), QStringLiteral("mnuAcerca")); }
    QMenu* menuJuego() const { return hijo<QMenu>(v.get(), QStringLiteral("mnuJuego")); }
    QMenu* menuConfig() const { return hijo<QMenu>(v.get(), QStringLiteral("mnuConfig")); }
    QImage imagen() const { return tablero()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

}  // namespace prueba_ui
