#include "win/ventana_principal.h"

#include <commctrl.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/juego.h"
#include "engine/textos.h"
#include "vista/arte/colores.h"
#include "vista/arte/pinturas.h"
#include "vista/disposicion.h"
#include "vista/mando.h"
#include "vista/opciones.h"
#include "vista/trazo/iconos.h"
#include "win/cajas.h"
#include "win/escala.h"
#include "win/pantalla_win.h"
#include "win/punteros.h"
#include "win/utf.h"
#include "win/ventanas/acerca.h"
#include "win/ventanas/opciones.h"

namespace quindor::win {

namespace {

constexpr wchar_t ClasePrincipal[] = L"QuindorPrincipal";
constexpr wchar_t ClaseTablero[] = L"QuindorTablero";
// A fixed frame with a minimise box and a close box, no maximise box.
constexpr DWORD Estilo = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD EstiloExt = 0;
// Posted when the window is first shown: its icons are set then.
constexpr UINT MensajeIconos = WM_APP + 1;

COLORREF ref(vista::colores::Color c) { return RGB(c.r, c.g, c.b); }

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

Fuente fuente(std::initializer_list<const wchar_t*> caras, double puntos, bool negrita, UINT dpi) {
    LOGFONTW lf{};
    lf.lfHeight = -static_cast<LONG>(std::lround(puntos * dpi / 72.0));
    lf.lfWeight = negrita ? FW_BOLD : FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfQuality = CLEARTYPE_QUALITY;
    lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    wcsncpy(lf.lfFaceName, caraInstalada(caras, dpi).c_str(), LF_FACESIZE - 1);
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
    // Painted whole from a back buffer: no background erase, no class brush.
    RegisterClassExW(&c);
}

std::wstring conAtajo(textos::Par par, bool ingles, const wchar_t* atajo) {
    return ancho(par.en_idioma(ingles)) + L"\t" + atajo;
}

}  // namespace

VentanaPrincipal::VentanaPrincipal() {
    registrarClases();
    const HINSTANCE inst = GetModuleHandleW(nullptr);
    hwnd_ = CreateWindowExW(EstiloExt, ClasePrincipal, L"", Estilo, CW_USEDEFAULT, CW_USEDEFAULT, 640, 400, nullptr,
                            nullptr, inst, nullptr);
    if (!hwnd_) return;
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procPrincipal));
    tablero_ = CreateWindowExW(0, ClaseTablero, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_TABSTOP, 0, 0,
                               vista::AnchoTablero, vista::AltoTablero, hwnd_, nullptr, inst, nullptr);
    SetWindowLongPtrW(tablero_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(tablero_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procTablero));
    tapete_ = Pincel(CreateSolidBrush(ref(vista::colores::Tapete)));
    crearMenus();
    crearControles();
    disponer(dpiDe(hwnd_), nullptr);
    aplicarIdioma(false);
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
    MenuPropio barra(CreateMenu());
    menuJuego_ = CreatePopupMenu();
    AppendMenuW(menuJuego_, MF_STRING, IdNuevo, L"");
    AppendMenuW(menuJuego_, MF_STRING, IdCentrar, L"");
    AppendMenuW(menuJuego_, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menuJuego_, MF_STRING, IdSalir, L"");
    menuConfig_ = CreatePopupMenu();
    AppendMenuW(menuConfig_, MF_STRING, IdOpciones, L"");
    menuIdioma_ = CreatePopupMenu();
    AppendMenuW(menuIdioma_, MF_STRING, IdEspanol, ancho(textos::IdiomaEs).c_str());
    AppendMenuW(menuIdioma_, MF_STRING, IdIngles, ancho(textos::IdiomaEn).c_str());
    menuAyuda_ = CreatePopupMenu();
    AppendMenuW(menuAyuda_, MF_STRING, IdAcerca, L"");
    // A popup appended to the bar belongs to it from then on.
    AppendMenuW(barra.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(menuJuego_), L"");
    AppendMenuW(barra.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(menuConfig_), L"");
    AppendMenuW(barra.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(menuIdioma_), ancho(textos::MenuIdioma).c_str());
    AppendMenuW(barra.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(menuAyuda_), ancho(textos::MenuAyuda).c_str());
    if (SetMenu(hwnd_, barra.get())) menu_ = barra.release();

    ACCEL teclas[] = {
        {FVIRTKEY, VK_F2, IdNuevo},
        {FVIRTKEY | FCONTROL, 'C', IdCentrar},
        {FVIRTKEY | FCONTROL, 'S', IdSalir},
    };
    aceleradores_ = Aceleradores(CreateAcceleratorTableW(teclas, 3));
}

