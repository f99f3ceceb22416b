/*
 * Drives dialogs and message boxes from inside their own modal loops. The constructor makes itself
 * the thread's active Contestador and starts a 10 ms thread timer. Any message loop on the thread
 * dispatches that timer, and each tick hands the first visible, enabled dialog not yet handed out
 * to the next step. Past the tick guard, each tick ends every dialog of the thread with IDCANCEL.
 * The free helpers read a dialog's texts, places and visibility, and press its buttons with
 * BM_CLICK.
 */
#include "modal.h"

#include <algorithm>
#include <array>

#include "win/utf.h"

namespace quindor::win::prueba {

namespace {
// The timer callback gets no object pointer, so it reaches the instance through this per-thread
// slot. The constructor sets it and the destructor clears it, so only the last Contestador built
// on a thread is driven.
thread_local Contestador* activo = nullptr;
// A guard against a hang, not a measurement: a step that never finds its
// window gives up after this many ticks and the test fails on completo().
constexpr int TicksMaximos = 3000;

BOOL CALLBACK juntar(HWND h, LPARAM l) {
    reinterpret_cast<std::vector<HWND>*>(l)->push_back(h);
    return TRUE;
}

// Keeps the thread's top-level windows whose class is the standard dialog class "#32770", which
// DialogBox and MessageBox both use, and which are visible. The 16-character buffer holds that
// name and its terminator.
std::vector<HWND> dialogosDelHilo() {
    std::vector<HWND> todos;
    EnumThreadWindows(GetCurrentThreadId(), juntar, reinterpret_cast<LPARAM>(&todos));
    std::vector<HWND> dialogos;
    for (HWND h : todos) {
        std::array<wchar_t, 16> clase{};
        GetClassNameW(h, clase.data(), static_cast<int>(clase.size()));
        if (std::wstring_view(clase.data()) == L"#32770" && IsWindowVisible(h)) dialogos.push_back(h);
    }
    return dialogos;
}
}  // namespace

// A modal dialog disables its owner, so the enabled one in the list is the innermost window still
// open.
HWND dialogoArriba() {
    for (HWND h : dialogosDelHilo())
        if (IsWindowEnabled(h)) return h;
    return nullptr;
}

Contestador::Contestador(std::vector<Paso> pasos) : pasos_(std::move(pasos)) {
    activo = this;
    // With a null window and id 0, SetTimer returns a new id, which is kept for KillTimer. Each
    // WM_TIMER then goes to alTick.
    timer_ = SetTimer(nullptr, 0, 10, alTick);
}

Contestador::~Contestador() {
    KillTimer(nullptr, timer_);
    activo = nullptr;
}

void CALLBACK Contestador::alTick(HWND, UINT, UINT_PTR, DWORD) {
    // Does nothing when no Contestador is active, for example for a WM_TIMER still queued after
    // destruction.
    if (activo) activo->tick();
}

void Contestador::tick() {
    // The guard is checked before completo(), so once it is passed, dialogs are ended even after
    // all steps have run.
    if (++ticks_ > TicksMaximos) {
        forzado_ = true;
        for (HWND h : dialogosDelHilo()) EndDialog(h, IDCANCEL);
        return;
    }
    if (completo()) return;
    HWND h = dialogoArriba();
    // A dialog stays open across many ticks while its step runs. Remembering it keeps it from
    // being handed to the following step.
    if (!h || std::find(vistas_.begin(), vistas_.end(), h) != vistas_.end()) return;
    vistas_.push_back(h);
    // Advanced first: the step may open a window whose loop ticks again.
    const std::size_t i = siguiente_++;
    // The index is in range: completo() has already returned when siguiente_ reached the number of
    // steps.
    pasos_[i](h);
}

namespace {
LRESULT CALLBACK procPrueba(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcW(h, m, w, l); }
}  // namespace

VentanaPrueba::VentanaPrueba(const wchar_t* titulo) {
    // The class is registered only once per process, through the initialization of a
    // function-local static.
    static const ATOM clase = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = procPrueba;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = L"QuindorPrueba";
        return RegisterClassW(&wc);
    }();
    (void)clase;
    hwnd_ = CreateWindowExW(0, L"QuindorPrueba", titulo, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 300, 200, nullptr,
                            nullptr, GetModuleHandleW(nullptr), nullptr);
}

VentanaPrueba::~VentanaPrueba() { DestroyWindow(hwnd_); }

// The buffer holds 511 characters and a terminator, so longer texts come back cut. A failure or an
// empty text gives n = 0 and an empty string.
std::string texto(HWND h) {
    std::array<wchar_t, 512> buf{};
    const int n = GetWindowTextW(h, buf.data(), static_cast<int>(buf.size()));
    return estrecho(std::wstring_view(buf.data(), static_cast<std::size_t>(n > 0 ? n : 0)));
}

std::string textoDe(HWND dlg, int id) { return texto(GetDlgItem(dlg, id)); }

// GetWindowRect gives screen coordinates. MapWindowPoints, with a null source, moves both corners
// of the RECT (read as two POINTs) into the dialog's client coordinates. For example, screen (160,
// 120)-(257, 133) with the client origin at (136, 88) gives {24, 32, 97, 13}.
Area lugarDe(HWND dlg, int id) {
    RECT r{};
    GetWindowRect(GetDlgItem(dlg, id), &r);
    MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&r), 2);
    return Area{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

Area clienteEnPantalla(HWND dlg) {
    RECT c{};
    GetClientRect(dlg, &c);
    POINT p{0, 0};
    ClientToScreen(dlg, &p);
    // The client rectangle always starts at (0, 0), so its right and bottom are the width and
    // height.
    return Area{p.x, p.y, c.right, c.bottom};
}

// Reads only the control's own WS_VISIBLE bit, whatever the dialog's visibility.
bool visible(HWND dlg, int id) { return (GetWindowLongW(GetDlgItem(dlg, id), GWL_STYLE) & WS_VISIBLE) != 0; }

bool alFrente(HWND dlg, int id) {
    const Area a = lugarDe(dlg, id);
    // Probes 2 pixels inside the top-left corner, clamped to the last pixel for controls under 3
    // pixels wide or high. A 97 x 13 button at (24, 32) is probed at (26, 34).
    const POINT p{a.x + std::min(2, a.ancho - 1), a.y + std::min(2, a.alto - 1)};
    return ChildWindowFromPointEx(dlg, p, CWP_SKIPINVISIBLE) == GetDlgItem(dlg, id);
}

void pulsar(HWND dlg, int id) { SendMessageW(GetDlgItem(dlg, id), BM_CLICK, 0, 0); }

void pulsarPredeterminado(HWND dlg) {
    const LRESULT d = SendMessageW(dlg, DM_GETDEFID, 0, 0);
    // DM_GETDEFID returns DC_HASDEFID in its high word when there is a default button. Without
    // one, IDOK is pressed.
    pulsar(dlg, HIWORD(d) == DC_HASDEFID ? LOWORD(d) : IDOK);
}

}  // namespace quindor::win::prueba
