#include "win/ventana_principal.h"

#include <commctrl.h>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/juego.h"
#include "vista/arte/colores.h"
#include "vista/composicion.h"
#include "vista/disposicion.h"
#include "vista/mando.h"
#include "vista/opciones.h"
#include "vista/trazo/iconos.h"
#include "vista/ventanas/principal.h"
#include "win/cajas.h"
#include "win/controles.h"
#include "win/escala.h"
#include "win/pantalla_win.h"
#include "win/punteros.h"
#include "win/utf.h"
#include "win/ventanas/opciones.h"
#include "win/ventanas/ventanas.h"

namespace quindor::win {

namespace vv = vista::ventanas;

namespace {

constexpr wchar_t ClasePrincipal[] = L"QuindorPrincipal";
constexpr wchar_t ClaseTablero[] = L"QuindorTablero";
// A fixed frame with a minimise box and a close box, no maximise box.
constexpr DWORD Estilo = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD EstiloExt = 0;
// Posted when the window is first shown: its icons are set then.
constexpr UINT MensajeIconos = WM_APP + 1;

int CALLBACK hayCara(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM hallada) {
    *reinterpret_cast<bool*>(hallada) = true;
    return 0;
}

// The first face of the list the system has; the message font's face when it
// has none (Wine without Windows' fonts has no Arial, but may have its
// metric twin).
std::wstring caraInstalada(std::initializer_list<const wchar_t*> caras, UINT dpi) {
    const HDC dc = GetDC(nullptr);
    for (const wchar_t* cara : caras) {
        LOGFONTW lf{};
        lf.lfCharSet = DEFAULT_CHARSET;
        wcsncpy(lf.lfFaceName, cara, LF_FACESIZE - 1);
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

// The board keeps the faces it was laid out with, or their metric twins.
Fuente fuenteDe(const vv::Letra& letra, UINT dpi) {
    LOGFONTW lf{};
    lf.lfHeight = -static_cast<LONG>(std::lround(letra.puntos * dpi / 72.0));
    lf.lfWeight = letra.negrita ? FW_BOLD : FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfQuality = CLEARTYPE_QUALITY;
    std::wstring cara;
    switch (letra.familia) {
    case vv::Familia::Arial:
        lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
        cara = caraInstalada({L"Arial", L"Liberation Sans"}, dpi);
        break;
    case vv::Familia::Times:
        lf.lfPitchAndFamily = VARIABLE_PITCH | FF_ROMAN;
        cara = caraInstalada({L"Times New Roman", L"Liberation Serif"}, dpi);
        break;
    case vv::Familia::MsSans:
        lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
        cara = caraInstalada({L"Microsoft Sans Serif", L"MS Sans Serif"}, dpi);
        break;
    }
    wcsncpy(lf.lfFaceName, cara.c_str(), LF_FACESIZE - 1);
    return Fuente(CreateFontIndirectW(&lf));
}

void registrarClases() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    WNDCLASSEXW c{};
    c.cbSize = sizeof(c);
    c.hInstance = GetModuleHandleW(nullptr);
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    c.lpfnWndProc = DefWindowProcW;
    // No class icon: the window's own, drawn for its DPI, are set once it
    // is shown (ponerIconos); loading one from the resource first would cost
    // the start-up for an icon nobody sees.
    c.lpszClassName = ClasePrincipal;
    RegisterClassExW(&c);
    c.lpszClassName = ClaseTablero;
    // Painted whole from the layer's picture: no background erase, no class brush.
    RegisterClassExW(&c);
}

// A menu item's text: its caption, and its shortcut after a tab.
std::wstring textoItem(const vv::ItemMenu& item) {
    std::wstring t = ancho(item.texto);
    if (item.atajo.funcion) t += L"\tF" + std::to_wstring(item.atajo.funcion);
    else if (item.atajo.letra) t += std::wstring(L"\tCtrl+") + static_cast<wchar_t>(item.atajo.letra);
    return t;
}

}  // namespace

VentanaPrincipal::VentanaPrincipal() {
    registrarClases();
    const HINSTANCE inst = GetModuleHandleW(nullptr);
    // Made at its size for the system's scale, the window's own unless it
    // opens on another screen (disponer then sizes it again).
    const UINT dpi = GetDpiForSystem();
    const int anchoTablero = escalar(vista::AnchoTablero, dpi), altoTablero = escalar(vista::AltoTablero, dpi);
    RECT marco{0, 0, anchoTablero, altoTablero};
    AdjustWindowRectExForDpi(&marco, Estilo, TRUE, EstiloExt, dpi);
    hwnd_ = CreateWindowExW(EstiloExt, ClasePrincipal, L"", Estilo, CW_USEDEFAULT, CW_USEDEFAULT,
                            marco.right - marco.left, marco.bottom - marco.top, nullptr, nullptr, inst, nullptr);
    if (!hwnd_) return;
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procPrincipal));
    tablero_ = CreateWindowExW(0, ClaseTablero, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_TABSTOP, 0, 0,
                               anchoTablero, altoTablero, hwnd_, nullptr, inst, nullptr);
    SetWindowLongPtrW(tablero_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(tablero_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procTablero));
    tapete_ = Pincel(CreateSolidBrush(ref(vista::colores::Tapete)));
    crearMenus();
    disponer(dpiDe(hwnd_), nullptr);
    // The caption and the language's check come with the game (cargar).
}