void VentanaPrincipal::crearControles() {
    const HINSTANCE inst = GetModuleHandleW(nullptr);
    auto hijo = [&](const wchar_t* clase, std::wstring_view texto, DWORD estilo, int id) {
        return CreateWindowExW(0, clase, std::wstring(texto).c_str(), WS_CHILD | estilo, 0, 0, 10, 10, tablero_,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), inst, nullptr);
    };
    // Tab reaches the button and the arrows (ciclarFoco), not WS_TABSTOP: the
    // board is no dialog.
    const HWND boton = hijo(L"BUTTON", L"", WS_VISIBLE | BS_PUSHBUTTON, IdBoton);
    SetWindowSubclass(boton, procBoton, 0, reinterpret_cast<DWORD_PTR>(this));
    const std::wstring flechas[2] = {ancho(textos::FlechaDerecha), ancho(textos::FlechaIzquierda)};
    for (int i = 0; i < 2; ++i) {
        const HWND f = hijo(L"BUTTON", flechas[i], BS_PUSHBUTTON, IdFlecha + i);
        SetWindowSubclass(f, procBoton, 0, reinterpret_cast<DWORD_PTR>(this));
    }
    hijo(L"STATIC", ancho(textos::TotalP1), WS_VISIBLE | SS_LEFT | SS_CENTERIMAGE | SS_NOPREFIX, IdEtiquetaP1);
    hijo(L"STATIC", ancho(textos::TotalCom), WS_VISIBLE | SS_LEFT | SS_CENTERIMAGE | SS_NOPREFIX, IdEtiquetaCom);
    // "Com:" reaches 9 pixels into its total's box: the totals, made after
    // and so below the names, keep off the names' boxes.
    for (int i = 0; i < 2; ++i)
        hijo(L"STATIC", L"0", WS_VISIBLE | WS_CLIPSIBLINGS | SS_RIGHT | SS_CENTERIMAGE | SS_NOPREFIX, IdTotal + i);
}

void VentanaPrincipal::disponer(UINT dpi, const RECT* sugerido) {
    dpi_ = dpi;
    const double escala = dpi / 96.0;
    // The game's faces: Arial for the panels, MS Sans Serif for the arrows.
    fuenteTotales_ = fuente({L"Arial", L"Liberation Sans"}, 9, true, dpi);
    fuenteBoton_ = fuente({L"Arial", L"Liberation Sans"}, 8.25, true, dpi);
    fuenteFlecha_ = fuente({L"Microsoft Sans Serif", L"MS Sans Serif"}, 8.25, false, dpi);
    for (int v = 0; v < 7; ++v) caras_[v] = MapaDib(vista::arte::cara(v, escala));
    dorso_ = MapaDib(vista::arte::dorso(escala));
    for (int i = 0; i < 2; ++i) libres_[i] = MapaDib(vista::arte::libre(i + 1, escala));
    for (auto& f : fichas_) f.reset();
    aceptar_.reset();
    rechazar_.reset();
    if (GetCapture() == tablero_) ponerCursor();

    auto colocar = [&](int id, vista::Rect r, HFONT f) {
        const RECT c = escalar(Area{r.x, r.y, r.ancho, r.alto}, dpi);
        const HWND h = control(id);
        MoveWindow(h, c.left, c.top, c.right - c.left, c.bottom - c.top, TRUE);
        SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(f), TRUE);
    };
    colocar(IdBoton, vista::LugarBoton, fuenteBoton_.get());
    for (int i = 0; i < 2; ++i) colocar(IdFlecha + i, vista::LugarFlecha[i], fuenteFlecha_.get());
    colocar(IdEtiquetaP1, vista::LugarNombreP1, fuenteTotales_.get());
    colocar(IdEtiquetaCom, vista::LugarNombreCom, fuenteTotales_.get());
    for (int i = 0; i < 2; ++i) colocar(IdTotal + i, vista::LugarTotal[i], fuenteTotales_.get());

    const int w = escalar(vista::AnchoTablero, dpi), h = escalar(vista::AltoTablero, dpi);
    MoveWindow(tablero_, 0, 0, w, h, TRUE);
    RECT r{0, 0, w, h};
    AdjustWindowRectExForDpi(&r, Estilo, TRUE, EstiloExt, dpi);
    const int x0 = sugerido ? sugerido->left : 0, y0 = sugerido ? sugerido->top : 0;
    const UINT sinMover = sugerido ? 0 : SWP_NOMOVE;
    SetWindowPos(hwnd_, nullptr, x0, y0, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE | sinMover);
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
    Icono grande = crearIcono(vista::trazo::icono(GetSystemMetricsForDpi(SM_CXICON, dpi_) / 32.0));
    Icono chico = crearIcono(vista::trazo::icono(GetSystemMetricsForDpi(SM_CXSMICON, dpi_) / 32.0));
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(grande.get()));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(chico.get()));
    // The earlier ones are destroyed only now that the window has let go.
    iconoGrande_ = std::move(grande);
    iconoChico_ = std::move(chico);
}

