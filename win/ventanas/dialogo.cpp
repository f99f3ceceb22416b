#include "win/ventanas/dialogo.h"

#include <algorithm>
#include <string>

#include "win/controles.h"
#include "win/ventanas/descrito.h"
#include "win/utf.h"

namespace quindor::win {

using vista::ventanas::Accion;
using vista::ventanas::Clase;
using vista::ventanas::Control;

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

Area area(vista::Rect r) { return {r.x, r.y, r.ancho, r.alto}; }

Productor productor(const Dibujos& d, vista::ventanas::Dibujo dibujo) {
    if (!d.dibujar || dibujo == vista::ventanas::Dibujo::Ninguno) return {};
    return [f = d.dibujar, dibujo](double escala) { return f(dibujo, escala); };
}

bool seCruzan(vista::Rect a, vista::Rect b) {
    return a.x < b.x + b.ancho && b.x < a.x + a.ancho && a.y < b.y + b.alto && b.y < a.y + a.alto;
}

}  // namespace

int Dialogo::idDe(const vista::ventanas::Ventana& v, std::string_view nombre) {
    for (std::size_t i = 0; i < v.controles.size(); ++i)
        if (v.controles[i].id == nombre) return IdPrimero + static_cast<int>(i);
    return 0;
}

Dialogo::Dialogo(vista::ventanas::Ventana ventana, Dibujos dibujos)
    : ventana_(std::move(ventana)), dibujos_(std::move(dibujos)) {}

INT_PTR Dialogo::ejecutar(HWND dueno) {
    // A template with no controls; the window is placed and sized once its
    // DPI is known. DLGTEMPLATE must be DWORD aligned; the three empty
    // strings (menu, class, caption) follow it.
    struct alignas(4) Plantilla {
        DLGTEMPLATE t;
        WORD menu, clase, titulo;
    } plantilla{};
    plantilla.t.style = EstiloVentana;
    plantilla.t.dwExtendedStyle = estiloExtendido(ventana_.herramienta);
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
    case WM_COMMAND: {
        const int id = LOWORD(w);
        const int i = id - IdPrimero;
        if (i >= 0 && i < static_cast<int>(ventana_.controles.size())) {
            if (HIWORD(w) == BN_CLICKED && enfocable(ventana_.controles[static_cast<std::size_t>(i)])) pulsado(i);
        } else if (id == IDCANCEL && ventana_.escapeCancela) {
            // Escape: the dialog manager's IDCANCEL, which no control has.
            terminar(IDCANCEL);
        }
        return TRUE;
    }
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
        const Hijo* h = hijo(reinterpret_cast<HWND>(l));
        if (h) {
            const Control& c = ventana_.controles[static_cast<std::size_t>(h->indice)];
            if (c.color) SetTextColor(dc, ref(*c.color));
        }
        SetBkMode(dc, TRANSPARENT);
        if (h && h->transparente) return reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
        SetBkColor(dc, ventana_.fondo ? ref(*ventana_.fondo) : GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<INT_PTR>(fondo());
    }
    case WM_PAINT:
        if (laminas_.empty()) return FALSE;
        pintar();
        return TRUE;
    case WM_GETOBJECT:
        // A screen reader asks: the client object is described by the
        // window's words.
        if (static_cast<LONG>(static_cast<DWORD>(l)) == OBJID_CLIENT && !descripcion_.empty()) {
            if (!com_) com_.emplace();
            if (const LRESULT r = objetoDescrito(hwnd_, w, l, descripcion_)) {
                SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, r);
                return TRUE;
            }
        }
        return FALSE;
    case WM_NCDESTROY:
        hwnd_ = nullptr;
        com_.reset();
        return FALSE;
    default:
        return FALSE;
    }
}

void Dialogo::iniciar() {
    sinEscaladoAutomatico(hwnd_);
    dpi_ = dpiDe(hwnd_);
    if (ventana_.fondo) gris_.reset(CreateSolidBrush(ref(*ventana_.fondo)));
    SetWindowTextW(hwnd_, ancho(ventana_.titulo).c_str());
    descripcion_ = ancho(vista::ventanas::descripcion(ventana_));
    crearControles();
    disponer(dpi_, nullptr);
    creado();
    // The default button takes the focus, so Enter presses it.
    const LRESULT def = SendMessageW(hwnd_, DM_GETDEFID, 0, 0);
    if (HIWORD(def) == DC_HASDEFID)
        if (HWND b = GetDlgItem(hwnd_, LOWORD(def))) SetFocus(b);
}

