#include "win/ventanas/dibujos.h"

#include <windows.h>

#include <vector>

#include "vista/trazo/adornos.h"
#include "vista/trazo/iconos.h"
#include "win/manijas.h"

namespace quindor::win {

namespace trazo = vista::trazo;

vista::Imagen burbujaDelJuego(double escala) { return trazo::burbuja(escala); }
vista::Imagen computadoraDelJuego(double escala) { return trazo::computadora(escala); }
vista::Imagen caraGanaDelJuego(double escala) { return trazo::carita(true, escala); }
vista::Imagen caraPierdeDelJuego(double escala) { return trazo::carita(false, escala); }
vista::Imagen iconoDelJuego(double escala) { return trazo::icono(escala); }

vista::Imagen logoDelJuego(double escala) {
    // The logo fits the word to its box, so the face's size here only sets
    // how finely the outline's integer points follow the glyphs.
    return trazo::logo(contornoPalabra(L"Quindor"), escala);
}

namespace {

// The em height of the outlines: the path's points are whole device units,
// so at this size they sit within 1/2048 of the em of the glyphs' own.
constexpr int AltoFuente = 2048;

trazo::Punto punto(POINT p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

}  // namespace

trazo::Trazado contornoPalabra(std::wstring_view palabra) {
    trazo::Trazado t;
    const DcMemoria dc(CreateCompatibleDC(nullptr));
    if (!dc || palabra.empty()) return t;
    LOGFONTW lf{};
    lf.lfHeight = -AltoFuente;
    lf.lfWeight = FW_BOLD;
    lf.lfCharSet = DEFAULT_CHARSET;
    // Only an outline font has a path; a bitmap face would give none.
    lf.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    lf.lfQuality = ANTIALIASED_QUALITY;
    lf.lfPitchAndFamily = VARIABLE_PITCH | FF_ROMAN;
    wcscpy_s(lf.lfFaceName, L"Times New Roman");
    const Fuente fuente(CreateFontIndirectW(&lf));
    if (!fuente) return t;
    const ObjetoEnDc sel(dc.get(), fuente.get());
    SetBkMode(dc.get(), TRANSPARENT);
    SetTextAlign(dc.get(), TA_LEFT | TA_TOP | TA_NOUPDATECP);
    if (!BeginPath(dc.get())) return t;
    TextOutW(dc.get(), 0, 0, palabra.data(), static_cast<int>(palabra.size()));
    if (!EndPath(dc.get())) return t;
    const int n = GetPath(dc.get(), nullptr, nullptr, 0);
    if (n <= 0) return t;
    std::vector<POINT> p(static_cast<std::size_t>(n));
    std::vector<BYTE> tipo(static_cast<std::size_t>(n));
    if (GetPath(dc.get(), p.data(), tipo.data(), n) != n) return t;

    // Each figure starts with a move; PT_CLOSEFIGURE marks the last point of
    // a closed one (the third of a Bézier's three).
    for (std::size_t i = 0; i < p.size();) {
        std::size_t ultimo = i;
        switch (tipo[i] & ~PT_CLOSEFIGURE) {
        case PT_MOVETO: t.moverA(punto(p[i])); break;
        case PT_LINETO: t.lineaA(punto(p[i])); break;
        case PT_BEZIERTO:
            if (i + 2 >= p.size()) return trazo::Trazado{};
            ultimo = i + 2;
            t.cubicaA(punto(p[i]), punto(p[i + 1]), punto(p[i + 2]));
            break;
        default: return trazo::Trazado{};
        }
        if (tipo[ultimo] & PT_CLOSEFIGURE) t.cerrar();
        i = ultimo + 1;
    }
    return t;
}

}  // namespace quindor::win
