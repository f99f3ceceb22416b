// The board's Active Accessibility objects as a screen reader gets them: from
// the window through oleacc, in process (Wine exposes nothing to a reader
// outside it). A plain board window on a scripted game answers WM_GETOBJECT,
// turns keys into the board layer's calls and refreshes after each command,
// as the main window does; a WinEvent hook records what the objects tell.
#include "win/accesible_win.h"

#include <oleacc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "testing/mesa.h"
#include "vista/mando.h"
#include "vista/tablero.h"
#include "win/escala.h"
#include "win/utf.h"

namespace quindor::win {
namespace {

using vista::accesible::Item;
using Tipo = vista::accesible::Tipo;

// A front-end that only passes the selection's moves on.
struct FrenteMudo : vista::Frente {
    std::function<void()> alCambiar;
    bool cubierto(vista::Punto) const override { return false; }
    void puntero(const vista::PunteroArrastre&) override {}
    void repintar() override {}
    void seleccionCambio() override {
        if (alCambiar) alCambiar();
    }
    void pitido() override {}
    bool pulsarFlecha(int) override { return false; }
};

// What the WinEvent hook saw for the board window.
struct Evento {
    DWORD evento;
    LONG objeto;
    LONG hijo;
    bool operator==(const Evento&) const = default;
};
void PrintTo(const Evento& e, std::ostream* os) { *os << "{0x" << std::hex << e.evento << std::dec << ", " << e.objeto << ", " << e.hijo << '}'; }

HWND vigilada = nullptr;
std::vector<Evento> eventos;
// The same for the board's child windows.
std::vector<std::pair<HWND, Evento>> eventosHijas;

void CALLBACK alEvento(HWINEVENTHOOK, DWORD evento, HWND hwnd, LONG objeto, LONG hijo, DWORD, DWORD) {
    if (!vigilada || !hwnd) return;
    if (hwnd == vigilada) eventos.push_back({evento, objeto, hijo});
    else if (GetParent(hwnd) == vigilada) eventosHijas.push_back({hwnd, {evento, objeto, hijo}});
}

// What the UI Automation notification was given.
struct Aviso {
    std::wstring texto, actividad, nombre;
    int tipo = -1, proceso = -1;
    int opciones = 0;
};
std::vector<Aviso> avisos;

HRESULT WINAPI avisarFalso(IRawElementProviderSimple* p, int tipo, int proceso, BSTR texto, BSTR actividad) {
    Aviso a;
    a.texto = texto ? texto : L"";
    a.actividad = actividad ? actividad : L"";
    a.tipo = tipo;
    a.proceso = proceso;
    Variante nombre;
    if (p && SUCCEEDED(p->GetPropertyValue(30005 /* UIA_NamePropertyId */, nombre.get())) && nombre->vt == VT_BSTR)
        a.nombre = nombre->bstrVal;
    ProviderOptions o{};
    if (p && SUCCEEDED(p->get_ProviderOptions(&o))) a.opciones = o;
    avisos.push_back(a);
    return S_OK;
}

constexpr wchar_t ClaseTablero[] = L"QuindorTableroAccesiblePrueba";
constexpr int OrigenX = 100, OrigenY = 50;

LONG idFicha(int a, int b) { return -indiceCanonico(a, b); }

// The computer opened 6-6; ends 1 (left) and 4 (right); hand 2-4 (fits
// right), 0-0 (fits nowhere), 1-4 (fits both).
class AccesibleWin : public ::testing::Test {
protected:
    void SetUp() override {
        static const ATOM clase = [] {
            WNDCLASSW wc{};
            wc.lpfnWndProc = proc;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.lpszClassName = ClaseTablero;
            return RegisterClassW(&wc);
        }();
        ASSERT_NE(clase, 0);
        m.guion(prueba::JugadorSinDobles, prueba::ComConSeisDoble);
        m.juego.iniciar();
        m.ponerExtremos(1, 4);
        m.ponerMano({{2, 4}, {0, 0}, {1, 4}});

        // Hidden: Wine takes seconds to unmap a shown window with no window
        // manager, and nothing here needs it on screen.
        const UINT dpi = GetDpiForSystem();
        hwnd = CreateWindowExW(0, ClaseTablero, L"", WS_POPUP, OrigenX, OrigenY, escalar(vista::AnchoTablero, dpi),
                               escalar(vista::AltoTablero, dpi), nullptr, nullptr, GetModuleHandleW(nullptr), this);
        ASSERT_NE(hwnd, nullptr);
        acc = std::make_unique<AccesibleTablero>(hwnd, m.juego, tablero.seleccion(), [this] { return foco; },
                                                 avisarFalso);
        frente.alCambiar = [this] { acc->posicionCambio(); };

        vigilada = hwnd;
        eventos.clear();
        eventosHijas.clear();
        avisos.clear();
        gancho = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, alEvento, GetCurrentProcessId(), 0,
                                 WINEVENT_OUTOFCONTEXT);
        ASSERT_NE(gancho, nullptr);
        // A screen reader running when the game starts asks for the board
        // before its first refresh.
        if (conLector) {
            ASSERT_TRUE(raiz());
        }
        // The window's first refresh.
        acc->posicionCambio();
        bombear();
        eventos.clear();
    }

