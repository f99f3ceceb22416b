// quindor_win_pixeles DIR: the Win32 board of every position of
// pixeles/posiciones.h at 96 and at 192 DPI, written as
// DIR/<position>-1.ppm and DIR/<position>-2.ppm for
// scripts/check-board-pixels to compare with the Qt board's
// (tests/pixeles/linux.cpp). The pixels are the board's picture, painted by
// the window's own routine into a bitmap of the board's size: the child
// controls (button, totals, arrows) are not in it, and the comparison covers
// only the part left of the panels, where no control shows in these
// positions. 192 DPI comes the way a move to another monitor brings it, by
// WM_DPICHANGED, so one Wine prefix at 96 DPI serves both scales. In a
// prefix at 192 DPI (LogPixels) the window opens at 192 and only
// DIR/<position>-2.ppm is written, through the start-up's layout.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>

#include "modal.h"

#include "engine/juego.h"
#include "pixeles/posiciones.h"
#include "pixeles/ppm.h"
#include "testing/mesa.h"
#include "vista/tablero.h"
#include "win/sesion_win.h"
#include "win/ventana_principal.h"

namespace {

using namespace quindor;
namespace px = quindor::prueba::pixeles;

std::string salida;  // DIR

struct Pixeles : ::testing::TestWithParam<px::Posicion> {
    ajustes::AlmacenMemoria almacen;
    AzarGuion azar;
    std::unique_ptr<win::SesionWin> sesion;
    Juego* juego = nullptr;
    win::VentanaPrincipal* v = nullptr;

    // The scripted deal of the Qt window tests; the window stays hidden:
    // its painting does not need the screen.
    void abrir() {
        prueba::guion(azar, prueba::JugadorSinDobles, prueba::ComConSeisDoble);
        sesion = std::make_unique<win::SesionWin>(almacen, azar);
        juego = &sesion->juego();
        v = &sesion->ventana();
        v->cargar();
    }
    void TearDown() override { sesion.reset(); }

    // At the DPI the window opened with; from 96, at 192 too, as a move to
    // another monitor brings it.
    void escribirAmbas() {
        if (v->dpi() == 192) {
            ASSERT_NO_FATAL_FAILURE(escribir(2));
            return;
        }
        ASSERT_NO_FATAL_FAILURE(escribir(1));
        RECT sugerido{0, 0, 10, 10};
        SendMessageW(v->hwnd(), WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&sugerido));
        ASSERT_EQ(v->dpi(), 192u);
        ASSERT_NO_FATAL_FAILURE(escribir(2));
    }

    // The board's picture at the window's DPI, as RGB.
    void escribir(int escala) {
        RECT c{};
        GetClientRect(v->tablero(), &c);
        ASSERT_EQ(c.right, vista::AnchoTablero * escala);
        ASSERT_EQ(c.bottom, vista::AltoTablero * escala);
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
        bi.bmiHeader.biWidth = c.right;
        bi.bmiHeader.biHeight = -c.bottom;  // top-down
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        const HDC pantalla = GetDC(v->tablero());
        const HBITMAP mapa = CreateDIBSection(pantalla, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        const HDC dc = CreateCompatibleDC(pantalla);
        ReleaseDC(v->tablero(), pantalla);
        ASSERT_TRUE(mapa && dc && bits);
        const HGDIOBJ viejo = SelectObject(dc, mapa);
        v->pintarEn(dc);
        GdiFlush();
        px::Rgb rgb{c.right, c.bottom, {}};
        rgb.datos.reserve(static_cast<std::size_t>(c.right) * c.bottom * 3);
        const auto* p = static_cast<const unsigned char*>(bits);  // B, G, R, unused
        for (long i = 0; i < static_cast<long>(c.right) * c.bottom; ++i, p += 4) {
            rgb.datos.push_back(p[2]);
            rgb.datos.push_back(p[1]);
            rgb.datos.push_back(p[0]);
        }
        SelectObject(dc, viejo);
        DeleteDC(dc);
        DeleteObject(mapa);
        const std::string ruta = salida + "/" + GetParam().nombre + "-" + std::to_string(escala) + ".ppm";
        ASSERT_TRUE(px::escribirPpm(ruta, rgb)) << ruta;
    }
};

TEST_P(Pixeles, Board) {
    const px::Posicion& pos = GetParam();
    abrir();
    ASSERT_TRUE(v->dpi() == 96 || v->dpi() == 192) << v->dpi();
    ASSERT_EQ(pos.armar(*juego, azar), "");
    v->refrescar();
    for (const char* flecha : {"Command3(0)", "Command3(1)"}) ASSERT_FALSE(IsWindowVisible(v->control(flecha)));
    switch (pos.despues) {
    case px::Despues::Nada: break;
    case px::Despues::FlechaDerecha:
        SetFocus(v->tablero());
        SendMessageW(v->tablero(), WM_KEYDOWN, VK_RIGHT, 0);
        ASSERT_EQ(GetFocus(), v->tablero());
        break;
    case px::Despues::UltimaFicha: {
        int reveladas = -1;
        win::prueba::Contestador contestador({[&](HWND hoja) {
            reveladas = px::reveladas(*juego);
            // A failure is recorded; the sheet must still close.
            escribirAmbas();
            win::prueba::pulsarPredeterminado(hoja);
        }});
        ASSERT_EQ(px::ultimaFicha(*juego), "");
        EXPECT_TRUE(contestador.completo());
        EXPECT_EQ(reveladas, 10) << "the score sheet did not open over five tiles face up";
        return;
    }
    }
    ASSERT_NO_FATAL_FAILURE(escribirAmbas());
}

INSTANTIATE_TEST_SUITE_P(, Pixeles, ::testing::ValuesIn(px::posiciones()),
                         [](const ::testing::TestParamInfo<px::Posicion>& i) { return std::string(i.param.nombre); });

}  // namespace

int main(int argc, char** argv) {
    // As the game: per-monitor DPI aware (v2).
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s [gtest options] DIR\n", argv[0]);
        return 2;
    }
    salida = argv[1];
    return RUN_ALL_TESTS();
}
