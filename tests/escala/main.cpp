// The board at device pixel ratio 2: drawn at full resolution, not scaled up.
// A separate program because the ratio is fixed when the application starts.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/entorno.h"
#include "ui/ventana.h"
#include "ui/ajustes/almacen_qt.h"

using namespace prueba_ui;

TEST_F(Ventana, BoardIsSharpAtRatioTwo) {
    abrir();  // the computer opens with 6-6
    const QImage img = tablero()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_DOUBLE_EQ(img.devicePixelRatio(), 2.0);
    ASSERT_EQ(img.size(), QSize(1246, 616));
    const QRgb blanco = qRgb(255, 255, 255), verde = qRgb(0, 192, 0);
    // The six's top-left pip of the opening tile, logical (250, 131) + 4 x 4.
    const int x = 2 * 250, y = 2 * 131;
    EXPECT_EQ(img.pixel(x + 1, y + 1), blanco);   // a round 8 x 8 dot reaches here
    EXPECT_NE(img.pixel(x, y), blanco);           // its corner is cut
    EXPECT_EQ(img.pixel(x + 4, y + 4), blanco);
    EXPECT_EQ(img.pixel(x + 7, y + 3), blanco);   // 8 device pixels wide, not 4
    EXPECT_NE(img.pixel(x + 8, y + 3), blanco);
    // Elements keep their logical places.
    EXPECT_EQ(img.pixel(2 * 247, 2 * 128), qRgb(192, 192, 192));
    EXPECT_EQ(img.pixel(2 * 247 - 1, 2 * 128), verde);
    EXPECT_EQ(img.pixel(2 * 8, 2 * 239), qRgb(192, 192, 192));
    EXPECT_EQ(img.pixel(2 * 8 - 1, 2 * 239), verde);
}

TEST_F(Ventana, SelectionFrameIsSharpAtRatioTwo) {
    abrir();
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v));
    tablero()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(tablero(), Qt::Key_Right);  // frames the second tile
    const QImage img = tablero()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Left of the tile at logical x 58: two logical pixels of white, one of
    // black, then the cloth, each a whole number of device pixels.
    const int x = 2 * quindor::leftMano(2), y = 2 * (quindor::topMano(2) + 10);
    const QRgb esperado[] = {qRgb(255, 255, 255), qRgb(255, 255, 255), qRgb(255, 255, 255), qRgb(255, 255, 255),
                             qRgb(0, 0, 0),       qRgb(0, 0, 0),       qRgb(0, 192, 0)};
    for (int d = 1; d <= 7; ++d) EXPECT_EQ(img.pixel(x - d, y), esperado[d - 1]) << d;
    EXPECT_EQ(img.pixel(x, y), qRgb(192, 192, 192));  // the tile's own light edge
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    EntornoPrueba entorno;
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    quindor::nombrarAplicacion();
    return RUN_ALL_TESTS();
}