    void TearDown() override {
        if (gancho) UnhookWinEvent(gancho);
        vigilada = nullptr;
        acc.reset();
        if (hwnd) DestroyWindow(hwnd);
        // Every reference handed out was given back.
        EXPECT_EQ(accesible::objetosVivos(), 0);
    }

    // Delivers the events posted to this thread.
    static void bombear() {
        MSG msg;
        for (int i = 0; i < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    std::vector<Evento> tomarEventos() {
        bombear();
        return std::exchange(eventos, {});
    }

    void tecla(WPARAM vk) {
        SendMessageW(hwnd, WM_KEYDOWN, vk, 0);
        bombear();
    }

    ComPtr<IAccessible> raiz() {
        ComPtr<IAccessible> a;
        EXPECT_EQ(AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                             reinterpret_cast<void**>(a.poner())),
                  S_OK);
        return a;
    }

    static VARIANT id(LONG v) {
        VARIANT r;
        VariantInit(&r);
        r.vt = VT_I4;
        r.lVal = v;
        return r;
    }
    static std::wstring nombre(IAccessible* a, LONG hijo = CHILDID_SELF) {
        Bstr b;
        return SUCCEEDED(a->get_accName(id(hijo), b.poner())) ? b.texto() : L"<error>";
    }
    static std::wstring descripcion(IAccessible* a) {
        Bstr b;
        return SUCCEEDED(a->get_accDescription(id(CHILDID_SELF), b.poner())) ? b.texto() : L"<error>";
    }
    static LONG rol(IAccessible* a, LONG hijo = CHILDID_SELF) {
        Variante v;
        return SUCCEEDED(a->get_accRole(id(hijo), v.get())) && v->vt == VT_I4 ? v->lVal : -1;
    }
    static LONG estado(IAccessible* a, LONG hijo = CHILDID_SELF) {
        Variante v;
        return SUCCEEDED(a->get_accState(id(hijo), v.get())) && v->vt == VT_I4 ? v->lVal : -1;
    }
    static LONG cuantosHijos(IAccessible* a) {
        LONG n = -1;
        return SUCCEEDED(a->get_accChildCount(&n)) ? n : -1;
    }
    // The children as AccessibleChildren lists them; objects only.
    static std::vector<ComPtr<IAccessible>> hijos(IAccessible* a) {
        const LONG n = cuantosHijos(a);
        std::vector<VARIANT> v(static_cast<std::size_t>(std::max<LONG>(n, 0)));
        LONG dados = 0;
        std::vector<ComPtr<IAccessible>> r;
        if (n <= 0 || FAILED(AccessibleChildren(a, 0, n, v.data(), &dados))) return r;
        for (LONG i = 0; i < dados; ++i) {
            VARIANT& x = v[static_cast<std::size_t>(i)];
            ComPtr<IAccessible> hijo;
            if (x.vt == VT_DISPATCH && x.pdispVal)
                x.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(hijo.poner()));
            r.push_back(hijo);
            VariantClear(&x);
        }
        return r;
    }
    // The object a VARIANT answer names: its IDispatch, or null.
    static ComPtr<IAccessible> objetoDe(const VARIANT& v) {
        ComPtr<IAccessible> a;
        if (v.vt == VT_DISPATCH && v.pdispVal)
            v.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(a.poner()));
        return a;
    }
    static bool mismo(IUnknown* a, IUnknown* b) {
        ComPtr<IUnknown> x, y;
        if (!a || !b) return false;
        a->QueryInterface(__uuidof(IUnknown), reinterpret_cast<void**>(x.poner()));
        b->QueryInterface(__uuidof(IUnknown), reinterpret_cast<void**>(y.poner()));
        return x.get() == y.get();
    }
    static RECT lugar(IAccessible* a) {
        LONG x = 0, y = 0, w = 0, h = 0;
        a->accLocation(&x, &y, &w, &h, id(CHILDID_SELF));
        return RECT{x, y, x + w, y + h};
    }
    // The object an event names, as a screen reader gets it.
    ComPtr<IAccessible> delEvento(LONG hijo, LONG* idHijo) {
        ComPtr<IAccessible> a;
        Variante v;
        if (FAILED(AccessibleObjectFromEvent(hwnd, static_cast<DWORD>(OBJID_CLIENT), static_cast<DWORD>(hijo),
                                             a.poner(), v.get())))
            return {};
        *idHijo = v->vt == VT_I4 ? v->lVal : -99;
        return a;
    }

