// What the Qt side makes of the board layer's pictures: its pixels become a
// QImage unchanged and tagged with their ratio, and are drawn one device
// pixel for one; each window picture is the layer's own; a Qt path becomes
// the layer's path point for point; the window icon is the layer's icon at
// every size. The pictures' own pixels are the layer's tests'
// (tests/vista/pinturas_test.cpp, tests/vista/arte_test.cpp).
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "ui/arte/dibujos.h"
#include "ui/arte/imagen_qt.h"
#include "vista/arte/iconos.h"
#include "vista/arte/pinturas.h"

namespace {

namespace arte = quindor::arte;
using quindor::vista::Imagen;

// A picture holding every kind of pixel: opaque, half transparent
// (premultiplied), fully transparent, in a pattern that shows any mix-up of
// rows, columns or channels.
Imagen muestra(int ancho, int alto) {
    Imagen im(ancho, alto);
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) {
            const auto v = static_cast<std::uint32_t>((x * 7 + y * 13) & 0x7F);
            switch ((x + 2 * y) % 3) {
            case 0: im.at(x, y) = 0xFF000000u | (v << 16) | ((255 - v) << 8) | (v / 2); break;
            case 1: im.at(x, y) = 0x80000000u | (v / 2 << 16) | (v / 3 << 8) | (v / 4); break;
            default: im.at(x, y) = 0; break;
            }
        }
    return im;
}

// The pixels of a Format_ARGB32_Premultiplied image, as an Imagen.
Imagen pixeles(const QImage& qi) {
    const QImage q = qi.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Imagen im(q.width(), q.height());
    for (int y = 0; y < q.height(); ++y)
        std::memcpy(&im.at(0, y), q.constScanLine(y), static_cast<std::size_t>(q.width()) * 4);
    return im;
}

TEST(ArteQt, TheImageHoldsTheLayersPixelsAndRatio) {
    for (const qreal dpr : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(dpr);
        Imagen im = muestra(7, 5);
        const Imagen original = im;
        const QImage q = arte::imagen(im, dpr);
        EXPECT_EQ(q.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(q.size(), QSize(7, 5));
        EXPECT_EQ(q.devicePixelRatio(), dpr);
        EXPECT_EQ(pixeles(q), original);
        // A copy: the layer's picture may go, or change, after.
        im.at(3, 2) = 0xFF123456u;
        EXPECT_EQ(pixeles(q), original);

        const QPixmap pm = arte::pixmap(original, dpr);
        EXPECT_EQ(pm.devicePixelRatio(), dpr);
        EXPECT_EQ(pixeles(pm.toImage()), original);
    }
    EXPECT_TRUE(arte::imagen(Imagen(), 1).isNull());
}

TEST(ArteQt, APictureIsDrawnOneDevicePixelForOne) {
    // An opaque face at logical (3, 4) of a canvas at the same ratio lands
    // on device pixels (3, 4) * ratio, unscaled; what it leaves transparent
    // (the whole of an empty picture) keeps the ground.
    for (const qreal dpr : {1.0, 2.0}) {
        SCOPED_TRACE(dpr);
        const Imagen cara = quindor::vista::arte::cara(5, dpr);
        QImage lienzo(static_cast<int>(40 * dpr), static_cast<int>(40 * dpr), QImage::Format_ARGB32_Premultiplied);
        lienzo.setDevicePixelRatio(dpr);
        lienzo.fill(QColor(1, 2, 3));
        {
            QPainter p(&lienzo);
            arte::pintar(p, QPoint(3, 4), cara, dpr);
            arte::pintar(p, QPoint(0, 0), Imagen(), dpr);
        }
        const Imagen visto = pixeles(lienzo);
        const int x0 = static_cast<int>(3 * dpr), y0 = static_cast<int>(4 * dpr);
        for (int y = 0; y < cara.alto; ++y)
            for (int x = 0; x < cara.ancho; ++x)
                ASSERT_EQ(visto.at(x0 + x, y0 + y), cara.at(x, y)) << x << "," << y;
        EXPECT_EQ(visto.at(0, 0), 0xFF010203u);
        EXPECT_EQ(visto.at(x0 + cara.ancho, y0), 0xFF010203u);
    }
}

TEST(ArteQt, TheWindowIconIsTheLayersIconAtEverySize) {
    const QIcon icono = arte::iconoVentana();
    ASSERT_FALSE(icono.isNull());
    for (const int n : {16, 24, 32, 48, 64}) {
        SCOPED_TRACE(n);
        const Imagen esperada = quindor::vista::arte::icono(n / 32.0);
        EXPECT_EQ(pixeles(icono.pixmap(QSize(n, n)).toImage()), esperada);
        // Painted into a box, at the painter's ratio.
        QImage lienzo(n, n, QImage::Format_ARGB32_Premultiplied);
        lienzo.fill(Qt::transparent);
        {
            QPainter p(&lienzo);
            icono.paint(&p, QRect(0, 0, n, n));
        }
        EXPECT_EQ(pixeles(lienzo), esperada);
    }
}

}  // namespace