VentanaPrincipal::~VentanaPrincipal() {
    desconectar();
    if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

void VentanaPrincipal::conectar(const Juego& juego, vista::Mando& mando, PantallaWin& pantalla,
                                ajustes::Almacen& almacen) {
    juego_ = &juego;
    mando_ = &mando;
    pantalla_ = &pantalla;
    almacen_ = &almacen;
    vista::Frente& frente = *this;
    capa_ = std::make_unique<vista::Tablero>(juego, mando, frente);
    accesible_ = std::make_unique<AccesibleTablero>(tablero_, juego, capa_->seleccion());
    vv::Ventana d = vv::principal(juego);
    if (descripcion_.controles.empty()) crearControles(d);
    copiar(std::move(d));
}

void VentanaPrincipal::desconectar() {
    if (GetCapture() == tablero_) {
        soltando_ = true;
        ReleaseCapture();
        soltando_ = false;
    }
    accesible_.reset();
    capa_.reset();
    icono_ = {};
    juego_ = nullptr;
    mando_ = nullptr;
    pantalla_ = nullptr;
    almacen_ = nullptr;
}

// ---- building

void VentanaPrincipal::crearMenus() {
    // The bar's structure is the same in both languages: made once here,
    // its texts set by aplicarIdioma.
    MenuPropio barra(CreateMenu());
    std::vector<ACCEL> teclas;
    for (const vv::Menu& m : vv::barraMenus(false)) {
        const HMENU sub = CreatePopupMenu();
        for (const vv::ItemMenu& item : m.items) {
            if (item.separador) {
                AppendMenuW(sub, MF_SEPARATOR, 0, nullptr);
                continue;
            }
            const int id = idOrden(item.orden);
            AppendMenuW(sub, MF_STRING, static_cast<UINT_PTR>(id), textoItem(item).c_str());
            if (item.atajo.funcion)
                teclas.push_back({FVIRTKEY, static_cast<WORD>(VK_F1 + item.atajo.funcion - 1), static_cast<WORD>(id)});
            else if (item.atajo.letra)
                teclas.push_back({FVIRTKEY | FCONTROL, static_cast<WORD>(item.atajo.letra), static_cast<WORD>(id)});
        }
        // A popup appended to the bar belongs to it from then on.
        AppendMenuW(barra.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(sub), ancho(m.texto).c_str());
    }
    if (SetMenu(hwnd_, barra.get())) menu_ = barra.release();
    aceleradores_ = Aceleradores(CreateAcceleratorTableW(teclas.data(), static_cast<int>(teclas.size())));
}

void VentanaPrincipal::crearControles(const vv::Ventana& d) {
    // Made in the description's order, each below those before it: the
    // names of the totals lie over the figures, whose boxes they reach
    // into ("Com:" by 9 pixels), and the figures keep off them. Tab reaches
    // the buttons through ciclarFoco, not WS_TABSTOP: the board is no dialog.
    // Each is made at its place and given its font at once: the window is
    // not on screen yet, so nothing is drawn twice (colocarControles is for
    // a change of scale).
    for (std::size_t i = 0; i < d.controles.size(); ++i) {
        const vv::Control& c = d.controles[i];
        const RECT r = lugar(c);
        const HWND h = crearControl(tablero_, c, IdControl + static_cast<int>(i), 0, &r);
        if (!h) continue;
        SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(fuente(c.letra)), FALSE);
        if (c.clase == vv::Clase::Boton) SetWindowSubclass(h, procBoton, 0, reinterpret_cast<DWORD_PTR>(this));
    }
    descripcion_ = d;
}