    static LRESULT CALLBACK proc(HWND h, UINT msg, WPARAM w, LPARAM l) {
        if (msg == WM_NCCREATE)
            SetWindowLongPtrW(h, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams));
        auto* t = reinterpret_cast<AccesibleWin*>(GetWindowLongPtrW(h, GWLP_USERDATA));
        if (t && t->acc) {
            switch (msg) {
            case WM_GETOBJECT:
                if (const LRESULT r = t->acc->responder(w, l)) return r;
                break;
            case WM_SETFOCUS:
                t->acc->focoEntra();
                t->tablero.focoEntra(true);
                return 0;
            case WM_KEYDOWN: {
                static const std::pair<WPARAM, vista::Tecla> teclas[] = {
                    {VK_LEFT, vista::Tecla::Izquierda}, {VK_RIGHT, vista::Tecla::Derecha},
                    {VK_HOME, vista::Tecla::Inicio},    {VK_END, vista::Tecla::Fin},
                    {VK_RETURN, vista::Tecla::Intro}};
                for (const auto& [vk, tecla] : teclas)
                    if (vk == w) t->tablero.tecla(tecla);
                return 0;
            }
            default: break;
            }
        }
        return DefWindowProcW(h, msg, w, l);
    }

    ComIniciado com;
    bool conLector = true;
    prueba::Mesa m;
    FrenteMudo frente;
    // The one refresh after every command, as the main window's.
    vista::Mando mando{m.juego, [this] {
                           if (acc) acc->posicionCambio();
                       }};
    vista::Tablero tablero{m.juego, mando, frente};
    HWND hwnd = nullptr;
    std::unique_ptr<AccesibleTablero> acc;
    bool foco = false;
    HWINEVENTHOOK gancho = nullptr;
};

TEST_F(AccesibleWin, ElArbolEnAmbosIdiomas) {
    const ComPtr<IAccessible> t = raiz();
    ASSERT_TRUE(t);
    EXPECT_EQ(rol(t.get()), ROLE_SYSTEM_PANE);
    EXPECT_EQ(cuantosHijos(t.get()), 6);
    const auto h = hijos(t.get());
    ASSERT_EQ(h.size(), 6u);
    for (const auto& x : h) ASSERT_TRUE(x);
    const LONG roles[] = {ROLE_SYSTEM_LIST,       ROLE_SYSTEM_STATICTEXT, ROLE_SYSTEM_STATICTEXT,
                          ROLE_SYSTEM_STATICTEXT, ROLE_SYSTEM_STATICTEXT, ROLE_SYSTEM_ALERT};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(rol(h[i].get()), roles[i]) << i;
        // A child asked through the board answers as itself.
        EXPECT_EQ(rol(t.get(), static_cast<LONG>(i + 1)), roles[i]) << i;
        ComPtr<IDispatch> padre;
        ASSERT_EQ(h[i]->get_accParent(padre.poner()), S_OK);
        EXPECT_TRUE(mismo(padre.get(), t.get())) << i;
    }

    struct Idioma {
        const char* valor;
        std::vector<std::wstring> nombres;
    } idiomas[] = {
        {"0",
         {L"Tablero", L"Su mano", L"extremo izquierdo 1", L"extremo derecho 4", L"La computadora tiene 6 fichas",
          L"Quedan 14 fichas en el pozo", L"Mano nueva. La computadora abri\u00f3 con 6-6"}},
        {"1",
         {L"Board", L"Your hand", L"left end 1", L"right end 4", L"The computer holds 6 tiles",
          L"14 tiles left in the boneyard", L"Mano nueva. La computadora abri\u00f3 con 6-6"}},
    };
    for (const Idioma& idioma : idiomas) {
        SCOPED_TRACE(idioma.valor);
        m.almacen.escribir(ajustes::Idioma, idioma.valor);
        EXPECT_EQ(nombre(t.get()), idioma.nombres[0]);
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(nombre(h[i].get()), idioma.nombres[i + 1]);
            EXPECT_EQ(nombre(t.get(), static_cast<LONG>(i + 1)), idioma.nombres[i + 1]);
        }
    }
    // The switch is told by name changes of the board and of what it names
    // in words (the announcement keeps what was said).
    eventos.clear();
    acc->posicionCambio();
    const auto ev = tomarEventos();
    for (const LONG hijo : {static_cast<LONG>(CHILDID_SELF), 1L, 2L, 3L, 4L, 5L})
        EXPECT_NE(std::find(ev.begin(), ev.end(), Evento{EVENT_OBJECT_NAMECHANGE, OBJID_CLIENT, hijo}), ev.end())
            << hijo;
    EXPECT_EQ(std::find(ev.begin(), ev.end(), Evento{EVENT_OBJECT_NAMECHANGE, OBJID_CLIENT, 6}), ev.end());
}

TEST_F(AccesibleWin, SoloElAreaClienteEsDelTablero) {
    // Other objects are the system's (DefWindowProc's).
    EXPECT_EQ(acc->responder(0, static_cast<LPARAM>(OBJID_WINDOW)), 0);
    EXPECT_EQ(acc->responder(0, static_cast<LPARAM>(OBJID_VSCROLL)), 0);
    // The client's id arrives sign- or zero-extended.
    for (const LPARAM l : {static_cast<LPARAM>(OBJID_CLIENT), static_cast<LPARAM>(static_cast<DWORD>(OBJID_CLIENT))}) {
        const LRESULT r = acc->responder(0, l);
        ASSERT_GT(r, 0);
        ComPtr<IAccessible> a;
        ASSERT_EQ(ObjectFromLresult(r, __uuidof(IAccessible), 0, reinterpret_cast<void**>(a.poner())), S_OK);
        EXPECT_EQ(rol(a.get()), ROLE_SYSTEM_PANE);
    }
}

