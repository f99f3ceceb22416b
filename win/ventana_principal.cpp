// The main window's life (made hidden, connected to a game, disconnected),
// its panel's controls made from the description and refreshed from it, and
// the commands of its menus and buttons. The rest of the window is in
// win/principal/: its menus, its measures at a scale, its input, its
// painting and its window procedures.
#include "win/ventana_principal.h"

#include <commctrl.h>

#include <string>
#include <utility>

#include "engine/juego.h"
#include "vista/arte/colores.h"
#include "vista/disposicion.h"
#include "vista/mando.h"
#include "vista/opciones.h"
#include "vista/ventanas/principal.h"
#include "win/cajas.h"
#include "win/controles.h"
#include "win/escala.h"
#include "win/pantalla_win.h"
#include "win/ventanas/opciones.h"
#include "win/ventanas/ventanas.h"

namespace quindor::win {

namespace vv = vista::ventanas;

namespace {

constexpr wchar_t ClasePrincipal[] = L"QuindorPrincipal";
constexpr wchar_t ClaseTablero[] = L"QuindorTablero";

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

// ---- the panel's controls

void VentanaPrincipal::crearControles(const vv::Ventana& d) {
    // Made in the description's order, each below those before it: the
    // names of the totals lie over the figures, whose boxes they reach
    // into ("Com:" by 9 pixels), and the figures keep off them. Tab reaches
    // the buttons through ciclarFoco, not WS_TABSTOP: the board is no dialog.
    // Each is made at its place and given its font at once: the window is
    // not on screen yet, so nothing is drawn twice (colocarControles is for
    // a change of scale). The panels are no windows: what is on them is a
    // child of the board.
    descripcion_ = d;
    for (std::size_t i = 0; i < d.controles.size(); ++i) {
        const vv::Control& c = d.controles[i];
        const RECT r = lugar(c);
        const HWND h = crearControl(tablero_, c, IdControl + static_cast<int>(i), 0, &r);
        if (!h) continue;
        SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(fuente(c.letra)), FALSE);
        if (c.clase == vv::Clase::Boton) SetWindowSubclass(h, procBoton, 0, reinterpret_cast<DWORD_PTR>(this));
    }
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

// ---- language, start-up, refresh

void VentanaPrincipal::cambiarIdioma(bool aIngles) {
    if (!conectada()) return;
    // The menu's checks move only with the language.
    vista::elegirIdioma(*mando_, *almacen_, aIngles, [this](bool ingles) { aplicarIdioma(ingles); });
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

void VentanaPrincipal::retenerAnuncios() {
    if (accesible_) accesible_->retener();
}

void VentanaPrincipal::soltarAnuncios() {
    if (accesible_) accesible_->soltar();
}

void VentanaPrincipal::refrescar() {
    if (!conectada()) return;
    copiar(vv::principal(*juego_));
    capa_->posicionCambio();
    accesible_->posicionCambio();
    // Painted now: a window about to open shows over the current position.
    RedrawWindow(tablero_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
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

}  // namespace quindor::win
