// GoogleTest inside a QApplication.
#include <gtest/gtest.h>

#include <QApplication>

#include "entorno.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    EntornoPrueba entorno;
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
