// The run-time artwork, checked pixel by pixel where the board relies on
// exact looks.
#include "engine/ficha.h"
#include "ui/arte/adornos.h"
#include "ui/arte/fichas.h"
#include "ui/arte/stock.h"
#include "ui/arte/trazos.h"
#include "vista/arte/pinturas.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

namespace art = quindor::art;
namespace arte = quindor::vista::arte;

namespace {

using Pinta = std::function<void(QPainter&)>;

// The image is the logical size times the ratio, rounded up (a 20x20 picture at 1.5 is 30x30
// device pixels). It is tagged with the ratio, so the painter works in logical units, and filled
// transparent, so untouched pixels keep alpha 0.
QImage pinta(QSize logico, qreal dpr, const Pinta& f) {
    QImage im(static_cast<int>(std::ceil(logico.width() * dpr)),
              static_cast<int>(std::ceil(logico.height() * dpr)), QImage::Format_ARGB32);
    im.setDevicePixelRatio(dpr);
    im.fill(Qt::transparent);
    QPainter p(&im);
    f(p);
    return im;
}

// A board-layer picture as the Qt side shows it.
QImage deVista(const quindor::vista::Imagen& im, qreal dpr) {
    // Converted to ARGB32 so it compares like the images pinta makes.
    return art::imagen(im, dpr).convertToFormat(QImage::Format_ARGB32);
}

QImage cara(int valor, qreal dpr) { return deVista(arte::cara(valor, dpr), dpr); }

// The device pixel under logical point (x, y).
QColor en(const QImage& im, qreal x, qreal y) {
    const qreal d = im.devicePixelRatio();
    // Floors each coordinate: logical (19.5, 10) at ratio 1.5 gives device (29, 15), the last
    // column of a 20-wide face at 30 device pixels.
    return im.pixelColor(static_cast<int>(std::floor(x * d)), static_cast<int>(std::floor(y * d)));
}

// Exact colours: any blended or antialiased pixel fails the comparison.
const QColor Gris(128, 128, 128);
const QColor Luz(192, 192, 192);
const QColor Negro(0, 0, 0);
const QColor Blanco(255, 255, 255);
const QColor Verde(0, 184, 32);

// Top-left corners of the seven pip places, reading order.
const QPoint Lugares[7] = {{3, 3}, {8, 3}, {13, 3}, {8, 8}, {3, 13}, {8, 13}, {13, 13}};

}  // namespace

TEST(Arte, PipsOfEachValueSitInTheirPlaces) {
    // Places lit per value, as a string over the seven places in reading order.
    const char* tabla[7] = {"0000000", "0001000", "0010100", "0011100",
                            "1010101", "1011101", "1110111"};
    for (qreal dpr : {1.0, 1.5, 2.0})
        for (int v = 0; v <= 6; ++v) {
            const QImage im = cara(v, dpr);
            for (int l = 0; l < 7; ++l) {
                // The device pixel holding the pip's centre.
                const int cx = static_cast<int>(std::floor((Lugares[l].x() + 2) * dpr - 0.5));
                const int cy = static_cast<int>(std::floor((Lugares[l].y() + 2) * dpr - 0.5));
                // Lit places must be white and unlit ones the face's grey.
                const QColor esperado = tabla[v][l] == '1' ? Blanco : Gris;
                EXPECT_EQ(im.pixelColor(cx, cy), esperado)
                    << "value " << v << " place " << l << " ratio " << dpr;
            }
        }
}

