// quindor_pixeles DIR SCALE: the Qt board of every position of
// pixeles/posiciones.h at device pixel ratio SCALE (1 or 2), written as
// DIR/<position>-<SCALE>.ppm for scripts/check-board-pixels to compare with
// the Win32 board's (tests/win/pixeles.cpp). The ratio is fixed when the
// application starts, so each scale is a run of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "pixeles/posiciones.h"
#include "pixeles/ppm.h"
#include "ui/entorno.h"
#include "ui/modal.h"
#include "ui/ajustes/almacen_qt.h"
#include "ui/ventana.h"

namespace {

using namespace quindor;
namespace px = quindor::prueba::pixeles;

std::string salida;  // DIR
int escala = 1;      // SCALE

struct Pixeles : prueba_ui::Ventana, ::testing::WithParamInterface<px::Posicion> {
    // What the board shows now, as DIR/<position>-<SCALE>.ppm.
    void escribir() {
        const QImage img = tablero()->grab().toImage().convertToFormat(QImage::Format_RGB888);
        ASSERT_EQ(img.size(), QSize(623 * escala, 308 * escala));
        px::Rgb rgb{img.width(), img.height(), {}};
        rgb.datos.reserve(static_cast<std::size_t>(img.width()) * img.height() * 3);
        for (int y = 0; y < img.height(); ++y) {
            const uchar* fila = img.constScanLine(y);
            rgb.datos.insert(rgb.datos.end(), fila, fila + img.width() * 3);
        }
        const std::string ruta = salida + "/" + GetParam().nombre + "-" + std::to_string(escala) + ".ppm";
        ASSERT_TRUE(px::escribirPpm(ruta, rgb)) << ruta;
    }
};

TEST_P(Pixeles, Board) {
    const px::Posicion& pos = GetParam();
    ASSERT_NO_FATAL_FAILURE(abrir());
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v));
    ASSERT_EQ(pos.armar(*juego, azar), "");
    v->refrescar();
    ASSERT_FALSE(flecha(0)->isVisible() || flecha(1)->isVisible());
    switch (pos.despues) {
    case px::Despues::Nada: break;
    case px::Despues::FlechaDerecha:
        tablero()->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(tablero(), Qt::Key_Right);
        ASSERT_TRUE(tablero()->hasFocus());
        break;
    case px::Despues::UltimaFicha: {
        int reveladas = -1;
        alAbrirModal([&](QWidget* w) {
            reveladas = px::reveladas(*juego);
            escribir();  // a failure is recorded; the sheet must still close
            if (auto* d = qobject_cast<QDialog*>(w)) d->accept();
        });
        ASSERT_EQ(px::ultimaFicha(*juego), "");
        EXPECT_EQ(reveladas, 10) << "the score sheet did not open over five tiles face up";
        return;
    }
    }
    QCoreApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(escribir());
}

INSTANTIATE_TEST_SUITE_P(, Pixeles, ::testing::ValuesIn(px::posiciones()),
                         [](const ::testing::TestParamInfo<px::Posicion>& i) { return std::string(i.param.nombre); });

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 3 || (std::string(argv[2]) != "1" && std::string(argv[2]) != "2")) {
        std::fprintf(stderr, "usage: %s [gtest options] DIR 1|2\n", argv[0]);
        return 2;
    }
    salida = argv[1];
    escala = std::atoi(argv[2]);
    EntornoPrueba entorno;
    qputenv("QT_SCALE_FACTOR", argv[2]);
    QApplication app(argc, argv);
    quindor::nombrarAplicacion();
    return RUN_ALL_TESTS();
}
