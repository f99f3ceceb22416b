// The real Win32 main window on a scripted deal, driven with the messages a
// player's mouse and keys send, its modal boxes answered from a timer.
#include <gtest/gtest.h>

#include <windows.h>

#include <oleacc.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "ventana.h"
#include "win/com.h"

namespace {

using namespace quindor;
using namespace prueba_ventana;
using win::VentanaPrincipal;

TEST_F(VentanaWin, DragFeedbackRefusedDropLayAndHandOff) {
    abrir();
    posicion();
    const auto der = *buscarLibres(juego->estado().linea, Lado::Derecho);
    const auto izq = *buscarLibres(juego->estado().linea, Lado::Izquierdo);
    const HCURSOR ficha24 = v->cursor({vista::Puntero::Ficha, indiceCanonico(2, 4)});
    const HCURSOR si = v->cursor({vista::Puntero::Aceptar});
    const HCURSOR no = v->cursor({vista::Puntero::Rechazar});
    ASSERT_TRUE(ficha24 && si && no);

    // 0-0 fits neither end: a drop on the right pair changes nothing.
    presionar({66, 249});
    // Pressing on a tile turns the cursor into that tile's picture; at 96 DPI, (66, 249) falls on
    // 0-0.
    EXPECT_EQ(GetCursor(), v->cursor({vista::Puntero::Ficha, indiceCanonico(0, 0)}));
    mover(centro(der.interior));
    // The line's ends are 1 and 4, so 0-0 matches neither of them and the right pair shows the
    // refusal cursor.
    EXPECT_EQ(GetCursor(), no);
    soltar(centro(der.interior));
    EXPECT_EQ(mano(), 3);
    EXPECT_FALSE(juego->estado().Timer1Activo);
    EXPECT_NE(GetCursor(), espera());

    presionar({38, 249});  // the B half of 2-4
    EXPECT_EQ(GetCursor(), ficha24);
    struct Paso {
        POINT donde;
        HCURSOR esperado;
    };
    // 2-4 matches end 4: both slots of the right pair accept it. Slot 0 and the left pair, where
    // end 1 lies, refuse it. At (400, 60), off the line, the cursor goes back to the tile's
    // picture.
    for (const Paso& p : {Paso{centro(der.interior), si}, Paso{{400, 60}, ficha24}, Paso{centro(izq.interior), no},
                          Paso{{400, 60}, ficha24}, Paso{centro(0), no}, Paso{centro(der.exterior), si}}) {
        mover(p.donde);
        EXPECT_EQ(GetCursor(), p.esperado) << p.donde.x << "," << p.donde.y;
    }
    soltar(centro(der.exterior));
    EXPECT_FALSE(v->capa()->arrastrando());
    // The tile laid by the drop carries the Ultimo2 tag in the slot it was dropped on.
    EXPECT_EQ(juego->estado().linea.Jugada[der.exterior].Tag, "Ultimo2");
    EXPECT_TRUE(juego->estado().Timer1Activo);
    // Timer1 running means the computer's reply is pending, and the wait cursor shows until the
    // reply has been played.
    EXPECT_EQ(GetCursor(), espera());

    // During the hand-off the board takes no second move.
    presionar({18, 249});
    soltar(centro(izq.interior));
    // The press and drop while Timer1 runs are ignored: the hand keeps the two tiles left after
    // 2-4.
    EXPECT_EQ(mano(), 2);

    ASSERT_TRUE(esperar([&] { return !juego->estado().Timer1Activo; }));
    EXPECT_EQ(manoCom(), 2);  // exactly one computer move
    EXPECT_NE(GetCursor(), espera());
}

TEST_F(VentanaWin, TheButtonDrawsUntilItPassesAndAPassWithATileThatFitsIsRefused) {
    abrir();
    const HWND boton = v->control("Command1(1)");
    EXPECT_EQ(texto(boton), "Pedir ficha");
    // Each click draws one tile, up to PedidasMax. 7 dealt plus 12 draws makes the 19 checked
    // below.
    for (int i = 1; i <= PedidasMax; ++i) {
        SendMessageW(boton, BM_CLICK, 0, 0);
        EXPECT_EQ(juego->estado().Pedidas, i);
        EXPECT_EQ(mano(), 7 + i);
    }
    // Once the draw limit is reached, the button's label turns to passing.
    EXPECT_EQ(texto(boton), "Paso");
    // Twelve of the fourteen left: at least two of 0-6, 2-6, 4-6, 5-6 are in
    // the hand, and the line shows 6 at both ends.
    std::string visto;
    {
        // The refusal is a modal message box, so it is read and closed from the Contestador's
        // step. Without this, SendMessageW would block.
        Contestador contestador({[&](HWND caja) {
            visto = textoCaja(caja);
            prueba_win::pulsar(caja, IDOK);
        }});
        SendMessageW(boton, BM_CLICK, 0, 0);
        EXPECT_TRUE(contestador.completo());
    }
    EXPECT_EQ(visto, "Ud. tiene fichas que se pueden jugar");
    EXPECT_EQ(juego->estado().Pasaron, 0);
    EXPECT_EQ(mano(), 19);
    // The computer opened with 6-6, so it holds 6 of its 7 tiles; the refused pass gives it no
    // move.
    EXPECT_EQ(manoCom(), 6);
}

TEST_F(VentanaWin, KeysSelectAndLayAndTabGoesToTheButton) {
    abrir();
    posicion();
    SetFocus(v->tablero());
    tecla(VK_RETURN);  // only shows the selection
    EXPECT_TRUE(v->capa()->seleccion().visible());
    EXPECT_EQ(mano(), 3);
    tecla(VK_RIGHT);
    tecla(VK_HOME);
    // Right moves the selection, and Home brings it back to the first tile, 2-4.
    tecla(VK_RETURN);  // 2-4 fits the right end only
    EXPECT_EQ(mano(), 2);
    const auto der = *buscarLibres(juego->estado().linea, Lado::Derecho);
    // der is looked up after the lay, so it names the next free pair; the slot just before its
    // interior holds the tile that was laid.
    EXPECT_EQ(juego->estado().linea.Jugada[der.interior - 1].Tag, "Ultimo2");
    EXPECT_TRUE(juego->estado().Timer1Activo);
    ASSERT_TRUE(esperar([&] { return !juego->estado().Timer1Activo; }));

    // Tab: board, button, and back (no arrow is shown).
    ASSERT_FALSE(IsWindowVisible(v->control("Command3(0)")));
    for (HWND esperado : {v->control("Command1(1)"), v->tablero()}) {
        MSG m{v->tablero(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
        // The message is sent from the window that has focus, as the real loop would send it.
        // Without this, the second Tab would start from the board again.
        m.hwnd = GetFocus();
        EXPECT_TRUE(v->traducir(m));
        EXPECT_EQ(GetFocus(), esperado);
    }
}

// Holds Ctrl down in this thread's key state, as the accelerators read it.
class CtrlPulsado {
public:
    // Saves the whole 256-byte key state and then sets the high bit, 0x80, which means down, on
    // VK_CONTROL and VK_LCONTROL, or clears it.
    explicit CtrlPulsado(bool pulsado) {
        GetKeyboardState(antes_.data());
        auto estado = antes_;
        estado[VK_CONTROL] = estado[VK_LCONTROL] = pulsado ? 0x80 : 0;
        SetKeyboardState(estado.data());
    }
    // Puts back the state saved at construction. Copying is deleted so that this restore happens
    // only once.
    ~CtrlPulsado() { SetKeyboardState(antes_.data()); }
    CtrlPulsado(const CtrlPulsado&) = delete;
    CtrlPulsado& operator=(const CtrlPulsado&) = delete;

private:
    std::array<BYTE, 256> antes_{};
};

TEST_F(VentanaWin, ShortcutsAskAndNoLeavesTheGameAsItWas) {
    abrir();
    struct Atajo {
        WPARAM vk;
        bool ctrl;
        const char* pregunta;
    };
    for (const Atajo& a : {Atajo{VK_F2, false, "¿Abandonar el juego actual?"},
                           Atajo{'S', true, "¿Salir de Quindor para Windows?"}}) {
        // A copy of the state, so the No answer can be shown to leave the hand and the totals
        // unchanged.
        const Estado antes = juego->estado();
        std::string visto;
        {
            Contestador contestador({[&](HWND caja) {
                visto = textoCaja(caja);
                prueba_win::pulsar(caja, IDNO);
            }});
            // Ctrl is held only while the key is translated. It is released before the checks and
            // before the next shortcut.
            const CtrlPulsado ctrl(a.ctrl);
            MSG m{v->tablero(), WM_KEYDOWN, a.vk, 0, 0, {}};
            EXPECT_TRUE(v->traducir(m));
            EXPECT_TRUE(contestador.completo()) << a.pregunta;
        }
        EXPECT_EQ(visto, a.pregunta);
        EXPECT_TRUE(IsWindow(v->hwnd()));
        EXPECT_EQ(juego->estado().Mano, antes.Mano);
        EXPECT_EQ(juego->estado().hoja.Label4, antes.hoja.Label4);
    }
}

TEST_F(VentanaWin, CtrlCCentresTheWindowOnItsScreen) {
    abrir();
    // Moves the window near the corner first, so that centring has to move it.
    SetWindowPos(v->hwnd(), nullptr, 3, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    {
        const CtrlPulsado ctrl(true);
        MSG m{v->tablero(), WM_KEYDOWN, 'C', 0, 0, {}};
        EXPECT_TRUE(v->traducir(m));
    }
    RECT r{};
    GetWindowRect(v->hwnd(), &r);
    MONITORINFO mi{};
    mi.cbSize = sizeof(mi);
    GetMonitorInfoW(MonitorFromWindow(v->hwnd(), MONITOR_DEFAULTTONEAREST), &mi);
    const RECT& p = mi.rcMonitor;
    // Centred on the whole monitor, with integer division: a window 1000 pixels wide on a monitor
    // running from 0 to 1920 gives a left edge of 460.
    EXPECT_EQ(r.left, p.left + (p.right - p.left - (r.right - r.left)) / 2);
    EXPECT_EQ(r.top, p.top + (p.bottom - p.top - (r.bottom - r.top)) / 2);
}

// One row: whether the store refuses writes, then the title and button text expected after English
// is chosen, and whether English ends up checked.
struct Idioma {
    bool soloLectura;
    const char* titulo;
    const char* boton;
    bool inglesMarcado;
};

class CambioDeIdioma : public VentanaWin, public ::testing::WithParamInterface<Idioma> {};

// Choosing English takes effect only when the store can write it. With a read-only store, the
// title, the button and the checks stay Spanish, and exactly one of the two menu items is checked.
TEST_P(CambioDeIdioma, TheStoreDecides) {
    abrir();
    // Set after abrir, so opening reads the store as usual.
    almacen.soloLectura = GetParam().soloLectura;
    const int ingles = VentanaPrincipal::idOrden(vista::ventanas::Orden::Ingles);
    const int espanol = VentanaPrincipal::idOrden(vista::ventanas::Orden::Espanol);
    SendMessageW(v->hwnd(), WM_COMMAND, ingles, 0);
    EXPECT_EQ(texto(v->hwnd()), GetParam().titulo);
    EXPECT_EQ(texto(v->control("Command1(1)")), GetParam().boton);
    const UINT estado = GetMenuState(GetMenu(v->hwnd()), ingles, MF_BYCOMMAND);
    EXPECT_EQ((estado & MF_CHECKED) != 0, GetParam().inglesMarcado);
    const UINT marcaEspanol = GetMenuState(GetMenu(v->hwnd()), espanol, MF_BYCOMMAND);
    EXPECT_EQ((marcaEspanol & MF_CHECKED) != 0, !GetParam().inglesMarcado);
}

INSTANTIATE_TEST_SUITE_P(VentanaWin, CambioDeIdioma,
                         ::testing::Values(Idioma{false, "Quindor for Windows", "Take a piece", true},
                                           Idioma{true, "Quindor para Windows", "Pedir ficha", false}));

// What a screen reader calls a child window of the board: the name of its
// client object (what a focus event names) and of its window object (what
// the board's tree hands out).
std::pair<std::wstring, std::wstring> nombresAccesibles(HWND h) {
    std::pair<std::wstring, std::wstring> r;
    // The client object's name goes in first and the window object's name in second.
    for (const LONG objeto : {static_cast<LONG>(OBJID_CLIENT), static_cast<LONG>(OBJID_WINDOW)}) {
        win::ComPtr<IAccessible> a;
        // Kept when either call fails, so a missing name shows up in the failure message.
        std::wstring n = L"<none>";
        VARIANT yo;
        VariantInit(&yo);
        yo.vt = VT_I4;
        // CHILDID_SELF asks the object for its own name, not for the name of one of its children.
        yo.lVal = CHILDID_SELF;
        win::Bstr b;
        if (SUCCEEDED(AccessibleObjectFromWindow(h, static_cast<DWORD>(objeto), __uuidof(IAccessible),
                                                 reinterpret_cast<void**>(a.poner()))) &&
            SUCCEEDED(a->get_accName(yo, b.poner())))
            n = b.texto();
        (objeto == OBJID_CLIENT ? r.first : r.second) = n;
    }
    return r;
}

// The arrows say what they do and the totals whose they are, in the game's
// language, while their texts stay "->", "<-" and the figures.
TEST_F(VentanaWin, ArrowsAndTotalsAreNamedForScreenReadersInBothLanguages) {
    abrir();
    // The player's total becomes 12, so Label4(0) has a figure other than 0 to name.
    prueba::armar(*juego).hoja.anotar(12, 0);
    v->refrescar();
    const struct {
        const char* control;
        const char* texto;
        const wchar_t* espanol;
        const wchar_t* ingles;
    } casos[] = {
        {"Command3(0)", "->", L"Mover la l\u00ednea a la derecha", L"Move the line right"},
        {"Command3(1)", "<-", L"Mover la l\u00ednea a la izquierda", L"Move the line left"},
        {"Label4(0)", "12", L"Sus puntos: 12", L"Your points: 12"},
        {"Label4(1)", "0", L"Puntos de la computadora: 0", L"The computer's points: 0"},
    };
    for (const bool ingles : {false, true}) {
        SCOPED_TRACE(ingles ? "English" : "Spanish");
        // The Spanish pass runs first. English is chosen once, before the second pass, and stays
        // chosen until the end of the test.
        if (ingles) SendMessageW(v->hwnd(), WM_COMMAND, VentanaPrincipal::idOrden(vista::ventanas::Orden::Ingles), 0);
        ASSERT_EQ(juego->ingles(), ingles);
        for (const auto& c : casos) {
            const HWND h = v->control(c.control);
            ASSERT_NE(h, nullptr) << c.control;
            const std::wstring esperado = ingles ? c.ingles : c.espanol;
            // A single expected string is compared with both names, so the focus event and the
            // board's tree say the same thing.
            EXPECT_EQ(nombresAccesibles(h), std::pair(esperado, esperado)) << c.control;
            EXPECT_EQ(texto(h), c.texto) << c.control;
        }
    }
    // A new total is named anew.
    prueba::armar(*juego).hoja.anotar(0, 7);
    v->refrescar();
    // Still in English: after the computer's total changes to 7, the name follows the new figure.
    EXPECT_EQ(nombresAccesibles(v->control("Label4(1)")).first, L"The computer's points: 7");
}

// The size of a window's client area, as its right and bottom edges.
SIZE tamano(HWND h) {
    RECT r{};
    GetClientRect(h, &r);
    return {r.right, r.bottom};
}

// The side of an icon or cursor in pixels: the width of its colour bitmap, or of its mask when it
// has no colour bitmap. It is 0 when GetIconInfo fails. The bitmaps GetIconInfo hands back belong
// to the caller and are deleted here.
int ladoDelPuntero(HCURSOR c) {
    ICONINFO info{};
    if (!GetIconInfo(c, &info)) return 0;
    BITMAP b{};
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(b), &b);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    return b.bmWidth;
}

TEST_F(VentanaWin, ANewDpiLaysEverythingOutAgain) {
    abrir();
    struct Caso {
        UINT dpi;
        int ancho, alto, boton, puntero;
    };
    // Sizes follow the DPI from 96: 623 × 1.5 = 934.5 becomes 935 at 144, and 89 × 1.5 = 133.5
    // becomes 134. At 192 every value doubles, and the last case goes back to 96.
    for (const Caso& c : {Caso{192, 1246, 616, 178, 64}, Caso{144, 935, 462, 134, 48}, Caso{96, 623, 308, 89, 32}}) {
        // The suggested rectangle is only 10 by 10, so the sizes checked below come from the
        // window's own layout and not from this rectangle.
        RECT sugerido{0, 0, 10, 10};
        SendMessageW(v->hwnd(), WM_DPICHANGED, MAKEWPARAM(c.dpi, c.dpi), reinterpret_cast<LPARAM>(&sugerido));
        EXPECT_EQ(tamano(v->hwnd()).cx, c.ancho) << c.dpi;
        EXPECT_EQ(tamano(v->hwnd()).cy, c.alto) << c.dpi;
        EXPECT_EQ(tamano(v->tablero()).cx, c.ancho) << c.dpi;
        EXPECT_EQ(tamano(v->control("Command1(1)")).cx, c.boton) << c.dpi;
        EXPECT_EQ(ladoDelPuntero(v->cursor({vista::Puntero::Ficha, 1})), c.puntero) << c.dpi;
    }
}

// The title bar's icons come once the window is first shown (the start-up
// does not wait for them), at the sizes of its DPI, and are drawn anew for a
// new DPI while shown.
TEST_F(VentanaWin, TheIconsComeWhenTheWindowIsShownAtItsDpi) {
    abrir();
    const HWND w = v->hwnd();
    const auto icono = [w](WPARAM cual) { return reinterpret_cast<HICON>(SendMessageW(w, WM_GETICON, cual, 0)); };
    // Before the first show, the window has neither icon.
    EXPECT_EQ(icono(ICON_BIG), nullptr);
    EXPECT_EQ(icono(ICON_SMALL), nullptr);
    ShowWindow(w, SW_SHOWNOACTIVATE);
    ASSERT_TRUE(esperar([&] { return icono(ICON_BIG) != nullptr; }));
    EXPECT_EQ(ladoDelPuntero(icono(ICON_BIG)), GetSystemMetricsForDpi(SM_CXICON, v->dpi()));
    EXPECT_EQ(ladoDelPuntero(icono(ICON_SMALL)), GetSystemMetricsForDpi(SM_CXSMICON, v->dpi()));
    RECT sugerido{0, 0, 10, 10};
    // A DPI change while the window is shown replaces both icons with ones at the sizes for 192
    // DPI.
    SendMessageW(w, WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&sugerido));
    EXPECT_EQ(ladoDelPuntero(icono(ICON_BIG)), GetSystemMetricsForDpi(SM_CXICON, 192));
    EXPECT_EQ(ladoDelPuntero(icono(ICON_SMALL)), GetSystemMetricsForDpi(SM_CXSMICON, 192));
    ShowWindow(w, SW_HIDE);
}

}  // namespace
