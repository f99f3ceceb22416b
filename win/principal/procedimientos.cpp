// The main window's three window procedures: the frame's (menus, closing,
// the tick, the scale, activation), the board's (painting, the mouse, keys
// and focus, the screen reader, the panel's controls) and the subclass of
// the panel's buttons. Each only hands a message to the member that handles
// it.
#include "win/ventana_principal.h"

#include <commctrl.h>

#include "vista/mando.h"
#include "win/controles.h"
#include "win/pantalla_win.h"

namespace quindor::win {

namespace vv = vista::ventanas;

namespace {
// Posted when the window is first shown: its icons are set then.
constexpr UINT MensajeIconos = WM_APP + 1;
}  // namespace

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
    case WM_LBUTTONDOWN: v->presionEnBoton(); break;
    case WM_KEYDOWN:
        if (v->teclaEnBoton(h, w)) return 0;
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