TEST(Arte, PipsAreCleanRoundDiscsAtEveryRatio) {
    // Inside the bevel a face holds only grey and white: no blurred edge.
    for (qreal dpr : {1.0, 1.25, 1.5, 2.0, 3.0})
        for (int v = 1; v <= 6; ++v) {
            const QImage im = cara(v, dpr);
            // The interior runs from ceil(2*dpr) to floor(18*dpr): at 1.25 that is device pixels 3
            // to 21, which leaves out the bevel pixels that are only partly covered.
            const int a = static_cast<int>(std::ceil(2 * dpr));
            const int b = static_cast<int>(std::floor(18 * dpr));
            for (int y = a; y < b; ++y)
                for (int x = a; x < b; ++x) {
                    const QColor c = im.pixelColor(x, y);
                    // ASSERT stops at the first bad pixel instead of reporting thousands.
                    ASSERT_TRUE(c == Gris || c == Blanco)
                        << "value " << v << " ratio " << dpr << " at " << x << "," << y;
                }
        }

    // Ratio 1: a 4x4 pip with its four corners left grey.
    const QImage uno = cara(1, 1);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool esquina = (x == 0 || x == 3) && (y == 0 || y == 3);
            EXPECT_EQ(uno.pixelColor(8 + x, 8 + y), esquina ? Gris : Blanco) << x << "," << y;
        }

    // Ratio 2: a round 8x8, not the 4x4 pattern doubled.
    const QImage dos = cara(1, 2);
    struct Caso {
        int x, y;
        bool blanco;
    };
    // The centre pip at ratio 2 starts at device (16, 16), logical place (8, 8) doubled. Offset
    // (1, 1) is white here, but it would be grey if the ratio-1 pip with its grey corners were
    // simply scaled up.
    for (const Caso& c : {Caso{0, 0, false}, Caso{1, 0, false}, Caso{0, 1, false},
                          Caso{1, 1, true}, Caso{2, 0, true}, Caso{0, 2, true},
                          Caso{3, 3, true}, Caso{4, 4, true}, Caso{7, 7, false},
                          Caso{6, 6, true}, Caso{7, 2, true}})
        EXPECT_EQ(dos.pixelColor(16 + c.x, 16 + c.y) == Blanco, c.blanco) << c.x << "," << c.y;
}

TEST(Arte, FaceKeepsItsPixelsWhenPaintedAtAnOffset) {
    // The pointers paint faces onto a translated painter: the board's face
    // pixels, shifted by whole device pixels.
    for (qreal dpr : {1.0, 1.5, 2.0}) {
        const QImage solo = cara(5, dpr);
        const QImage movido = pinta(QSize(40, 40), dpr, [](QPainter& p) {
            p.translate(20, 20);
            art::caraEn(p, QRect(QPoint(0, 0), art::TamCara), 5, 2, 5, 4);
        });
        // An offset of 20 logical pixels is a whole number of device pixels at every ratio tried:
        // 20, 30 or 40.
        const int d = static_cast<int>(20 * dpr);
        EXPECT_EQ(movido.copy(d, d, solo.width(), solo.height()), solo.copy()) << dpr;
    }
}

TEST(Arte, BevelsOfFaceAndBack) {
    struct Caso {
        const char* que;
        qreal x, y;
        QColor cara, dorso;
    };
    // Points in each 2 px band and just inside it. The back is 40 wide: its
    // right edge is checked separately.
    const Caso casos[] = {
        {"top", 10, 0.5, Luz, Luz},       {"top inner", 10, 1.5, Luz, Luz},
        {"left", 0.5, 10, Luz, Luz},      {"left inner", 1.5, 10, Luz, Luz},
        {"bottom", 10, 19.5, Negro, Gris}, {"bottom inner", 10, 18.5, Negro, Gris},
        {"inside", 10, 2.5, Gris, Negro},  {"inside low", 2.5, 17.5, Gris, Negro},
    };
    for (qreal dpr : {1.0, 1.5, 2.0}) {
        const QImage c = cara(0, dpr);
        const QImage d = deVista(arte::dorso(dpr), dpr);
        for (const Caso& k : casos) {
            EXPECT_EQ(en(c, k.x, k.y), k.cara) << "face " << k.que << " ratio " << dpr;
            EXPECT_EQ(en(d, k.x, k.y), k.dorso) << "back " << k.que << " ratio " << dpr;
        }
        // The face's right bevel is black like its bottom; the back's right bevel at 38.5 and 39.5
        // is grey, and (20, 10), in the middle of the back, is still black interior.
        EXPECT_EQ(en(c, 19.5, 10), Negro) << dpr;
        EXPECT_EQ(en(c, 18.5, 10), Negro) << dpr;
        EXPECT_EQ(en(d, 39.5, 10), Gris) << dpr;
        EXPECT_EQ(en(d, 38.5, 10), Gris) << dpr;
        EXPECT_EQ(en(d, 20, 10), Negro) << dpr;
    }
}

