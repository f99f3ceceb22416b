// The floor for quindor.exe's start-up figures under Wine
// (bench/arranque_win.sh): the least a program with Windows' own controls
// does to put a window like the game's on screen. The game's manifest (common
// controls version 6, per-monitor DPI awareness), the common controls
// registered through InitCommonControlsEx as the game does, and a captioned
// window whose client area is 623 x 308 under a menu bar of two menus,
// centred on the work area and shown. No controls of its own, no painting, no
// icon: whatever the game costs beyond this is the game's.
#include <windows.h>

#include <commctrl.h>

namespace {

constexpr wchar_t Clase[] = L"QuindorPiso";
// The game's own frame: a fixed-size window that can be minimised.
constexpr DWORD Estilo = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr int Ancho = 623;
constexpr int Alto = 308;

LRESULT CALLBACK procedimiento(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, w, l);
}

HMENU barra() {
    HMENU b = CreateMenu();
    HMENU juego = CreatePopupMenu();
    AppendMenuW(juego, MF_STRING, 1, L"&Nuevo\tF2");
    AppendMenuW(b, MF_POPUP, reinterpret_cast<UINT_PTR>(juego), L"&Juego");
    HMENU ayuda = CreatePopupMenu();
    AppendMenuW(ayuda, MF_STRING, 2, L"&Acerca de");
    AppendMenuW(b, MF_POPUP, reinterpret_cast<UINT_PTR>(ayuda), L"&Ayuda");
    return b;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE inst, HINSTANCE, PWSTR, int mostrar) {
    INITCOMMONCONTROLSEX cc{sizeof(cc), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&cc);

    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = procedimiento;
    wc.hInstance = inst;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = Clase;
    if (!RegisterClassExW(&wc)) return 1;

    HMENU menu = barra();
    RECT r{0, 0, Ancho, Alto};
    AdjustWindowRectEx(&r, Estilo, TRUE, 0);
    const int w = r.right - r.left, h = r.bottom - r.top;
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    HWND hwnd = CreateWindowExW(0, Clase, L"Quindor floor", Estilo, area.left + (area.right - area.left - w) / 2,
                                area.top + (area.bottom - area.top - h) / 2, w, h, nullptr, menu, inst, nullptr);
    if (!hwnd) return 1;
    ShowWindow(hwnd, mostrar);
    UpdateWindow(hwnd);

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}
