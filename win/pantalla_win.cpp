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

namespace {

// For the life of one window the game opens: what the screen reader is told
// of the refresh before it waits until the window has closed. A Windows
// screen reader cuts off speech when the focus moves into a window, so a
// sentence told as it opens would be lost; told as it closes, it comes after
// the window's words and before anything the game does next.
class Retencion {
public:
    explicit Retencion(const PantallaWin::Conexion& c) : c_(c) {
        if (c_.retener) c_.retener();
    }
    ~Retencion() {
        if (c_.soltar) c_.soltar();
    }
    Retencion(const Retencion&) = delete;
    Retencion& operator=(const Retencion&) = delete;

private:
    const PantallaWin::Conexion& c_;
};

}  // namespace

// Each window opens over an up-to-date board.

void PantallaWin::Msg(std::string_view que) {
    const Retencion r(conexion_);
    if (conexion_.refrescar) conexion_.refrescar();
    mostrarAviso(dueno(), que, tituloPrincipal(), ingles(), dibujos_);
}

Respuesta PantallaWin::caja(std::string_view texto, Caja tipo) {
    const Retencion r(conexion_);
    if (conexion_.refrescar) conexion_.refrescar();
    return mostrarCaja(dueno(), tituloPrincipal(), texto, tipo, ingles());
}

void PantallaWin::mostrarHoja() {
    const Retencion r(conexion_);
    if (conexion_.refrescar) conexion_.refrescar();
    if (conexion_.hoja) win::mostrarHoja(dueno(), conexion_.hoja(), ingles());
}

void PantallaWin::mostrarResultado(bool gano, std::string_view marcador) {
    const Retencion r(conexion_);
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