HCURSOR VentanaPrincipal::cursor(const vista::Icono& icono) {
    const double escala = dpi_ / 96.0;
    const vista::Punto c = vista::puntoCaliente(icono.puntero);
    const auto punta = [&] { return vista::trazo::enPixeles(vista::trazo::Punta{c.x, c.y}, escala); };
    switch (icono.puntero) {
    case vista::Puntero::Ficha:
        if (icono.ficha < 1 || icono.ficha > 28) break;
        if (!fichas_[icono.ficha]) fichas_[icono.ficha] = crearPuntero(vista::trazo::ficPicIndice(icono.ficha, escala), punta());
        return fichas_[icono.ficha].get();
    case vista::Puntero::Aceptar:
        if (!aceptar_) aceptar_ = crearPuntero(vista::trazo::aceptar(escala), punta());
        return aceptar_.get();
    case vista::Puntero::Rechazar:
        if (!rechazar_) rechazar_ = crearPuntero(vista::trazo::rechazar(escala), punta());
        return rechazar_.get();
    case vista::Puntero::Normal: break;
    }
    return LoadCursorW(nullptr, IDC_ARROW);
}

// ---- language, start-up, refresh

void VentanaPrincipal::aplicarIdioma(bool ingles) {
    SetWindowTextW(hwnd_, ancho(textos::Titulo.en_idioma(ingles)).c_str());
    auto titulo = [&](int pos, HMENU sub, std::wstring_view texto) {
        ModifyMenuW(menu_, static_cast<UINT>(pos), MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(sub),
                    std::wstring(texto).c_str());
    };
    titulo(0, menuJuego_, ancho(textos::MenuJuego.en_idioma(ingles)));
    titulo(1, menuConfig_, ancho(textos::MenuConfig.en_idioma(ingles)));
    auto item = [&](HMENU m, int id, const std::wstring& texto) {
        ModifyMenuW(m, static_cast<UINT>(id), MF_BYCOMMAND | MF_STRING, static_cast<UINT_PTR>(id), texto.c_str());
    };
    item(menuJuego_, IdNuevo, conAtajo(textos::Nuevo, ingles, L"F2"));
    item(menuJuego_, IdCentrar, conAtajo(textos::Centrar, ingles, L"Ctrl+C"));
    item(menuJuego_, IdSalir, conAtajo(textos::Salir, ingles, L"Ctrl+S"));
    item(menuConfig_, IdOpciones, ancho(textos::Opciones.en_idioma(ingles)));
    item(menuAyuda_, IdAcerca, ancho(textos::Acerca.en_idioma(ingles)));
    CheckMenuItem(menuIdioma_, IdEspanol, MF_BYCOMMAND | (ingles ? MF_UNCHECKED : MF_CHECKED));
    CheckMenuItem(menuIdioma_, IdIngles, MF_BYCOMMAND | (ingles ? MF_CHECKED : MF_UNCHECKED));
    DrawMenuBar(hwnd_);
}