TEST(Arte, FreeHalvesHaveDashedOuterSidesOnly) {
    struct Caso {
        int mitad, x, y;
        bool linea;
    };
    const Caso casos[] = {
        // Left half: dashes of 3 from the top-left corner along top, left
        // and bottom; the right side is open.
        {1, 0, 0, true},   {1, 2, 0, true},   {1, 3, 0, false},  {1, 5, 0, false},
        {1, 6, 0, true},   {1, 0, 4, false},  {1, 0, 7, true},   {1, 4, 19, false},
        {1, 8, 19, true},  {1, 19, 10, false}, {1, 19, 12, false}, {1, 10, 10, false},
        // Right half: the mirror image.
        {2, 19, 0, true},  {2, 16, 0, false}, {2, 13, 0, true},  {2, 19, 4, false},
        {2, 19, 7, true},  {2, 15, 19, false}, {2, 11, 19, true}, {2, 0, 10, false},
        {2, 0, 12, false},
    };
    for (qreal dpr : {1.0, 2.0}) {
        const QImage mitades[2] = {deVista(arte::libre(1, dpr), dpr), deVista(arte::libre(2, dpr), dpr)};
        // Adding 0.5 samples inside the logical pixel at both ratios; pixels not on a dash must
        // show the free half's green.
        for (const Caso& c : casos)
            EXPECT_EQ(en(mitades[c.mitad - 1], c.x + 0.5, c.y + 0.5), c.linea ? Negro : Verde)
                << "half " << c.mitad << " at " << c.x << "," << c.y << " ratio " << dpr;
    }
}

TEST(Arte, DragPointerShowsAOnTopAndBBelow) {
    // Counts white pixels in rows y0 to y1 across the full width.
    auto blancos = [](const QImage& im, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < im.width(); ++x) n += im.pixelColor(x, y) == Blanco;
        return n;
    };
    for (auto [a, b] : {std::pair{0, 6}, std::pair{6, 0}, std::pair{0, 0}}) {
        const QImage im = pinta(art::TamPuntero, 1, [a, b](QPainter& p) { art::ficPic(p, a, b); });
        // The top half gets white only when a is nonzero, and the bottom half only when b is
        // nonzero; a value of 0 shows no white at all.
        EXPECT_EQ(blancos(im, 0, 16) > 0, a != 0) << a << "-" << b;
        EXPECT_EQ(blancos(im, 16, 32) > 0, b != 0) << a << "-" << b;
        // At the middle row, the pixels near both sides stay transparent in every case.
        EXPECT_EQ(im.pixelColor(2, 16).alpha(), 0);
        EXPECT_EQ(im.pixelColor(29, 16).alpha(), 0);
    }
    const QImage doce = pinta(art::TamPuntero, 1, [](QPainter& p) { art::ficPic(p, 1, 2); });
    const QImage veintiuno = pinta(art::TamPuntero, 1, [](QPainter& p) { art::ficPic(p, 2, 1); });
    // 1-2 and 2-1 must differ, so the order of the two values shows in the pointer.
    EXPECT_NE(doce, veintiuno);
}

TEST(Arte, StockFindsEveryTileByTheEnginesCanonicalIndex) {
    art::Stock s;
    std::set<const QPixmap*> vistos;
    for (int a = 0; a <= 6; ++a)
        for (int b = a; b <= 6; ++b) {
            // Only pairs with a <= b are asked for; the 28 distinct pixmaps show that each pair
            // has its own entry.
            const QPixmap& pm = s.ficPic(quindor::indiceCanonico(a, b), 1);
            vistos.insert(&pm);
            const QImage esperado = pinta(art::TamPuntero, 1, [a, b](QPainter& p) { art::ficPic(p, a, b); });
            EXPECT_EQ(pm.toImage().convertToFormat(QImage::Format_ARGB32), esperado) << a << "-" << b;
        }
    EXPECT_EQ(vistos.size(), 28u);
    // Indices 0 and 29, just outside the range the loop used, throw.
    EXPECT_THROW(s.ficPic(0, 1), std::out_of_range);
    EXPECT_THROW(s.ficPic(29, 1), std::out_of_range);
}