void VentanaPrincipal::copiar(vv::Ventana d) {
    for (std::size_t i = 0; i < d.controles.size() && i < descripcion_.controles.size(); ++i) {
        const vv::Control& c = d.controles[i];
        const HWND h = hija(static_cast<int>(i));
        if (!h) continue;
        const std::wstring nuevo = textoNativo(c);
        std::wstring actual(static_cast<std::size_t>(GetWindowTextLengthW(h)) + 1, L'\0');
        actual.resize(static_cast<std::size_t>(GetWindowTextW(h, actual.data(), static_cast<int>(actual.size()))));
        if (nuevo != actual) SetWindowTextW(h, nuevo.c_str());
        if (!c.visible && GetFocus() == h) SetFocus(tablero_);
        const bool visible = (GetWindowLongW(h, GWL_STYLE) & WS_VISIBLE) != 0;
        if (c.visible != visible) ShowWindow(h, c.visible ? SW_SHOWNA : SW_HIDE);
        if (accesible_ && !c.nombreAccesible.empty()) accesible_->nombrar(h, c.nombreAccesible);
    }
    descripcion_ = std::move(d);
}

void VentanaPrincipal::colocarControles() {
    for (std::size_t i = 0; i < descripcion_.controles.size(); ++i) {
        const vv::Control& c = descripcion_.controles[i];
        const HWND h = hija(static_cast<int>(i));
        const RECT r = lugar(c);
        MoveWindow(h, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
        SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(fuente(c.letra)), TRUE);
    }
}

RECT VentanaPrincipal::lugar(const vv::Control& c) const {
    return escalar(Area{c.lugar.x, c.lugar.y, c.lugar.ancho, c.lugar.alto}, dpi_);
}

HWND VentanaPrincipal::control(std::string_view nombre) const {
    for (std::size_t i = 0; i < descripcion_.controles.size(); ++i)
        if (descripcion_.controles[i].id == nombre) return hija(static_cast<int>(i));
    return nullptr;
}

int VentanaPrincipal::indiceDe(vv::Accion accion) const {
    for (std::size_t i = 0; i < descripcion_.controles.size(); ++i)
        if (descripcion_.controles[i].accion == accion) return static_cast<int>(i);
    return -1;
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
    IconoPropio grande = crearIcono(vista::trazo::icono(GetSystemMetricsForDpi(SM_CXICON, dpi_) / 32.0));
    IconoPropio chico = crearIcono(vista::trazo::icono(GetSystemMetricsForDpi(SM_CXSMICON, dpi_) / 32.0));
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
    case vista::FormaCursor::Icono: break;
    }
    for (const auto& [clave, p] : punteros_)
        if (clave == c.clave) return p.get();
    const double escala = dpi_ / 96.0;
    const auto punta = vista::trazo::enPixeles(vista::trazo::Punta{c.punta.x, c.punta.y}, escala);
    punteros_.emplace_back(c.clave, crearPuntero(vista::imagenDe(c, escala), punta));
    return punteros_.back().second.get();
}

// ---- language, start-up, refresh

void VentanaPrincipal::aplicarIdioma(bool ingles) {
    SetWindowTextW(hwnd_, ancho(vv::titulo(ingles)).c_str());
    const std::vector<vv::Menu> barra = vv::barraMenus(ingles);
    for (std::size_t m = 0; m < barra.size(); ++m) {
        const HMENU sub = GetSubMenu(menu_, static_cast<int>(m));
        ModifyMenuW(menu_, static_cast<UINT>(m), MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(sub),
                    ancho(barra[m].texto).c_str());
        for (const vv::ItemMenu& item : barra[m].items) {
            if (item.separador) continue;
            const auto id = static_cast<UINT>(idOrden(item.orden));
            ModifyMenuW(sub, id, MF_BYCOMMAND | MF_STRING, id, textoItem(item).c_str());
            if (item.marcable) CheckMenuItem(sub, id, MF_BYCOMMAND | (item.marcado ? MF_CHECKED : MF_UNCHECKED));
        }
    }
    // A window not yet shown draws its bar when it is; asking now would only
    // recompute its frame, which costs Wine a round of the start-up.
    if (IsWindowVisible(hwnd_)) DrawMenuBar(hwnd_);
}