void Dialogo::crearControles() {
    const auto& cs = ventana_.controles;
    const int n = static_cast<int>(cs.size());
    // Each new child window goes below those made before it, and the dialog
    // manager's Tab and arrow keys follow that order. So the buttons come
    // first, in the description's order, which is their Tab order; then
    // the rest from last to first, so that a control the description lays
    // over an earlier one (a strike line over its figure, a rule over a
    // head, anything over its frame) lies over it here too.
    std::vector<int> orden;
    for (int i = 0; i < n; ++i)
        if (enfocable(cs[static_cast<std::size_t>(i)])) orden.push_back(i);
    for (int i = n - 1; i >= 0; --i)
        if (!enfocable(cs[static_cast<std::size_t>(i)])) orden.push_back(i);

    // The pictures are painted in the description's order, under every control.
    std::vector<vista::Rect> dibujos;
    for (const Control& c : cs)
        if (c.clase == Clase::Dibujo) {
            dibujos.push_back(ventana_.enVentana(c));
            laminas_.push_back({productor(dibujos_, c.dibujo), area(dibujos.back()), MapaDib()});
        }

    bool primero = true;
    int grupoPrevio = 0;
    for (const int i : orden) {
        const Control& c = cs[static_cast<std::size_t>(i)];
        if (c.clase == Clase::Dibujo) continue;
        const vista::Rect lugar = ventana_.enVentana(c);
        DWORD extra = WS_GROUP;
        if (enfocable(c)) {
            // The option buttons of one group box are one group, reached by
            // Tab at their first; each push button is reached by Tab, and
            // the arrow keys move between neighbouring push buttons.
            const int grupo = c.clase == Clase::Opcion ? c.dentro : -2;
            const bool otroGrupo = primero || grupo != grupoPrevio;
            primero = false;
            grupoPrevio = grupo;
            extra = (otroGrupo ? WS_GROUP : 0) | (otroGrupo || c.clase == Clase::Boton ? WS_TABSTOP : 0);
        }
        // Every other control is a group of its own, so the arrow keys never
        // carry the focus to it.
        HWND h = crearControl(hwnd_, c, IdPrimero + i, extra);
        if (!h) continue;
        const bool transparente = c.clase == Clase::Etiqueta &&
                                  std::any_of(dibujos.begin(), dibujos.end(), [&](vista::Rect d) { return seCruzan(d, lugar); });
        const bool crecer = c.clase == Clase::Etiqueta && c.texto.find('\n') == std::string::npos;
        hijos_.push_back({h, i, transparente, crecer});
        if (c.predeterminado) SendMessageW(hwnd_, DM_SETDEFID, static_cast<WPARAM>(IdPrimero + i), 0);
    }
}

void Dialogo::pulsado(int indice) {
    switch (ventana_.controles[static_cast<std::size_t>(indice)].accion) {
    case Accion::Aceptar: terminar(IDOK); break;
    case Accion::Cancelar: terminar(IDCANCEL); break;
    default: break;
    }
}

const Dialogo::Hijo* Dialogo::hijo(HWND h) const {
    const auto it = std::find_if(hijos_.begin(), hijos_.end(), [h](const Hijo& x) { return x.hwnd == h; });
    return it != hijos_.end() ? &*it : nullptr;
}

RECT Dialogo::lugarDe(const Hijo& h) {
    const Control& c = ventana_.controles[static_cast<std::size_t>(h.indice)];
    const RECT r = escalar(area(ventana_.enVentana(c)), dpi_);
    if (!h.crecer) return r;
    const int largo = GetWindowTextLengthW(h.hwnd);
    std::wstring texto(static_cast<std::size_t>(largo) + 1, L'\0');
    GetWindowTextW(h.hwnd, texto.data(), largo + 1);
    HDC dc = GetDC(h.hwnd);
    SIZE tam{};
    {
        const ObjetoEnDc sel(dc, fuente(c.letra));
        GetTextExtentPoint32W(dc, texto.c_str(), largo, &tam);
    }
    ReleaseDC(h.hwnd, dc);
    // The layer's rule, in device pixels, with one to spare.
    const vista::Rect a = vista::ventanas::ensanchar({r.left, r.top, r.right - r.left, r.bottom - r.top}, tam.cx + 1,
                                                     c.alinear, escalar(ventana_.cliente.ancho, dpi_));
    return RECT{a.x, a.y, a.x + a.ancho, a.y + a.alto};
}

void Dialogo::disponer(UINT dpi, const RECT* sugerido) {
    dpi_ = dpi;
    // New fonts first; the old ones go only once no control holds them.
    auto viejas = std::move(fuentes_);
    fuentes_.clear();
    for (const Hijo& h : hijos_) {
        const Control& c = ventana_.controles[static_cast<std::size_t>(h.indice)];
        SendMessageW(h.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fuente(c.letra)), FALSE);
        const RECT r = lugarDe(h);
        SetWindowPos(h.hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    for (Lamina& l : laminas_)
        l.dib = l.productor ? MapaDib(l.productor(static_cast<double>(dpi_) / DpiBase)) : MapaDib();

    const vista::Rect& cliente = ventana_.cliente;
    RECT r{0, 0, escalar(cliente.ancho, dpi_), escalar(cliente.alto, dpi_)};
    AdjustWindowRectExForDpi(&r, EstiloVentana, FALSE, estiloExtendido(ventana_.herramienta), dpi_);
    const int ancho = r.right - r.left;
    const int alto = r.bottom - r.top;
    POINT esquina{};
    if (sugerido) {
        esquina = {sugerido->left, sugerido->top};
    } else if (!ventana_.centrada) {
        // The client area's corner goes to the given place; the frame around it.
        esquina = {escalar(cliente.x, dpi_) + r.left, escalar(cliente.y, dpi_) + r.top};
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

HFONT Dialogo::fuente(const vista::ventanas::Letra& letra) {
    for (const auto& [l, f] : fuentes_)
        if (l == letra) return f.get();
    // The face is the system's message font whatever the description's
    // family: the dialogs look like the system's own.
    fuentes_.emplace_back(letra, fuenteMensaje(dpi_, Letra{letra.puntos, letra.negrita}));
    return fuentes_.back().second.get();
}

HBRUSH Dialogo::fondo() const { return ventana_.fondo ? gris_.get() : GetSysColorBrush(COLOR_BTNFACE); }

void Dialogo::pintar() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    for (const Lamina& l : laminas_) l.dib.pintar(dc, escalar(l.lugar, dpi_));
    EndPaint(hwnd_, &ps);
}

}  // namespace quindor::win