TEST_F(AccesibleWin, LaManoEsUnaListaDeFichasEnOrden) {
    const ComPtr<IAccessible> t = raiz();
    ASSERT_TRUE(t);
    const ComPtr<IAccessible> mano = hijos(t.get()).at(0);
    ASSERT_TRUE(mano);
    const auto fichas = hijos(mano.get());
    ASSERT_EQ(fichas.size(), 3u);
    const wchar_t* nombres[] = {L"2-4", L"0-0", L"1-4"};
    const wchar_t* descripciones[] = {L"va a la derecha", L"no se puede jugar", L"va a ambos extremos"};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(fichas[i]);
        EXPECT_EQ(nombre(fichas[i].get()), nombres[i]);
        EXPECT_EQ(descripcion(fichas[i].get()), descripciones[i]);
        EXPECT_EQ(rol(fichas[i].get()), ROLE_SYSTEM_LISTITEM);
        EXPECT_EQ(cuantosHijos(fichas[i].get()), 0);
        ComPtr<IDispatch> padre;
        ASSERT_EQ(fichas[i]->get_accParent(padre.poner()), S_OK);
        EXPECT_TRUE(mismo(padre.get(), mano.get()));
    }
    // The first tile is selected; none is focused while the board has no focus.
    const LONG base = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
    EXPECT_EQ(estado(fichas[0].get()), base | STATE_SYSTEM_SELECTED);
    EXPECT_EQ(estado(fichas[1].get()), base);
    EXPECT_EQ(estado(t.get()) & STATE_SYSTEM_FOCUSED, 0);
    foco = true;
    EXPECT_EQ(estado(fichas[0].get()), base | STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED);
    EXPECT_EQ(estado(fichas[2].get()), base);
    EXPECT_NE(estado(t.get()) & STATE_SYSTEM_FOCUSED, 0);

    // Next and previous within the list, and nothing past its ends.
    Variante v;
    ASSERT_EQ(fichas[0]->accNavigate(NAVDIR_NEXT, id(CHILDID_SELF), v.get()), S_OK);
    EXPECT_TRUE(mismo(objetoDe(*v).get(), fichas[1].get()));
    EXPECT_EQ(fichas[0]->accNavigate(NAVDIR_PREVIOUS, id(CHILDID_SELF), v.poner()), S_FALSE);
    EXPECT_EQ(fichas[2]->accNavigate(NAVDIR_NEXT, id(CHILDID_SELF), v.poner()), S_FALSE);
    ASSERT_EQ(mano->accNavigate(NAVDIR_LASTCHILD, id(CHILDID_SELF), v.poner()), S_OK);
    EXPECT_TRUE(mismo(objetoDe(*v).get(), fichas[2].get()));
    ASSERT_EQ(t->accNavigate(NAVDIR_FIRSTCHILD, id(CHILDID_SELF), v.poner()), S_OK);
    EXPECT_TRUE(mismo(objetoDe(*v).get(), mano.get()));
    // The hand's selection is its selected tile.
    ASSERT_EQ(mano->get_accSelection(v.poner()), S_OK);
    EXPECT_TRUE(mismo(objetoDe(*v).get(), fichas[0].get()));

    // A tile's id in events is minus its set index, on the board and in the
    // list; a tile not in hand has none.
    ComPtr<IDispatch> d;
    ASSERT_EQ(t->get_accChild(id(idFicha(0, 0)), d.poner()), S_OK);
    EXPECT_TRUE(mismo(d.get(), fichas[1].get()));
    EXPECT_EQ(t->get_accChild(id(idFicha(6, 6)), d.poner()), E_INVALIDARG);
    EXPECT_EQ(t->get_accChild(id(7), d.poner()), E_INVALIDARG);
}