void VentanaPrincipal::cambiarIdioma(bool aIngles) {
    if (!conectada()) return;
    // A click on the item already checked changes nothing.
    if (juego_->ingles() == aIngles) return;
    mando_->ejecutar([this, aIngles](Juego& juego) {
        if (!vista::cambiarIdioma(juego, *almacen_, aIngles)) return false;
        aplicarIdioma(aIngles);
        return true;
    });
}

void VentanaPrincipal::cargar() {
    if (!conectada()) return;
    centrar();
    aplicarIdioma(juego_->ingles());
    mando_->ejecutar([](Juego& juego) {
        juego.iniciar();
        return true;
    });
}

void VentanaPrincipal::centrar() {
    const HMONITOR monitor = MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST);
    MONITORINFO mi{};
    mi.cbSize = sizeof(mi);
    if (!GetMonitorInfoW(monitor, &mi)) return;
    RECT v{};
    GetWindowRect(hwnd_, &v);
    const RECT& p = mi.rcMonitor;
    const int w = v.right - v.left, h = v.bottom - v.top;
    const int x = p.left + (p.right - p.left - w) / 2, y = p.top + (p.bottom - p.top - h) / 2;
    if (x != v.left || y != v.top) SetWindowPos(hwnd_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void VentanaPrincipal::refrescar() {
    if (!conectada()) return;
    copiar(vv::principal(*juego_));
    capa_->posicionCambio();
    accesible_->posicionCambio();
    // Painted now: a window about to open shows over the current position.
    RedrawWindow(tablero_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// ---- painting

void VentanaPrincipal::pintarEn(HDC dc) {
    if (!conectada()) {
        RECT c{};
        GetClientRect(tablero_, &c);
        FillRect(dc, &c, tapete_.get());
        return;
    }
    // The selection's frames only while the board has the focus.
    const std::vector<vista::Marco> marcos =
        GetFocus() == tablero_ ? capa_->seleccion().marcos() : std::vector<vista::Marco>{};
    const vista::Imagen im = vista::componerTablero(juego_->estado(), marcos, dpi_ / 96.0);
    const BITMAPINFO bi = infoDe(im);
    // Opaque, so a plain copy.
    SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(im.ancho), static_cast<DWORD>(im.alto), 0, 0, 0,
                      static_cast<UINT>(im.alto), im.px.data(), &bi, DIB_RGB_COLORS);
}

// ---- pointer play

vista::Punto VentanaPrincipal::logico(LPARAM l) const {
    const int x = static_cast<short>(LOWORD(l)), y = static_cast<short>(HIWORD(l));
    // Floor division: a device pixel belongs to the logical pixel it starts in.
    const auto a = [this](int v) { return static_cast<int>(std::floor(v * 96.0 / dpi_)); };
    return {a(x), a(y)};
}

void VentanaPrincipal::ponerCursor() {
    SetCursor(cursor(vista::cursorDe(icono_, pantalla_ && pantalla_->enEspera())));
}

// ---- vista::Frente

bool VentanaPrincipal::cubierto(vista::Punto p) const {
    // The panels and the shown arrows lie over the board, as the controls on
    // them do.
    if (vista::LugarPozo.contiene(p) || vista::LugarTotales.contiene(p)) return true;
    const POINT d{escalar(p.x, dpi_), escalar(p.y, dpi_)};
    const HWND h = ChildWindowFromPointEx(tablero_, d, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    return h && h != tablero_;
}

void VentanaPrincipal::puntero(const vista::Icono& icono) {
    icono_ = icono;
    ponerCursor();
}

void VentanaPrincipal::repintar() { InvalidateRect(tablero_, nullptr, FALSE); }

void VentanaPrincipal::seleccionCambio() {
    if (accesible_) accesible_->posicionCambio();
}

void VentanaPrincipal::pitido() { MessageBeep(MB_OK); }

bool VentanaPrincipal::pulsarFlecha(int flecha) {
    // Arrow 0 moves the line right, arrow 1 left (Command3(0), Command3(1)).
    const int i = indiceDe(flecha == 0 ? vv::Accion::FlechaDerecha : vv::Accion::FlechaIzquierda);
    const HWND f = i >= 0 ? hija(i) : nullptr;
    if (!f || !IsWindowVisible(f)) return false;
    SendMessageW(f, BM_CLICK, 0, 0);
    return true;
}

// ---- pointer play

namespace {
constexpr WPARAM Botones = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;

// The board layer's key for a virtual key; nothing for a key the board
// leaves alone.
std::optional<vista::Tecla> teclaDe(WPARAM vk) {
    switch (vk) {
    case VK_LEFT: return vista::Tecla::Izquierda;
    case VK_RIGHT: return vista::Tecla::Derecha;
    case VK_HOME: return vista::Tecla::Inicio;
    case VK_END: return vista::Tecla::Fin;
    case VK_RETURN: return vista::Tecla::Intro;
    case VK_SPACE: return vista::Tecla::Espacio;
    case VK_PRIOR: return vista::Tecla::RePag;
    case VK_NEXT: return vista::Tecla::AvPag;
    case VK_ESCAPE: return vista::Tecla::Escape;
    default: return std::nullopt;
    }
}
}  // namespace

void VentanaPrincipal::presionar(LPARAM l, WPARAM botones, UINT boton) {
    if (!conectada()) return;
    capa_->presionar(logico(l), (botones & Botones & ~boton) != 0);
    if (capa_->arrastrando() && GetCapture() != tablero_) SetCapture(tablero_);
}

void VentanaPrincipal::moverRaton(LPARAM l, WPARAM botones) {
    if (!conectada() || !capa_->arrastrando()) return;
    capa_->mover(logico(l), (botones & Botones) != 0);
    if (!capa_->arrastrando() && GetCapture() == tablero_) ReleaseCapture();
}

void VentanaPrincipal::levantar(LPARAM l, WPARAM botones, UINT boton) {
    if (!conectada() || !capa_->arrastrando()) return;
    const bool otros = (botones & Botones & ~boton) != 0;
    // The mouse is let go before the drop, which may open windows that need
    // it; the drag is not cancelled by that.
    if (!otros && GetCapture() == tablero_) {
        soltando_ = true;
        ReleaseCapture();
        soltando_ = false;
    }
    capa_->soltar(logico(l), otros);
}

// ---- keyboard play

bool VentanaPrincipal::tecla(WPARAM vk) {
    if (!conectada()) return false;
    if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0 || GetKeyState(VK_SHIFT) < 0) return false;
    const auto t = teclaDe(vk);
    return t && capa_->tecla(*t);
}

void VentanaPrincipal::ciclarFoco(bool atras) {
    // The board, then the shown buttons in the description's order.
    std::vector<HWND> cadena{tablero_};
    for (std::size_t i = 0; i < descripcion_.controles.size(); ++i)
        if (descripcion_.controles[i].clase == vv::Clase::Boton && descripcion_.controles[i].visible)
            cadena.push_back(hija(static_cast<int>(i)));
    const std::size_t n = cadena.size();
    const HWND foco = GetFocus();
    std::size_t actual = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (cadena[i] == foco) actual = i;
    const std::size_t siguiente = (actual + (atras ? n - 1 : 1)) % n;
    // The keyboard is in use: focus frames show from now on.
    SendMessageW(hwnd_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    porTabulador_ = true;
    SetFocus(cadena[siguiente]);
    porTabulador_ = false;
}

bool VentanaPrincipal::traducir(MSG& msg) {
    if (!hwnd_ || (msg.hwnd != hwnd_ && !IsChild(hwnd_, msg.hwnd))) return false;
    if (aceleradores_ && TranslateAcceleratorW(hwnd_, aceleradores_.get(), &msg)) return true;
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0 &&
        GetKeyState(VK_MENU) >= 0) {
        ciclarFoco(GetKeyState(VK_SHIFT) < 0);
        return true;
    }
    return false;
}

// ---- commands

void VentanaPrincipal::ordenar(vv::Orden orden) {
    if (!conectada()) return;
    switch (orden) {
    case vv::Orden::Nuevo: mando_->nuevoJuego(); break;
    case vv::Orden::Centrar: centrar(); break;
    case vv::Orden::Salir: cerrar(); break;
    case vv::Orden::Opciones:
        vista::ordenOpciones(*mando_, *almacen_, *pantalla_,
                             [this](vista::Opciones& flujo) { mostrarOpciones(hwnd_, flujo); });
        break;
    case vv::Orden::Espanol:
    case vv::Orden::Ingles: cambiarIdioma(orden == vv::Orden::Ingles); break;
    case vv::Orden::Acerca:
        mando_->abrirDelJugador([this](Juego& juego) {
            mostrarAcerca(hwnd_, juego.ingles(), pantalla_->dibujos());
            return true;
        });
        break;
    case vv::Orden::Ninguna: break;
    }
}

void VentanaPrincipal::pulsado(int indice) {
    if (!conectada() || indice < 0 || indice >= static_cast<int>(descripcion_.controles.size())) return;
    switch (descripcion_.controles[static_cast<std::size_t>(indice)].accion) {
    case vv::Accion::Pedir: mando_->pulsarBoton(); break;
    case vv::Accion::FlechaDerecha: mando_->desplazar(0); break;
    case vv::Accion::FlechaIzquierda: mando_->desplazar(1); break;
    default: break;
    }
}

void VentanaPrincipal::cerrar() {
    if (!conectada()) {
        DestroyWindow(hwnd_);
        return;
    }
    const bool ingles = juego_->ingles();
    const bool salir = mando_->salir([&] {
        std::wstring titulo(static_cast<std::size_t>(GetWindowTextLengthW(hwnd_)) + 1, L'\0');
        titulo.resize(static_cast<std::size_t>(GetWindowTextW(hwnd_, titulo.data(), static_cast<int>(titulo.size()))));
        return mostrarCaja(hwnd_, titulo, vv::preguntaSalir(ingles), Caja::SiNoPregunta, ingles) ==
               Respuesta::Si;
    });
    if (salir) DestroyWindow(hwnd_);
}

// ---- window procedures

LRESULT CALLBACK VentanaPrincipal::procPrincipal(HWND h, UINT m, WPARAM w, LPARAM l) {
    auto* v = reinterpret_cast<VentanaPrincipal*>(GetWindowLongPtrW(h, GWLP_USERDATA));
    return v ? v->principal(m, w, l) : DefWindowProcW(h, m, w, l);
}

LRESULT CALLBACK VentanaPrincipal::procTablero(HWND h, UINT m, WPARAM w, LPARAM l) {
    auto* v = reinterpret_cast<VentanaPrincipal*>(GetWindowLongPtrW(h, GWLP_USERDATA));
    return v ? v->enTablero(m, w, l) : DefWindowProcW(h, m, w, l);
}

LRESULT CALLBACK VentanaPrincipal::procBoton(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR dato) {
    auto* v = reinterpret_cast<VentanaPrincipal*>(dato);
    switch (m) {
    case WM_LBUTTONDOWN:
        v->ultimoClicRaton_ = true;
        if (v->capa_) v->capa_->presionEnBoton();
        break;
    case WM_KEYDOWN:
        v->ultimoClicRaton_ = false;
        if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0 || !v->capa_) break;
        if (const auto t = teclaDe(w)) {
            switch (v->capa_->teclaEnBoton(*t)) {
            case vista::Tablero::TeclaBoton::Pulsar: SendMessageW(h, BM_CLICK, 0, 0); return 0;
            case vista::Tablero::TeclaBoton::DelTablero: v->capa_->tecla(*t); return 0;
            case vista::Tablero::TeclaBoton::Propia: break;
            }
        }
        break;
    case WM_NCDESTROY: RemoveWindowSubclass(h, procBoton, 0); break;
    default: break;
    }
    return DefSubclassProc(h, m, w, l);
}

LRESULT VentanaPrincipal::principal(UINT m, WPARAM w, LPARAM l) {
    switch (m) {
    case WM_COMMAND:
        // Menus and accelerators.
        if (l == 0)
            for (const vv::Menu& menu : vv::barraMenus(false))
                for (const vv::ItemMenu& item : menu.items)
                    if (!item.separador && idOrden(item.orden) == LOWORD(w)) ordenar(item.orden);
        return 0;
    case WM_CLOSE: cerrar(); return 0;
    case WM_DESTROY:
        desconectar();
        if (terminaPrograma_) PostQuitMessage(0);
        return 0;
    case WM_TIMER:
        if (PantallaWin::atenderTimer1(hwnd_, w) && conectada()) mando_->relevo();
        return 0;
    case WM_DPICHANGED: disponer(HIWORD(w), reinterpret_cast<const RECT*>(l)); return 0;
    case WM_SHOWWINDOW:
        // Posted, so that the icons are set once the window is on screen.
        if (w && !iconoGrande_) PostMessageW(hwnd_, MensajeIconos, 0, 0);
        return DefWindowProcW(hwnd_, m, w, l);
    case MensajeIconos:
        if (!iconoGrande_) ponerIconos();
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(w) == WA_INACTIVE) {
            const HWND f = GetFocus();
            if (f && IsChild(hwnd_, f)) focoGuardado_ = f;
        } else {
            SetFocus(focoGuardado_ && IsWindowVisible(focoGuardado_) ? focoGuardado_ : tablero_);
        }
        return 0;
    case WM_SETFOCUS: SetFocus(tablero_); return 0;
    default: return DefWindowProcW(hwnd_, m, w, l);
    }
}

