// The main window's input: the mouse on the board and the keys on the board
// and on the panel's buttons turned into the board layer's calls, Tab between
// the board and the shown buttons, the accelerators, the pointer the layer
// asks for; and the rest of what the layer asks of its front-end
// (vista::Frente).
#include "win/ventana_principal.h"

#include <commctrl.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "vista/disposicion.h"
#include "win/pantalla_win.h"

namespace quindor::win {

namespace vv = vista::ventanas;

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

namespace {
// Windows marks the mouse messages it makes from a pen or a finger in the
// message's extra information: a signature, and a bit for touch.
vista::Dispositivo dispositivo() {
    const auto extra = static_cast<std::uintptr_t>(GetMessageExtraInfo());
    if ((extra & 0xFFFFFF00u) != 0xFF515700u) return vista::Dispositivo::Raton;
    return (extra & 0x80u) != 0 ? vista::Dispositivo::Dedo : vista::Dispositivo::Lapiz;
}
}  // namespace

void VentanaPrincipal::presionar(LPARAM l, WPARAM botones, UINT boton) {
    if (!conectada()) return;
    capa_->presionar(logico(l), (botones & Botones & ~boton) != 0, dispositivo());
    if (capa_->arrastrando() && GetCapture() != tablero_) SetCapture(tablero_);
}

void VentanaPrincipal::moverRaton(LPARAM l, WPARAM botones) {
    if (!conectada() || !(capa_->arrastrando() || capa_->tocando())) return;
    capa_->mover(logico(l), (botones & Botones) != 0);
    if (!capa_->arrastrando() && GetCapture() == tablero_) ReleaseCapture();
}

void VentanaPrincipal::levantar(LPARAM l, WPARAM botones, UINT boton) {
    if (!conectada() || !(capa_->arrastrando() || capa_->tocando())) return;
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

// ---- vista::Frente

bool VentanaPrincipal::cubierto(vista::Punto p) const {
    // The arrows as their windows show them: as last copied.
    const auto muestra = [this](vv::Accion a) {
        const int i = indiceDe(a);
        return i >= 0 && descripcion_.controles[static_cast<std::size_t>(i)].visible;
    };
    return vista::cubierto(p, {muestra(vv::Accion::FlechaDerecha), muestra(vv::Accion::FlechaIzquierda)});
}

void VentanaPrincipal::puntero(const vista::PunteroArrastre& icono) {
    icono_ = icono;
    ponerCursor();
}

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

void VentanaPrincipal::presionEnBoton() {
    ultimoClicRaton_ = true;
    if (capa_) capa_->presionEnBoton();
}

bool VentanaPrincipal::teclaEnBoton(HWND boton, WPARAM vk) {
    ultimoClicRaton_ = false;
    if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0 || !capa_) return false;
    const auto t = teclaDe(vk);
    if (!t) return false;
    switch (capa_->teclaEnBoton(*t)) {
    case vista::Tablero::TeclaBoton::Pulsar: SendMessageW(boton, BM_CLICK, 0, 0); return true;
    case vista::Tablero::TeclaBoton::DelTablero: capa_->tecla(*t); return true;
    case vista::Tablero::TeclaBoton::Propia: break;
    }
    return false;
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

}  // namespace quindor::win