TEST(Arte, StockPaintsOncePerRatioAndMatchesThePaintFunctions) {
    art::Stock s;
    const QPixmap& primero = s.cara(4, 2);
    // The same value and ratio return the same object, so each picture is painted once per ratio,
    // while another ratio gives a separate one.
    EXPECT_EQ(&s.cara(4, 2), &primero);
    EXPECT_NE(&s.cara(4, 1), &primero);
    // A face at ratio 2 is 40x40 device pixels, and a free half at 1.5 is 30x30.
    EXPECT_EQ(primero.size(), QSize(40, 40));
    EXPECT_EQ(primero.devicePixelRatio(), 2);
    EXPECT_EQ(s.libre(2, 1.5).size(), QSize(30, 30));

    auto igual = [](const QPixmap& pm, QSize logico, qreal dpr, const Pinta& f) {
        return pm.toImage().convertToFormat(QImage::Format_ARGB32) == pinta(logico, dpr, f);
    };
    // The board's pictures are the board layer's pixels, tagged with the ratio.
    auto deArte = [](const QPixmap& pm, const quindor::vista::Imagen& im, qreal dpr) {
        // Besides equal pixels, the pixmap must carry the ratio it was painted at.
        return pm.devicePixelRatio() == dpr &&
               pm.toImage().convertToFormat(QImage::Format_ARGB32) == deVista(im, dpr);
    };
    EXPECT_TRUE(deArte(s.cara(4, 2), arte::cara(4, 2), 2));
    EXPECT_TRUE(deArte(s.dorso(1.5), arte::dorso(1.5), 1.5));
    EXPECT_TRUE(deArte(s.libre(2, 1), arte::libre(2, 1), 1));
    EXPECT_TRUE(igual(s.ficPic(quindor::indiceCanonico(2, 5), 1), art::TamPuntero, 1,
                      [](QPainter& p) { art::ficPic(p, 2, 5); }));
    EXPECT_TRUE(igual(s.aceptar(1), art::TamPuntero, 1, [](QPainter& p) { art::aceptar(p); }));
    EXPECT_TRUE(igual(s.rechazar(1), art::TamPuntero, 1, [](QPainter& p) { art::rechazar(p); }));

    // A face value of 7, a half number of 0 and a tile index of 29 are all rejected.
    EXPECT_THROW(s.cara(7, 1), std::out_of_range);
    EXPECT_THROW(s.libre(0, 1), std::out_of_range);
    EXPECT_THROW(s.ficPic(29, 1), std::out_of_range);
}

TEST(Arte, PicturesPaintInsideTheirBoxOnATransparentGround) {
    struct Caso {
        const char* que;
        QSize tam;
        Pinta f;
    };
    const Caso casos[] = {
        {"ficPic", art::TamPuntero, [](QPainter& p) { art::ficPic(p, 3, 4); }},
        {"aceptar", art::TamPuntero, [](QPainter& p) { art::aceptar(p); }},
        {"rechazar", art::TamPuntero, [](QPainter& p) { art::rechazar(p); }},
        {"icono", art::TamIcono, [](QPainter& p) { art::icono(p); }},
        {"burbuja", art::TamBurbuja, [](QPainter& p) { art::burbuja(p); }},
        {"computadora", art::TamCaja, [](QPainter& p) { art::computadora(p); }},
        {"carita", art::TamCaja, [](QPainter& p) { art::carita(p, true); }},
        {"logo", art::TamLogo, [](QPainter& p) { art::logo(p); }},
    };
    for (const Caso& c : casos) {
        // Painted in the middle of a box three times its size: nothing may
        // land outside the picture's own box, and something must land in it.
        const QImage im = pinta(c.tam * 3, 1, [&c](QPainter& p) {
            p.translate(c.tam.width(), c.tam.height());
            c.f(p);
        });
        // The picture's own box is the middle third of the canvas, where the painter was
        // translated.
        const QRect caja(QPoint(c.tam.width(), c.tam.height()), c.tam);
        int dentro = 0;
        int fuera = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                if (im.pixelColor(x, y).alpha() > 0) ++(caja.contains(x, y) ? dentro : fuera);
        EXPECT_GT(dentro, 0) << c.que;
        EXPECT_EQ(fuera, 0) << c.que;
        // Every picture leaves the top-left corner of its own box clear.
        EXPECT_EQ(im.pixelColor(caja.topLeft()).alpha(), 0) << c.que;
    }
}

TEST(Arte, FacesSmileAndFrownDifferently) {
    const QImage si = pinta(art::TamCaja, 1, [](QPainter& p) { art::carita(p, true); });
    const QImage no = pinta(art::TamCaja, 1, [](QPainter& p) { art::carita(p, false); });
    // The true and false faces must differ in at least one pixel.
    EXPECT_NE(si, no);
}

TEST(Arte, NoticeBubbleIsWhiteInsideItsBlackOutline) {
    const QImage im = pinta(art::TamBurbuja, 1, [](QPainter& p) { art::burbuja(p); });
    // Two points inside the outline must be pure white, so the bubble is filled and not just
    // outlined.
    EXPECT_EQ(im.pixelColor(72, 20), QColor(Qt::white));
    EXPECT_EQ(im.pixelColor(120, 30), QColor(Qt::white));
}