LRESULT VentanaPrincipal::enTablero(UINT m, WPARAM w, LPARAM l) {
    switch (m) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(tablero_, &ps);
        pintarEn(dc);
        EndPaint(tablero_, &ps);
        return 0;
    }
    case WM_LBUTTONDOWN: presionar(l, w, MK_LBUTTON); return 0;
    case WM_RBUTTONDOWN: presionar(l, w, MK_RBUTTON); return 0;
    case WM_MBUTTONDOWN: presionar(l, w, MK_MBUTTON); return 0;
    case WM_MOUSEMOVE: moverRaton(l, w); return 0;
    case WM_LBUTTONUP: levantar(l, w, MK_LBUTTON); return 0;
    case WM_RBUTTONUP: levantar(l, w, MK_RBUTTON); return 0;
    case WM_MBUTTONUP: levantar(l, w, MK_MBUTTON); return 0;
    case WM_GETOBJECT:
        if (accesible_)
            if (const LRESULT r = accesible_->responder(w, l)) return r;
        break;
    case WM_CAPTURECHANGED:
        // A window opening over the board took the mouse: the drag ends.
        if (!soltando_ && capa_ && capa_->arrastrando() && reinterpret_cast<HWND>(l) != tablero_)
            capa_->cancelarArrastre();
        return 0;
    case WM_SETCURSOR:
        if (LOWORD(l) == HTCLIENT) {
            ponerCursor();
            return TRUE;
        }
        break;
    case WM_KEYDOWN:
        if (tecla(w)) return 0;
        break;
    case WM_SETFOCUS:
        // The screen reader first, so the selection the board layer then
        // shows is not told twice.
        if (accesible_) accesible_->focoEntra();
        if (capa_) capa_->focoEntra(porTabulador_);
        InvalidateRect(tablero_, nullptr, FALSE);
        return 0;
    case WM_KILLFOCUS:
        if (capa_) capa_->focoSale();  // a lifted tile goes back
        InvalidateRect(tablero_, nullptr, FALSE);
        return 0;
    case WM_COMMAND:
        if (HIWORD(w) == BN_CLICKED) {
            const int id = LOWORD(w);
            // A click leaves the focus where it was: only the keyboard gives
            // the button and the arrows a focus frame.
            if (ultimoClicRaton_ && GetFocus() == reinterpret_cast<HWND>(l)) SetFocus(tablero_);
            ultimoClicRaton_ = false;
            pulsado(id - IdControl);
        }
        return 0;
    case WM_CTLCOLORSTATIC: {
        const HDC dc = reinterpret_cast<HDC>(w);
        const int i = GetDlgCtrlID(reinterpret_cast<HWND>(l)) - IdControl;
        SetBkMode(dc, TRANSPARENT);
        if (i >= 0 && i < static_cast<int>(descripcion_.controles.size()))
            if (const auto& color = descripcion_.controles[static_cast<std::size_t>(i)].color) SetTextColor(dc, ref(*color));
        return reinterpret_cast<LRESULT>(tapete_.get());
    }
    case WM_CTLCOLORBTN: return reinterpret_cast<LRESULT>(tapete_.get());
    default: break;
    }
    return DefWindowProcW(tablero_, m, w, l);
}

}  // namespace quindor::win