TEST_F(AccesibleWin, LugaresEnPantallaYBusquedaPorPunto) {
    const ComPtr<IAccessible> t = raiz();
    ASSERT_TRUE(t);
    const UINT dpi = dpiDe(hwnd);
    const RECT tablero = lugar(t.get());
    EXPECT_EQ(tablero.left, OrigenX);
    EXPECT_EQ(tablero.top, OrigenY);
    EXPECT_EQ(tablero.right - tablero.left, escalar(vista::AnchoTablero, dpi));

    const ComPtr<IAccessible> mano = hijos(t.get()).at(0);
    const auto fichas = hijos(mano.get());
    ASSERT_EQ(fichas.size(), 3u);
    // The second tile sits at hand slot 2.
    const RECT f = lugar(fichas[1].get());
    EXPECT_EQ(f.left, OrigenX + escalar(leftMano(2), dpi));
    EXPECT_EQ(f.top, OrigenY + escalar(topMano(2), dpi));
    EXPECT_EQ(f.right - f.left, escalar(40, dpi));
    EXPECT_EQ(f.bottom - f.top, escalar(20, dpi));

    // A point on it: the board answers with the list, the list with the tile.
    const LONG x = (f.left + f.right) / 2, y = (f.top + f.bottom) / 2;
    Variante v;
    ASSERT_EQ(t->accHitTest(x, y, v.get()), S_OK);
    EXPECT_TRUE(mismo(objetoDe(*v).get(), mano.get()));
    ASSERT_EQ(mano->accHitTest(x, y, v.poner()), S_OK);
    EXPECT_TRUE(mismo(objetoDe(*v).get(), fichas[1].get()));
    // The right end's box, and a point off the board.
    const ComPtr<IAccessible> derecho = hijos(t.get()).at(2);
    const RECT r = lugar(derecho.get());
    ASSERT_LT(r.left, r.right);
    ASSERT_EQ(t->accHitTest(r.left + 1, r.top + 1, v.poner()), S_OK);
    EXPECT_TRUE(mismo(objetoDe(*v).get(), derecho.get()));
    EXPECT_EQ(t->accHitTest(OrigenX - 5, OrigenY, v.poner()), S_FALSE);
    EXPECT_EQ(v->vt, VT_EMPTY);
}

TEST(AccesibleWinCaja, LaCajaLogicaSeEscalaAlDpiDeLaVentana) {
    const RECT r = accesible::enPantalla(vista::Rect{10, 20, 40, 20}, 144, POINT{100, 50});
    EXPECT_EQ(r.left, 115);
    EXPECT_EQ(r.top, 80);
    EXPECT_EQ(r.right, 175);
    EXPECT_EQ(r.bottom, 110);
}

TEST_F(AccesibleWin, ElFocoSigueALaSeleccionYALaJugada) {
    foco = true;
    SendMessageW(hwnd, WM_SETFOCUS, 0, 0);
    EXPECT_EQ(tomarEventos(), (std::vector<Evento>{{EVENT_OBJECT_FOCUS, OBJID_CLIENT, idFicha(2, 4)}}));

    // End: the last tile, 1-4, as the screen reader finds it from the event.
    tecla(VK_END);
    EXPECT_EQ(tomarEventos(), (std::vector<Evento>{{EVENT_OBJECT_FOCUS, OBJID_CLIENT, idFicha(1, 4)}}));
    LONG hijo = -1;
    ComPtr<IAccessible> enfocado = delEvento(idFicha(1, 4), &hijo);
    ASSERT_TRUE(enfocado);
    EXPECT_EQ(nombre(enfocado.get(), hijo), L"1-4");
    EXPECT_NE(estado(enfocado.get(), hijo) & STATE_SYSTEM_FOCUSED, 0);
    const ComPtr<IAccessible> t = raiz();
    Variante v;
    ASSERT_EQ(t->get_accFocus(v.get()), S_OK);
    EXPECT_EQ(nombre(objetoDe(*v).get()), L"1-4");

    // Enter lifts 1-4 (it fits both ends) over the left end; Right picks the
    // right one.
    tecla(VK_RETURN);
    EXPECT_EQ(tomarEventos(), (std::vector<Evento>{{EVENT_OBJECT_FOCUS, OBJID_CLIENT, 2}}));
    ASSERT_EQ(t->get_accFocus(v.poner()), S_OK);
    EXPECT_EQ(rol(objetoDe(*v).get()), ROLE_SYSTEM_STATICTEXT);
    EXPECT_EQ(estado(t.get(), 2), STATE_SYSTEM_READONLY | STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED);
    tecla(VK_RIGHT);
    EXPECT_EQ(tomarEventos(), (std::vector<Evento>{{EVENT_OBJECT_FOCUS, OBJID_CLIENT, 3}}));

    // Enter lays it there: the tile leaves the list, the right end shows 1,
    // the focus goes to 0-0 (now last). The player's own lay is not
    // announced.
    tecla(VK_RETURN);
    auto ev = tomarEventos();
    const auto hay = [&](const Evento& e) { return std::find(ev.begin(), ev.end(), e) != ev.end(); };
    EXPECT_TRUE(hay({EVENT_OBJECT_DESTROY, OBJID_CLIENT, idFicha(1, 4)}));
    EXPECT_TRUE(hay({EVENT_OBJECT_NAMECHANGE, OBJID_CLIENT, 3}));
    EXPECT_TRUE(hay({EVENT_OBJECT_FOCUS, OBJID_CLIENT, idFicha(0, 0)}));
    EXPECT_FALSE(hay({EVENT_SYSTEM_ALERT, OBJID_CLIENT, 6}));
    // The list lost a member; 2-4 no longer fits (both ends show 1), 0-0
    // still fits nowhere.
    EXPECT_TRUE(hay({EVENT_OBJECT_REORDER, OBJID_CLIENT, 1}));
    EXPECT_TRUE(hay({EVENT_OBJECT_DESCRIPTIONCHANGE, OBJID_CLIENT, idFicha(2, 4)}));
    EXPECT_FALSE(hay({EVENT_OBJECT_DESCRIPTIONCHANGE, OBJID_CLIENT, idFicha(0, 0)}));
    EXPECT_FALSE(hay({EVENT_OBJECT_CREATE, OBJID_CLIENT, idFicha(0, 0)}));
    EXPECT_EQ(nombre(t.get(), 3), L"extremo derecho 1");
    EXPECT_EQ(cuantosHijos(hijos(t.get()).at(0).get()), 2);
    EXPECT_EQ(avisos.size(), 1u);  // the new hand's, at the first refresh

    // The hand-off's tick: the computer's reply is announced.
    mando.relevo();
    ev = tomarEventos();
    EXPECT_TRUE(hay({EVENT_SYSTEM_ALERT, OBJID_CLIENT, 6}));
    EXPECT_TRUE(hay({EVENT_OBJECT_NAMECHANGE, OBJID_CLIENT, 6}));
    ASSERT_EQ(avisos.size(), 2u);
    EXPECT_FALSE(acc->ultimoAnuncio().empty());
    EXPECT_EQ(avisos[1].texto, ancho(acc->ultimoAnuncio()));
    EXPECT_EQ(nombre(t.get(), 6), ancho(acc->ultimoAnuncio()));
}

