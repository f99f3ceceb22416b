#include "win/ventanas/dialogo.h"

#include <algorithm>

namespace quindor::win {

namespace {

constexpr DWORD EstiloVentana = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

DWORD estiloExtendido(bool herramienta) { return herramienta ? WS_EX_TOOLWINDOW : WS_EX_DLGMODALFRAME; }

// The system's own re-layout of dialogs on a DPI change would fight ours. The
// call exists from Windows 10 1703 on, so it is looked up, not imported.
void sinEscaladoAutomatico(HWND h) {
    using Fn = BOOL(WINAPI*)(HWND, DIALOG_DPI_CHANGE_BEHAVIORS, DIALOG_DPI_CHANGE_BEHAVIORS);
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (!user32) return;
    const auto fn = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(user32, "SetDialogDpiChangeBehavior")));
    if (fn) fn(h, DDC_DISABLE_ALL, DDC_DISABLE_ALL);
}

}  // namespace

std::wstring saltosDeLinea(std::wstring_view texto) {
    std::wstring s;
    s.reserve(texto.size() + 4);
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const wchar_t c = texto[i];
        if (c == L'\r' || c == L'\n') {
            s += L"\r\n";
            if (c == L'\r' && i + 1 < texto.size() && texto[i + 1] == L'\n') ++i;
        } else {
            s += c;
        }
    }
    return s;
}

INT_PTR Dialogo::ejecutar(HWND dueno) {
    // A template with no controls; the window is placed and sized once its
    // DPI is known. DLGTEMPLATE must be DWORD aligned; the three empty
    // strings (menu, class, caption) follow it.
    struct alignas(4) Plantilla {
        DLGTEMPLATE t;
        WORD menu, clase, titulo;
    } plantilla{};
    plantilla.t.style = EstiloVentana;
    plantilla.t.dwExtendedStyle = estiloExtendido(aspecto_.herramienta);
    dueno_ = dueno;
    return DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &plantilla.t, dueno, procedimiento,
                                   reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK Dialogo::procedimiento(HWND h, UINT m, WPARAM w, LPARAM l) {
    Dialogo* d = nullptr;
    if (m == WM_INITDIALOG) {
        d = reinterpret_cast<Dialogo*>(l);
        SetWindowLongPtrW(h, DWLP_USER, l);
        d->hwnd_ = h;
    } else {
        d = reinterpret_cast<Dialogo*>(GetWindowLongPtrW(h, DWLP_USER));
    }
    return d ? d->mensaje(m, w, l) : FALSE;
}

INT_PTR Dialogo::mensaje(UINT m, WPARAM w, LPARAM l) {
    switch (m) {
    case WM_INITDIALOG:
        iniciar();
        return FALSE;  // focus already set on the default button
    case WM_COMMAND:
        comando(LOWORD(w), HIWORD(w));
        return TRUE;
    case WM_CLOSE:
        alCerrar();
        return TRUE;
    case WM_DPICHANGED:
        disponer(HIWORD(w), reinterpret_cast<const RECT*>(l));
        return TRUE;
    case WM_CTLCOLORDLG:
        return reinterpret_cast<INT_PTR>(fondo());
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        const auto dc = reinterpret_cast<HDC>(w);
        const auto h = reinterpret_cast<HWND>(l);
        const auto it = std::find_if(hijos_.begin(), hijos_.end(), [h](const Hijo& x) { return x.hwnd == h; });
        if (it != hijos_.end() && it->color) SetTextColor(dc, *it->color);
        SetBkMode(dc, TRANSPARENT);
        if (it != hijos_.end() && it->transparente) return reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
        SetBkColor(dc, aspecto_.gris ? GrisClaro : GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<INT_PTR>(fondo());
    }
    case WM_PAINT:
        if (laminas_.empty()) return FALSE;
        pintar();
        return TRUE;
    case WM_NCDESTROY:
        hwnd_ = nullptr;
        return FALSE;
    default:
        return FALSE;
    }
}

void Dialogo::iniciar() {
    sinEscaladoAutomatico(hwnd_);
    dpi_ = dpiDe(hwnd_);
    if (aspecto_.gris) gris_.reset(CreateSolidBrush(GrisClaro));
    SetWindowTextW(hwnd_, aspecto_.titulo.c_str());
    crear();
    // Only once all are made: each new control goes below those before it.
    for (const Hijo& h : hijos_)
        if (h.alFondo) SetWindowPos(h.hwnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    disponer(dpi_, nullptr);
    // The default button takes the focus, so Enter presses it.
    const LRESULT def = SendMessageW(hwnd_, DM_GETDEFID, 0, 0);
    const int id = HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK;
    if (HWND b = GetDlgItem(hwnd_, id)) SetFocus(b);
}

void Dialogo::comando(int id, int /*aviso*/) {
    if (id == IDOK || id == IDCANCEL) terminar(id);
}

HWND Dialogo::control(const Control& c) {
    const RECT r = escalar(c.lugar, dpi_);
    const std::wstring texto(c.texto);
    HWND h = CreateWindowExW(0, c.clase, texto.c_str(), WS_CHILD | WS_CLIPSIBLINGS | c.estilo, r.left, r.top,
                             r.right - r.left, r.bottom - r.top, hwnd_,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), GetModuleHandleW(nullptr), nullptr);
    if (!h) return nullptr;
    SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(fuente(c.letra)), FALSE);
    hijos_.push_back({h, c.lugar, c.letra, c.color, c.transparente, c.alFondo});
    return h;
}