void VentanaPrincipal::cambiarIdioma(int indice) {
    if (!conectada()) return;
    const bool aIngles = indice == 1;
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
    SetWindowPos(hwnd_, nullptr, p.left + (p.right - p.left - w) / 2, p.top + (p.bottom - p.top - h) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void VentanaPrincipal::refrescar() {
    if (!conectada()) return;
    const Estado& e = juego_->estado();
    for (int i = 0; i < 2; ++i) {
        const HWND f = control(IdFlecha + i);
        if (!e.linea.Command3[i] && GetFocus() == f) SetFocus(tablero_);
        ShowWindow(f, e.linea.Command3[i] ? SW_SHOWNA : SW_HIDE);
    }
    const auto poner = [this](int id, std::string_view texto) {
        const std::wstring nuevo = ancho(texto);
        wchar_t actual[64]{};
        GetWindowTextW(control(id), actual, 64);
        if (nuevo != actual) SetWindowTextW(control(id), nuevo.c_str());
    };
    poner(IdBoton, e.Boton);
    poner(IdTotal, e.hoja.Label4[0]);
    poner(IdTotal + 1, e.hoja.Label4[1]);
    capa_->posicionCambio();
    accesible_->posicionCambio();
    // Painted now: a window about to open shows over the current position.
    RedrawWindow(tablero_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// ---- painting

void VentanaPrincipal::pintar(HDC dc) {
    RECT c{};
    GetClientRect(tablero_, &c);
    const DcMemoria memoria(CreateCompatibleDC(dc));
    const Mapa fondo(CreateCompatibleBitmap(dc, c.right, c.bottom));
    if (!memoria || !fondo) return;
    {
        const Seleccion sel(memoria.get(), fondo.get());
        pintarEn(memoria.get());
        BitBlt(dc, 0, 0, c.right, c.bottom, memoria.get(), 0, 0, SRCCOPY);
    }
}

void VentanaPrincipal::pintarEn(HDC dc) {
    RECT c{};
    GetClientRect(tablero_, &c);
    FillRect(dc, &c, tapete_.get());
    if (!conectada()) return;
    const Estado& e = juego_->estado();
    const auto pinta = [&](int left, int top, Pic p) {
        const bool ancha = p == Pic::Dorso;
        const MapaDib& m = ancha ? dorso_ : esCara(p) ? caras_[valorDe(p)] : libres_[p == Pic::Libre1 ? 0 : 1];
        m.pintar(dc, escalar(Area{left, top, ancha ? 40 : 20, 20}, dpi_));
    };
    const auto elemento = [&](const std::optional<Elemento>& el) {
        if (el && el->Visible) pinta(el->Left, el->Top, el->Picture);
    };
    for (const Slot& s : e.linea.Jugada)
        if (s.Visible) pinta(s.Left, s.Top, s.Picture);
    for (const auto& el : e.Image2) elemento(el);
    for (const auto& el : e.Com) elemento(el);
    for (const auto& el : e.Image6) elemento(el);

    // The panels: a one-pixel outline on the cloth; the boneyard's tiles.
    const Pincel borde(CreateSolidBrush(ref(vista::colores::TapeteBorde)));
    for (const vista::Rect& r : {vista::LugarPozo, vista::LugarTotales}) {
        const RECT marco = escalar(Area{r.x, r.y, r.ancho, r.alto}, dpi_);
        FrameRect(dc, &marco, borde.get());
    }
    for (int i = 0; i < static_cast<int>(e.Quedan.size()); ++i)
        if (e.Quedan[i]) {
            const vista::Rect r = vista::lugarQuedan(i);
            dorso_.pintar(dc, escalar(Area{r.x, r.y, r.ancho, r.alto}, dpi_));
        }

    // The selection's frames, while the board has the focus: whole device
    // pixels, filled as they come.
    if (GetFocus() == tablero_) {
        for (const vista::Marco& m : capa_->seleccion().marcos()) {
            const vista::arte::Caja caja{m.caja.x, m.caja.y, m.caja.ancho, m.caja.alto};
            for (const vista::arte::Relleno& r : vista::arte::anillo(caja, dpi_ / 96.0, m.grosor, m.fuera)) {
                const Pincel p(CreateSolidBrush(ref(r.color)));
                const RECT rc{r.caja.x, r.caja.y, r.caja.x + r.caja.ancho, r.caja.y + r.caja.alto};
                FillRect(dc, &rc, p.get());
            }
        }
    }
}

// ---- pointer play

vista::Punto VentanaPrincipal::logico(LPARAM l) const {
    const int x = static_cast<short>(LOWORD(l)), y = static_cast<short>(HIWORD(l));
    // Floor division: a device pixel belongs to the logical pixel it starts in.
    const auto a = [this](int v) { return static_cast<int>(std::floor(v * 96.0 / dpi_)); };
    return {a(x), a(y)};
}

void VentanaPrincipal::ponerCursor() {
    if (pantalla_ && pantalla_->enEspera() && icono_.puntero == vista::Puntero::Normal)
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    else
        SetCursor(cursor(icono_));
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
    const HWND f = control(IdFlecha + flecha);
    if (!IsWindowVisible(f)) return false;
    SendMessageW(f, BM_CLICK, 0, 0);
    return true;
}

// ---- pointer play

namespace {
constexpr WPARAM Botones = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;
}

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
    vista::Tecla t{};
    switch (vk) {
    case VK_LEFT: t = vista::Tecla::Izquierda; break;
    case VK_RIGHT: t = vista::Tecla::Derecha; break;
    case VK_HOME: t = vista::Tecla::Inicio; break;
    case VK_END: t = vista::Tecla::Fin; break;
    case VK_RETURN: t = vista::Tecla::Intro; break;
    case VK_SPACE: t = vista::Tecla::Espacio; break;
    case VK_PRIOR: t = vista::Tecla::RePag; break;
    case VK_NEXT: t = vista::Tecla::AvPag; break;
    case VK_ESCAPE: t = vista::Tecla::Escape; break;
    default: return false;
    }
    return capa_->tecla(t);
}

void VentanaPrincipal::ciclarFoco(bool atras) {
    std::array<HWND, 4> cadena{tablero_, control(IdBoton), nullptr, nullptr};
    int n = 2;
    for (int i = 0; i < 2; ++i)
        if (IsWindowVisible(control(IdFlecha + i))) cadena[n++] = control(IdFlecha + i);
    const HWND foco = GetFocus();
    int actual = 0;
    for (int i = 0; i < n; ++i)
        if (cadena[i] == foco) actual = i;
    const int siguiente = (actual + (atras ? n - 1 : 1)) % n;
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

void VentanaPrincipal::comando(int id) {
    if (!conectada()) return;
    switch (id) {
    case IdNuevo: mando_->nuevoJuego(); break;
    case IdCentrar: centrar(); break;
    case IdSalir: cerrar(); break;
    case IdOpciones:
        vista::ordenOpciones(*mando_, *almacen_, *pantalla_,
                             [this](vista::Opciones& flujo) { mostrarOpciones(hwnd_, flujo); });
        break;
    case IdEspanol:
    case IdIngles: cambiarIdioma(id - IdEspanol); break;
    case IdAcerca:
        mando_->abrirDelJugador([this](Juego& juego) {
            mostrarAcerca(hwnd_, juego.ingles(), pantalla_->dibujos());
            return true;
        });
        break;
    case IdBoton: mando_->pulsarBoton(); break;
    case IdFlecha:
    case IdFlecha + 1: mando_->desplazar(id - IdFlecha); break;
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
        return mostrarCaja(hwnd_, titulo, textos::SalirPregunta.en_idioma(ingles), Caja::SiNoPregunta, ingles) ==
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
        if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) break;
        if (w == VK_RETURN) {
            SendMessageW(h, BM_CLICK, 0, 0);
            return 0;
        }
        if ((w == VK_PRIOR || w == VK_NEXT) && v->capa_) {
            v->capa_->seleccion().pulsarFlecha(w == VK_PRIOR ? 0 : 1);
            return 0;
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
        if (l == 0) comando(LOWORD(w));  // menus and accelerators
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
        pintar(dc);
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
            comando(id);
        }
        return 0;
    case WM_CTLCOLORSTATIC: {
        const HDC dc = reinterpret_cast<HDC>(w);
        const int id = GetDlgCtrlID(reinterpret_cast<HWND>(l));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, ref(id == IdTotal || id == IdTotal + 1 ? vista::colores::RojoOscuro : vista::colores::Azul));
        return reinterpret_cast<LRESULT>(tapete_.get());
    }
    case WM_CTLCOLORBTN: return reinterpret_cast<LRESULT>(tapete_.get());
    default: break;
    }
    return DefWindowProcW(tablero_, m, w, l);
}

}  // namespace quindor::win
