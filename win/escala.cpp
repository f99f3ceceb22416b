/*
 * Reads a window's DPI, falling back to 96 when there is no window or no answer, and builds a font
 * from the system's message font at that DPI, then resized and weighted as letra asks.
 */
#include "win/escala.h"

#include <cmath>

namespace quindor::win {

UINT dpiDe(HWND ventana) {
    const UINT dpi = ventana ? GetDpiForWindow(ventana) : 0;
    return dpi != 0 ? dpi : DpiBase;
}

Fuente fuenteMensaje(UINT dpi, Letra letra) {
    NONCLIENTMETRICSW m{};
    m.cbSize = sizeof(m);
    LOGFONTW lf{};
    if (SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(m), &m, 0, dpi)) {
        lf = m.lfMessageFont;
    } else {
        // Only a system without the call gets here: the same face at 9 points.
        lf.lfHeight = -static_cast<LONG>(std::lround(9.0 * dpi / 72.0));
        lf.lfCharSet = DEFAULT_CHARSET;
        wcscpy_s(lf.lfFaceName, L"Segoe UI");
    }
    // Points become pixels at dpi, negated for a character height: 12 points at 144 DPI gives
    // -lround(24) = -24.
    if (letra.puntos > 0) lf.lfHeight = -static_cast<LONG>(std::lround(letra.puntos * dpi / 72.0));
    if (letra.negrita) lf.lfWeight = FW_BOLD;
    lf.lfQuality = CLEARTYPE_QUALITY;
    return Fuente(CreateFontIndirectW(&lf));
}

}  // namespace quindor::win
