// The main window at its screen's scale: the board's fonts (the faces the
// board layer names for Windows), the controls' places, the window's
// size, the title bar's icons and the pointers, all made for the window's
// DPI and made again when it changes (WM_DPICHANGED).
#include "win/ventana_principal.h"

#include <cmath>
#include <string>
#include <utility>

#include "vista/arte/iconos.h"
#include "vista/cursor.h"
#include "vista/disposicion.h"
#include "vista/ventanas/caras.h"
#include "win/controles.h"
#include "win/escala.h"
#include "win/punteros.h"
#include "win/utf.h"

namespace quindor::win {

namespace vv = vista::ventanas;

namespace {

int CALLBACK hayCara(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM hallada) {
    *reinterpret_cast<bool*>(hallada) = true;
    return 0;
}

// The first face of the list the system has; the message font's face when it
// has none (Wine without Windows' fonts has no Arial, but may have its
// metric twin).
std::wstring caraInstalada(const vv::Caras& caras, UINT dpi) {
    const HDC dc = GetDC(nullptr);
    for (const std::string_view nombre : caras.nombres) {
        const std::wstring cara = ancho(nombre);
        LOGFONTW lf{};
        lf.lfCharSet = DEFAULT_CHARSET;
        wcsncpy(lf.lfFaceName, cara.c_str(), LF_FACESIZE - 1);
        bool hallada = false;
        EnumFontFamiliesExW(dc, &lf, hayCara, reinterpret_cast<LPARAM>(&hallada), 0);
        if (hallada) {
            ReleaseDC(nullptr, dc);
            return cara;
        }
    }
    ReleaseDC(nullptr, dc);
    LOGFONTW lf{};
    GetObjectW(fuenteMensaje(dpi, {}).get(), sizeof(lf), &lf);
    return lf.lfFaceName;
}

Fuente fuenteDe(const vv::Letra& letra, UINT dpi) {
    LOGFONTW lf{};
    lf.lfHeight = -static_cast<LONG>(std::lround(letra.puntos * dpi / 72.0));
    lf.lfWeight = letra.negrita ? FW_BOLD : FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfQuality = CLEARTYPE_QUALITY;
    const vv::Caras caras = vv::caras(letra.familia, vv::Sistema::Windows);
    lf.lfPitchAndFamily = VARIABLE_PITCH | (caras.generica == vv::Generica::ConSerifa ? FF_ROMAN : FF_SWISS);
    const std::wstring cara = caraInstalada(caras, dpi);
    wcsncpy(lf.lfFaceName, cara.c_str(), LF_FACESIZE - 1);
    return Fuente(CreateFontIndirectW(&lf));
}

}  // namespace

void VentanaPrincipal::colocarControles() {
    for (std::size_t i = 0; i < descripcion_.controles.size(); ++i) {
        const vv::Control& c = descripcion_.controles[i];
        const HWND h = hija(static_cast<int>(i));
        if (!h) continue;
        const RECT r = lugar(c);
        MoveWindow(h, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
        SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(fuente(c.letra)), TRUE);
    }
}

RECT VentanaPrincipal::lugar(const vv::Control& c) const {
    const vista::Rect r = descripcion_.enVentana(c);
    return escalar(Area{r.x, r.y, r.ancho, r.alto}, dpi_);
}

HFONT VentanaPrincipal::fuente(const vv::Letra& letra) {
    for (const auto& [l, f] : fuentes_)
        if (l == letra) return f.get();
    fuentes_.emplace_back(letra, fuenteDe(letra, dpi_));
    return fuentes_.back().second.get();
}

void VentanaPrincipal::disponer(UINT dpi, const RECT* sugerido) {
    dpi_ = dpi;
    // New fonts first; the old ones go only once no control holds them.
    const auto viejas = std::move(fuentes_);
    fuentes_.clear();
    colocarControles();
    punteros_.clear();
    if (GetCapture() == tablero_) ponerCursor();

    // Each window is moved only when it is not already where it belongs:
    // under Wine every move is a round trip to its server, and the window
    // was made at the system's scale (the usual case at start).
    const int w = escalar(vista::AnchoTablero, dpi), h = escalar(vista::AltoTablero, dpi);
    RECT actual{};
    GetClientRect(tablero_, &actual);
    if (actual.right != w || actual.bottom != h) MoveWindow(tablero_, 0, 0, w, h, TRUE);
    RECT r{0, 0, w, h};
    AdjustWindowRectExForDpi(&r, Estilo, TRUE, EstiloExt, dpi);
    GetWindowRect(hwnd_, &actual);
    if (sugerido || actual.right - actual.left != r.right - r.left || actual.bottom - actual.top != r.bottom - r.top) {
        const int x0 = sugerido ? sugerido->left : 0, y0 = sugerido ? sugerido->top : 0;
        const UINT sinMover = sugerido ? 0 : SWP_NOMOVE;
        SetWindowPos(hwnd_, nullptr, x0, y0, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE | sinMover);
    }
    // A menu bar that wraps takes more height than AdjustWindowRectEx knows:
    // the client area must still be the whole board.
    RECT cliente{};
    GetClientRect(hwnd_, &cliente);
    if (cliente.bottom != h || cliente.right != w) {
        RECT v{};
        GetWindowRect(hwnd_, &v);
        SetWindowPos(hwnd_, nullptr, 0, 0, v.right - v.left + w - cliente.right, v.bottom - v.top + h - cliente.bottom,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    }

    // Not before the window is first shown: setting a window's icons costs
    // Wine several milliseconds of converting them for X, which the start-up
    // does not wait for (WM_SHOWWINDOW).
    if (IsWindowVisible(hwnd_)) ponerIconos();
    InvalidateRect(tablero_, nullptr, FALSE);
}

void VentanaPrincipal::ponerIconos() {
    IconoPropio grande = crearIcono(vista::arte::icono(GetSystemMetricsForDpi(SM_CXICON, dpi_) / 32.0));
    IconoPropio chico = crearIcono(vista::arte::icono(GetSystemMetricsForDpi(SM_CXSMICON, dpi_) / 32.0));
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(grande.get()));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(chico.get()));
    // The earlier ones are destroyed only now that the window has let go.
    iconoGrande_ = std::move(grande);
    iconoChico_ = std::move(chico);
}

HCURSOR VentanaPrincipal::cursor(const vista::Cursor& c) {
    switch (c.forma) {
    case vista::FormaCursor::Flecha: return LoadCursorW(nullptr, IDC_ARROW);
    case vista::FormaCursor::Espera: return LoadCursorW(nullptr, IDC_WAIT);
    case vista::FormaCursor::Propia: break;
    }
    for (const auto& [clave, p] : punteros_)
        if (clave == c.clave) return p.get();
    const double escala = dpi_ / 96.0;
    const auto punta = vista::arte::enPixeles(vista::arte::Punta{c.punta.x, c.punta.y}, escala);
    punteros_.emplace_back(c.clave, crearPuntero(vista::imagenDe(c, escala), punta));
    return punteros_.back().second.get();
}

}  // namespace quindor::win