TEST_F(AccesibleWin, LaJugadaDeLaComputadoraSeAnuncia) {
    const ComPtr<IAccessible> t = raiz();
    ASSERT_TRUE(t);
    m.ponerManoCom({{4, 5}, {5, 6}});
    prueba::turnoCom(m.juego);
    mando.refrescar();
    const auto ev = tomarEventos();
    const std::wstring dicho = L"La computadora puso 4-5 a la derecha. La computadora tiene 1 ficha";
    EXPECT_EQ(nombre(t.get(), 6), dicho);
    // The count and the right end changed name; the announcement item took
    // the text and raised itself. No focus moved: the board has none.
    for (const Evento& e : {Evento{EVENT_OBJECT_NAMECHANGE, OBJID_CLIENT, 4}, Evento{EVENT_OBJECT_NAMECHANGE, OBJID_CLIENT, 3},
                            Evento{EVENT_OBJECT_NAMECHANGE, OBJID_CLIENT, 6}, Evento{EVENT_SYSTEM_ALERT, OBJID_CLIENT, 6}})
        EXPECT_NE(std::find(ev.begin(), ev.end(), e), ev.end()) << e.evento << ' ' << e.hijo;
    EXPECT_TRUE(std::none_of(ev.begin(), ev.end(), [](const Evento& e) { return e.evento == EVENT_OBJECT_FOCUS; }));
    LONG hijo = -1;
    const ComPtr<IAccessible> alerta = delEvento(6, &hijo);
    ASSERT_TRUE(alerta);
    EXPECT_EQ(rol(alerta.get(), hijo), ROLE_SYSTEM_ALERT);
    EXPECT_EQ(nombre(alerta.get(), hijo), dicho);

    // The UI Automation notification: the same text, on a provider that
    // names the board, as a completed action, queued.
    ASSERT_EQ(avisos.size(), 2u);
    EXPECT_EQ(avisos[1].texto, dicho);
    EXPECT_EQ(avisos[1].nombre, L"Tablero");
    EXPECT_EQ(avisos[1].tipo, uia::TipoAccionCompletada);
    EXPECT_EQ(avisos[1].proceso, uia::ProcesarTodos);
    EXPECT_FALSE(avisos[1].actividad.empty());
    EXPECT_NE(avisos[1].opciones & ProviderOptions_ServerSideProvider, 0);

    // Nothing new: nothing told.
    mando.refrescar();
    EXPECT_EQ(tomarEventos(), std::vector<Evento>{});
    EXPECT_EQ(avisos.size(), 2u);
}

// Held while a window opens, the computer's move is told once the hold ends:
// once, with the item's name and the notification, not before.
TEST_F(AccesibleWin, LoRetenidoSeAnunciaAlSoltarseUnaVez) {
    const ComPtr<IAccessible> t = raiz();
    ASSERT_TRUE(t);
    const std::wstring antes = ancho(acc->ultimoAnuncio());
    acc->retener();
    m.ponerManoCom({{4, 5}, {5, 6}});
    prueba::turnoCom(m.juego);
    mando.refrescar();
    auto ev = tomarEventos();
    EXPECT_TRUE(std::none_of(ev.begin(), ev.end(), [](const Evento& e) { return e.evento == EVENT_SYSTEM_ALERT; }));
    EXPECT_EQ(avisos.size(), 1u);  // the new hand's only
    EXPECT_EQ(nombre(t.get(), 6), antes);

    acc->soltar();
    const std::wstring dicho = L"La computadora puso 4-5 a la derecha. La computadora tiene 1 ficha";
    ev = tomarEventos();
    EXPECT_NE(std::find(ev.begin(), ev.end(), Evento{EVENT_SYSTEM_ALERT, OBJID_CLIENT, 6}), ev.end());
    ASSERT_EQ(avisos.size(), 2u);
    EXPECT_EQ(avisos[1].texto, dicho);
    EXPECT_EQ(nombre(t.get(), 6), dicho);

    // Never twice.
    acc->soltar();
    mando.refrescar();
    EXPECT_EQ(avisos.size(), 2u);
}

