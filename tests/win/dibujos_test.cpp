// The secondary windows' pictures: each window paints the game's picture,
// drawn at its DPI, at its place, blended over the window's background; an
// empty producer leaves the place alone. The logo's word comes from the
// system's glyph outlines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "modal.h"
#include "testing/almacen_memoria.h"
#include "vista/arte/adornos.h"
#include "vista/arte/iconos.h"
#include "win/controles.h"
#include "win/pantalla_win.h"
#include "win/ventanas/dibujos.h"
#include "win/ventanas/ventanas.h"

namespace quindor::win {
namespace {

using namespace prueba;

// The client area of a window as painted, 0x00RRGGBB per pixel.
struct Captura {
    int ancho = 0, alto = 0;
    std::vector<std::uint32_t> px;
    std::uint32_t at(int x, int y) const { return px[static_cast<std::size_t>(y) * ancho + x] & 0xffffff; }
};

Captura capturar(HWND d) {
    UpdateWindow(d);
    // The children paint over the dialog's pictures; let them finish too.
    RedrawWindow(d, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT c{};
    GetClientRect(d, &c);
    Captura cap;
    cap.ancho = c.right;
    cap.alto = c.bottom;
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), cap.ancho, -cap.alto, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const Mapa mapa(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
    const DcMemoria memoria(CreateCompatibleDC(nullptr));
    if (!mapa || !memoria || !bits) return {};
    {
        const ObjetoEnDc sel(memoria.get(), mapa.get());
        HDC dc = GetDC(d);
        BitBlt(memoria.get(), 0, 0, cap.ancho, cap.alto, dc, 0, 0, SRCCOPY);
        ReleaseDC(d, dc);
    }
    GdiFlush();
    const auto* p = static_cast<const std::uint32_t*>(bits);
    cap.px.assign(p, p + static_cast<std::size_t>(cap.ancho) * static_cast<std::size_t>(cap.alto));
    return cap;
}

// The places of the dialog's visible controls, device pixels.
std::vector<RECT> controles(HWND d) {
    std::vector<RECT> v;
    for (HWND h = GetWindow(d, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        if (!IsWindowVisible(h)) continue;
        RECT r{};
        GetWindowRect(h, &r);
        MapWindowPoints(nullptr, d, reinterpret_cast<POINT*>(&r), 2);
        v.push_back(r);
    }
    return v;
}

int canal(std::uint32_t c, int desplazamiento) { return static_cast<int>((c >> desplazamiento) & 0xff); }

// A premultiplied pixel over an opaque background, as AlphaBlend mixes them.
std::uint32_t sobre(std::uint32_t px, std::uint32_t fondo) {
    const int a = canal(px, 24);
    std::uint32_t r = 0;
    for (int s : {0, 8, 16}) {
        const int v = canal(px, s) + (canal(fondo, s) * (255 - a) + 127) / 255;
        r |= static_cast<std::uint32_t>(std::min(v, 255)) << s;
    }
    return r;
}

bool cerca(std::uint32_t a, std::uint32_t b) {
    for (int s : {0, 8, 16})
        if (std::abs(canal(a, s) - canal(b, s)) > 2) return false;
    return true;
}

// How the window's pixels at lugar (logical) differ from imagen blended over
// the background there, leaving out what the controls cover: the number of
// pixels off, and how many were compared.
struct Diferencia {
    int distintos = 0;
    int comparados = 0;
};
Diferencia comparar(const Captura& cap, const std::vector<RECT>& tapado, Area lugar, UINT dpi,
                    const vista::Imagen& imagen, std::uint32_t fondo) {
    Diferencia d;
    const RECT r = escalar(lugar, dpi);
    const int w = std::min<int>(r.right - r.left, imagen.ancho);
    const int h = std::min<int>(r.bottom - r.top, imagen.alto);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const POINT p{r.left + x, r.top + y};
            if (p.x >= cap.ancho || p.y >= cap.alto) continue;
            if (std::any_of(tapado.begin(), tapado.end(), [p](const RECT& t) { return PtInRect(&t, p) != 0; }))
                continue;
            ++d.comparados;
            if (!cerca(cap.at(p.x, p.y), sobre(imagen.at(x, y), fondo))) ++d.distintos;
        }
    return d;
}

std::uint32_t comoPixel(COLORREF c) {
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
           GetBValue(c);
}

enum class Ventana { Aviso, Gana, Pierde, Acerca };

void abrir(Ventana v, HWND principal, const Dibujos& dibujos) {
    ajustes::AlmacenMemoria almacen;
    PantallaWin pantalla({principal, nullptr, nullptr}, almacen, dibujos);
    switch (v) {
    case Ventana::Aviso: pantalla.Msg("Paso"); break;
    case Ventana::Gana: pantalla.mostrarResultado(true, "151 - 87"); break;
    case Ventana::Pierde: pantalla.mostrarResultado(false, "87 - 151"); break;
    case Ventana::Acerca: mostrarAcerca(principal, false, dibujos); break;
    }
}

TEST(Dibujos, CadaVentanaPintaSusFigurasEnSuLugar) {
    using Figura = std::function<vista::Imagen(double)>;
    const auto logo = [](double e) { return vista::arte::logo(e); };
    const struct {
        const char* nombre;
        Ventana ventana;
        Area lugar;
        Figura figura;
        bool gris;  // the notice's light grey, else the system's dialog colour
        // The other picture whose place overlaps this one's (the bubble's
        // tail reaches into the computer's corner): left out of the comparison.
        std::optional<Area> vecina = std::nullopt;
    } casos[] = {
        {"burbuja", Ventana::Aviso, {32, 8, 145, 51}, vista::arte::burbuja, true, Area{8, 56, 32, 32}},
        {"computadora", Ventana::Aviso, {8, 56, 32, 32}, vista::arte::computadora, true, Area{32, 8, 145, 51}},
        {"cara que gana, izquierda", Ventana::Gana, {8, 24, 32, 32}, [](double e) { return vista::arte::carita(true, e); }, false},
        {"cara que gana, derecha", Ventana::Gana, {224, 24, 32, 32}, [](double e) { return vista::arte::carita(true, e); }, false},
        {"cara que pierde, izquierda", Ventana::Pierde, {8, 24, 32, 32}, [](double e) { return vista::arte::carita(false, e); }, false},
        {"cara que pierde, derecha", Ventana::Pierde, {224, 24, 32, 32}, [](double e) { return vista::arte::carita(false, e); }, false},
        {"icono", Ventana::Acerca, {8, 16, 32, 32}, vista::arte::icono, false},
        {"logo", Ventana::Acerca, {8, 120, 100, 32}, logo, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        VentanaPrueba principal(L"Quindor para Windows");
        // With the game's pictures, and with none: the place keeps its
        // background, so the comparison tells the two apart.
        for (bool conDibujos : {true, false}) {
            SCOPED_TRACE(conDibujos ? "con dibujos" : "sin dibujos");
            const Dibujos dibujos = conDibujos ? Dibujos{} : Dibujos{nullptr};
            Diferencia d;
            Contestador contestador({[&](HWND w) {
                const UINT dpi = dpiDe(w);
                const std::uint32_t fondo = c.gris ? comoPixel(ref(vista::colores::GrisClaro)) : comoPixel(GetSysColor(COLOR_BTNFACE));
                std::vector<RECT> tapado = controles(w);
                if (c.vecina) tapado.push_back(escalar(*c.vecina, dpi));
                d = comparar(capturar(w), tapado, c.lugar, dpi, c.figura(static_cast<double>(dpi) / DpiBase),
                             fondo);
                pulsarPredeterminado(w);
            }});
            abrir(c.ventana, principal.hwnd(), dibujos);
            ASSERT_TRUE(contestador.completo());
            ASSERT_GT(d.comparados, c.lugar.ancho * c.lugar.alto / 3);
            if (conDibujos)
                EXPECT_EQ(d.distintos, 0);
            else
                EXPECT_GT(d.distintos, d.comparados / 20) << "a place left unpainted looks like its picture";
        }
    }
}

}  // namespace
}  // namespace quindor::win
