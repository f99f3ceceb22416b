#include "win/pantalla_win.h"

#include <utility>

#include "vista/mando.h"
#include "win/cajas.h"
#include "win/ventanas/ventanas.h"

namespace quindor::win {

PantallaWin::PantallaWin(Conexion conexion, const ajustes::Almacen& almacen, Dibujos dibujos)
    : conexion_(std::move(conexion)), almacen_(almacen), dibujos_(std::move(dibujos)) {}

std::wstring PantallaWin::tituloPrincipal() const {
    const int n = GetWindowTextLengthW(conexion_.principal);
    if (n <= 0) return {};
    std::wstring t(static_cast<std::size_t>(n) + 1, L'\0');
    const int leidos = GetWindowTextW(conexion_.principal, t.data(), n + 1);
    t.resize(static_cast<std::size_t>(leidos > 0 ? leidos : 0));
    return t;
}

HWND PantallaWin::dueno() const {
    HWND ultima = GetLastActivePopup(conexion_.principal);
    return ultima && IsWindowVisible(ultima) ? ultima : conexion_.principal;
}

// Each window opens over an up-to-date board.

void PantallaWin::Msg(std::string_view que) {
    if (conexion_.refrescar) conexion_.refrescar();
    mostrarAviso(dueno(), que, tituloPrincipal(), ingles(), dibujos_);
}

Respuesta PantallaWin::caja(std::string_view texto, Caja tipo) {
    if (conexion_.refrescar) conexion_.refrescar();
    return mostrarCaja(dueno(), tituloPrincipal(), texto, tipo, ingles());
}

void PantallaWin::mostrarHoja() {
    if (conexion_.refrescar) conexion_.refrescar();
    if (conexion_.hoja) win::mostrarHoja(dueno(), conexion_.hoja(), ingles());
}

void PantallaWin::mostrarResultado(bool gano, std::string_view marcador) {
    if (conexion_.refrescar) conexion_.refrescar();
    win::mostrarResultado(dueno(), gano, marcador, tituloPrincipal(), ingles(), dibujos_);
}

void PantallaWin::cursorEspera(bool espera) {
    espera_ = espera;
    // Shown at once; the window's WM_SETCURSOR puts its own pointer back when
    // the wait ends, at the next move.
    if (espera) SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    else SetCursor(LoadCursorW(nullptr, IDC_ARROW));
}

void PantallaWin::iniciarTimer1() { SetTimer(conexion_.principal, IdTimer1, vista::MsRelevo, nullptr); }

bool PantallaWin::atenderTimer1(HWND principal, WPARAM idTimer) {
    if (idTimer != IdTimer1) return false;
    // One shot: a tick that arrives inside a modal window's loop must not
    // start a second hand-off while the first one runs.
    KillTimer(principal, IdTimer1);
    return true;
}

}  // namespace quindor::win