HWND Dialogo::etiqueta(std::wstring_view texto, Area lugar, int id, DWORD alineacion, Letra letra,
                       std::optional<COLORREF> color) {
    HWND h = control({L"STATIC", texto, WS_VISIBLE | SS_NOPREFIX | alineacion, lugar, id, letra, color, false, false});
    if (h && texto.find_first_of(L"\r\n") == std::wstring_view::npos) {
        hijos_.back().crecer = true;
        const RECT r = lugarDe(hijos_.back());
        SetWindowPos(h, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return h;
}

RECT Dialogo::lugarDe(const Hijo& h) {
    RECT r = escalar(h.lugar, dpi_);
    if (!h.crecer) return r;
    const int largo = GetWindowTextLengthW(h.hwnd);
    std::wstring texto(static_cast<std::size_t>(largo) + 1, L'\0');
    GetWindowTextW(h.hwnd, texto.data(), largo + 1);
    HDC dc = GetDC(h.hwnd);
    SIZE tam{};
    {
        const ObjetoEnDc sel(dc, fuente(h.letra));
        GetTextExtentPoint32W(dc, texto.c_str(), largo, &tam);
    }
    ReleaseDC(h.hwnd, dc);
    const int falta = tam.cx + 1 - (r.right - r.left);
    if (falta <= 0) return r;
    const LONG alineacion = GetWindowLongW(h.hwnd, GWL_STYLE) & SS_TYPEMASK;
    if (alineacion == SS_RIGHT) {
        r.left -= falta;
    } else if (alineacion == SS_CENTER) {
        r.left -= falta / 2;
        r.right += falta - falta / 2;
    } else {
        r.right += falta;
    }
    r.left = std::max(r.left, 0L);
    r.right = std::min(r.right, static_cast<LONG>(escalar(aspecto_.cliente.cx, dpi_)));
    return r;
}

HWND Dialogo::boton(std::wstring_view texto, Area lugar, int id, bool predeterminado) {
    HWND b = control({L"BUTTON", texto,
                      WS_VISIBLE | WS_TABSTOP | static_cast<DWORD>(predeterminado ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
                      lugar, id, Letra{8.25, true}, std::nullopt, false, false});
    if (predeterminado) SendMessageW(hwnd_, DM_SETDEFID, static_cast<WPARAM>(id), 0);
    return b;
}

void Dialogo::lamina(Productor productor, Area lugar) {
    laminas_.push_back({std::move(productor), lugar, MapaDib()});
}

void Dialogo::disponer(UINT dpi, const RECT* sugerido) {
    dpi_ = dpi;
    // New fonts first; the old ones go only once no control holds them.
    auto viejas = std::move(fuentes_);
    fuentes_.clear();
    for (const Hijo& h : hijos_) {
        SendMessageW(h.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fuente(h.letra)), FALSE);
        const RECT r = lugarDe(h);
        SetWindowPos(h.hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    for (Lamina& l : laminas_)
        l.dib = l.productor ? MapaDib(l.productor(static_cast<double>(dpi_) / DpiBase)) : MapaDib();

    RECT r{0, 0, escalar(aspecto_.cliente.cx, dpi_), escalar(aspecto_.cliente.cy, dpi_)};
    AdjustWindowRectExForDpi(&r, EstiloVentana, FALSE, estiloExtendido(aspecto_.herramienta), dpi_);
    const int ancho = r.right - r.left;
    const int alto = r.bottom - r.top;
    POINT esquina{};
    if (sugerido) {
        esquina = {sugerido->left, sugerido->top};
    } else if (aspecto_.lugar) {
        // The client area's corner goes to the given place; the frame around it.
        esquina = {escalar(aspecto_.lugar->x, dpi_) + r.left, escalar(aspecto_.lugar->y, dpi_) + r.top};
    } else {
        // Centred, outer size, on the monitor of the window that opened it.
        MONITORINFO mi{};
        mi.cbSize = sizeof(mi);
        GetMonitorInfoW(MonitorFromWindow(dueno_ ? dueno_ : hwnd_, MONITOR_DEFAULTTOPRIMARY), &mi);
        esquina = {mi.rcMonitor.left + (mi.rcMonitor.right - mi.rcMonitor.left - ancho) / 2,
                   mi.rcMonitor.top + (mi.rcMonitor.bottom - mi.rcMonitor.top - alto) / 2};
    }
    SetWindowPos(hwnd_, nullptr, esquina.x, esquina.y, ancho, alto, SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

HFONT Dialogo::fuente(Letra letra) {
    for (const auto& [l, f] : fuentes_)
        if (l == letra) return f.get();
    fuentes_.emplace_back(letra, fuenteMensaje(dpi_, letra));
    return fuentes_.back().second.get();
}

HBRUSH Dialogo::fondo() const { return aspecto_.gris ? gris_.get() : GetSysColorBrush(COLOR_BTNFACE); }

void Dialogo::pintar() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    for (const Lamina& l : laminas_) l.dib.pintar(dc, escalar(l.lugar, dpi_));
    EndPaint(hwnd_, &ps);
}

}  // namespace quindor::win
