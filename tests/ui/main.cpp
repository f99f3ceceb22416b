// GoogleTest inside a QApplication.
#include <gtest/gtest.h>

#include <QApplication>

#include "entorno.h"
#include "ui/ajustes/almacen_qt.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Built before the QApplication, because it sets the platform and settings folders that the
    // application reads when constructed.
    EntornoPrueba entorno;
    QApplication app(argc, argv);
    quindor::nombrarAplicacion();
    return RUN_ALL_TESTS();
}