TEST_F(AccesibleWin, LasVentanasHijasSiguenALosElementos) {
    const UINT escala = dpiDe(hwnd);
    HWND boton = CreateWindowExW(0, L"BUTTON", L"Paso", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, escalar(520, escala),
                                 escalar(200, escala), escalar(80, escala), escalar(24, escala), hwnd,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(boton, nullptr);
    const ComPtr<IAccessible> t = raiz();
    ASSERT_EQ(cuantosHijos(t.get()), 7);
    const auto h = hijos(t.get());
    ASSERT_EQ(h.size(), 7u);
    ASSERT_TRUE(h[6]);
    // The system's object for the button's window (which names it is the
    // system's business: Wine 8 leaves a window object unnamed).
    HWND suya = nullptr;
    ASSERT_EQ(WindowFromAccessibleObject(h[6].get(), &suya), S_OK);
    EXPECT_EQ(suya, boton);
    // A point on the button finds the button before the board's items.
    const UINT dpi = dpiDe(hwnd);
    Variante v;
    ASSERT_EQ(t->accHitTest(OrigenX + escalar(530, dpi), OrigenY + escalar(210, dpi), v.get()), S_OK);
    suya = nullptr;
    ASSERT_EQ(WindowFromAccessibleObject(objetoDe(*v).get(), &suya), S_OK);
    EXPECT_EQ(suya, boton);
}

// An arrow "->" and a total "0" say nothing by their texts: the board names
// them, and a screen reader gets that name from both objects of each window,
// the client's and the window's, and from the board's tree.
TEST_F(AccesibleWin, LasVentanasHijasTomanElNombreQueLesDaElTablero) {
    const auto hija = [&](const wchar_t* clase, const wchar_t* texto, DWORD estilo) {
        return CreateWindowExW(0, clase, texto, WS_CHILD | WS_VISIBLE | estilo, 0, 0, 20, 20, hwnd, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    };
    const HWND flecha = hija(L"BUTTON", L"->", BS_PUSHBUTTON);
    const HWND total = hija(L"STATIC", L"0", SS_RIGHT);
    ASSERT_TRUE(flecha && total);
    const auto objeto = [](HWND h, LONG id) {
        ComPtr<IAccessible> a;
        EXPECT_EQ(AccessibleObjectFromWindow(h, static_cast<DWORD>(id), __uuidof(IAccessible),
                                             reinterpret_cast<void**>(a.poner())),
                  S_OK);
        return a;
    };
    // Before: the system's own name, the text.
    EXPECT_EQ(nombre(objeto(flecha, OBJID_CLIENT).get()), L"->");

    acc->nombrar(flecha, "Mover la l\u00ednea a la derecha");
    acc->nombrar(total, "Sus puntos: 0");
    const ComPtr<IAccessible> cliente = objeto(flecha, OBJID_CLIENT);
    ASSERT_TRUE(cliente);
    EXPECT_EQ(nombre(cliente.get()), L"Mover la l\u00ednea a la derecha");
    EXPECT_EQ(nombre(objeto(flecha, OBJID_WINDOW).get()), L"Mover la l\u00ednea a la derecha");
    EXPECT_EQ(nombre(objeto(total, OBJID_CLIENT).get()), L"Sus puntos: 0");
    EXPECT_EQ(nombre(objeto(total, OBJID_WINDOW).get()), L"Sus puntos: 0");
    // Everything else is the system's own object's: the role (which Wine 8
    // leaves a plain client's), the window.
    for (const HWND h : {flecha, total}) {
        ComPtr<IAccessible> propio;
        ASSERT_EQ(CreateStdAccessibleObject(h, OBJID_CLIENT, __uuidof(IAccessible),
                                            reinterpret_cast<void**>(propio.poner())),
                  S_OK);
        EXPECT_EQ(rol(objeto(h, OBJID_CLIENT).get()), rol(propio.get()));
        EXPECT_NE(rol(propio.get()), -1);
    }
    HWND suya = nullptr;
    ASSERT_EQ(WindowFromAccessibleObject(cliente.get(), &suya), S_OK);
    EXPECT_EQ(suya, flecha);
    // The board's tree hands out the renamed window objects.
    const auto h = hijos(raiz().get());
    ASSERT_EQ(h.size(), 8u);
    std::vector<std::wstring> nombres;
    for (std::size_t i = 6; i < h.size(); ++i) nombres.push_back(nombre(h[i].get()));
    EXPECT_EQ(nombres, (std::vector<std::wstring>{L"Mover la l\u00ednea a la derecha", L"Sus puntos: 0"}));
    // The texts are the windows' still.
    std::array<wchar_t, 16> t{};
    GetWindowTextW(total, t.data(), static_cast<int>(t.size()));
    EXPECT_EQ(std::wstring(t.data()), L"0");

    // The same name again tells nothing; a new one is told, and an object
    // already held reads it.
    bombear();
    eventosHijas.clear();
    acc->nombrar(total, "Sus puntos: 0");
    bombear();
    EXPECT_TRUE(eventosHijas.empty());
    const ComPtr<IAccessible> retenido = objeto(total, OBJID_CLIENT);
    acc->nombrar(total, "Sus puntos: 12");
    bombear();
    EXPECT_EQ(eventosHijas, (std::vector<std::pair<HWND, Evento>>{
                                {total, {EVENT_OBJECT_NAMECHANGE, OBJID_CLIENT, CHILDID_SELF}}}));
    EXPECT_EQ(nombre(retenido.get()), L"Sus puntos: 12");

    // Once the board's objects go, the windows answer as the system's again.
    acc.reset();
    EXPECT_EQ(nombre(objeto(flecha, OBJID_CLIENT).get()), L"->");
    DestroyWindow(flecha);
    DestroyWindow(total);
}

// A board no screen reader has asked for yet: the game's own start. The
// parameter is the first question, as WM_GETOBJECT's object id.
class AccesibleWinSinLector : public AccesibleWin, public ::testing::WithParamInterface<LONG> {
protected:
    AccesibleWinSinLector() { conLector = false; }
};

// Until a reader asks, COM is not started and no UI Automation notification
// is raised, while the WinEvents go out as ever (they are how a reader learns
// there is something to ask for). Its first question, as an Active
// Accessibility client or as UI Automation, starts COM; what was said before
// is readable then and not said again, and what is said after is notified.
TEST_P(AccesibleWinSinLector, ComEmpiezaConLaPrimeraPregunta) {
    EXPECT_FALSE(acc->despierto());
    // The new hand was told at the first refresh, to nobody through UIA.
    EXPECT_FALSE(acc->ultimoAnuncio().empty());
    EXPECT_TRUE(avisos.empty());
    // The system's objects wake nothing.
    EXPECT_EQ(acc->responder(0, static_cast<LPARAM>(OBJID_WINDOW)), 0);
    EXPECT_FALSE(acc->despierto());

    m.ponerManoCom({{4, 5}, {5, 6}, {3, 3}});
    prueba::turnoCom(m.juego);
    mando.refrescar();
    const std::wstring antes = L"La computadora puso 4-5 a la derecha. La computadora tiene 2 fichas";
    EXPECT_EQ(ancho(acc->ultimoAnuncio()), antes);
    const auto ev = tomarEventos();
    EXPECT_NE(std::find(ev.begin(), ev.end(), Evento{EVENT_SYSTEM_ALERT, OBJID_CLIENT, 6}), ev.end());
    EXPECT_TRUE(avisos.empty());
    EXPECT_FALSE(acc->despierto());

    if (GetParam() != OBJID_CLIENT) {
        // Left to the system, whose proxy asks for the client object next.
        EXPECT_EQ(acc->responder(0, static_cast<LPARAM>(GetParam())), 0);
        EXPECT_TRUE(acc->despierto());
    }
    const ComPtr<IAccessible> t = raiz();
    ASSERT_TRUE(t);
    EXPECT_TRUE(acc->despierto());
    EXPECT_EQ(nombre(t.get(), 6), antes);
    EXPECT_TRUE(avisos.empty());

    // The computer's next tile: notified.
    prueba::turnoCom(m.juego);
    mando.refrescar();
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].texto, antes);
    EXPECT_EQ(avisos[0].texto, ancho(acc->ultimoAnuncio()));
    EXPECT_EQ(avisos[0].nombre, L"Tablero");
}

