// The real main window over the real settings store, with a scripted deal.
#pragma once

#include <gtest/gtest.h>

#include <QSettings>
#include <QTest>
#include <memory>

#include "testing/mesa.h"
#include "engine/juego.h"
#include "ui/pantalla_qt.h"
#include "ui/settings/almacen_qt.h"
#include "ui/tablero.h"
#include "ui/ventana_principal.h"

namespace prueba_ui {

using namespace quindor;

using quindor::prueba::Par;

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

    Tablero* tablero() const { return v->tablero(); }
    QImage imagen() const { return tablero()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

}  // namespace prueba_ui