INSTANTIATE_TEST_SUITE_P(PrimeraPregunta, AccesibleWinSinLector, ::testing::Values(OBJID_CLIENT, uia::ObjetoRaiz),
                         [](const ::testing::TestParamInfo<LONG>& i) {
                             return i.param == OBJID_CLIENT ? std::string("Cliente") : std::string("Automatizacion");
                         });

TEST_F(AccesibleWin, ObjetosRetenidosQuedanDesconectados) {
    ComPtr<IAccessible> t = raiz();
    ASSERT_TRUE(t);
    ComPtr<IAccessible> ficha = hijos(hijos(t.get()).at(0).get()).at(0);
    ASSERT_TRUE(ficha);
    EXPECT_GT(accesible::objetosVivos(), 0);
    acc.reset();
    Bstr b;
    EXPECT_EQ(t->get_accName(id(CHILDID_SELF), b.poner()), CO_E_OBJNOTCONNECTED);
    EXPECT_EQ(ficha->get_accName(id(CHILDID_SELF), b.poner()), CO_E_OBJNOTCONNECTED);
    LONG cuantos = -1;
    EXPECT_EQ(t->get_accChildCount(&cuantos), CO_E_OBJNOTCONNECTED);
    // The references held here are the last ones: TearDown checks that
    // none is left once they go.
}

}  // namespace
}  // namespace quindor::win
