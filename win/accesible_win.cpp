#include "win/accesible_win.h"

#include <commctrl.h>
#include <oleacc.h>

#include <array>
#include <map>
#include <new>
#include <utility>
#include <vector>

#include "engine/juego.h"
#include "vista/seleccion.h"
#include "win/escala.h"
#include "win/utf.h"

namespace quindor::win {

using vista::accesible::Item;
using Tipo = vista::accesible::Tipo;

namespace accesible {

namespace {

LONG vivos = 0;

// Which part of the board an object stands for: the board itself, or one of
// its items.
struct Nodo {
    bool tablero = false;
    Item item{};
};

int posicionFija(Tipo tipo) {
    for (int i = 0; i < vista::accesible::CuantosFijos; ++i)
        if (vista::accesible::Fijos[i] == tipo) return i;
    return -1;
}

}  // namespace

class Objeto;

// What the board's objects read, shared with the front-end's class: the
// window, the game and the selection while connected (null after), the
// narrator, the system's object for the window's client area (its child
// windows), one object per item made on first use and kept, so a screen
// reader always gets the same object for the same item; and what the events
// last told.
struct Contexto : std::enable_shared_from_this<Contexto> {
    HWND hwnd = nullptr;
    const Juego* juego = nullptr;
    const vista::Seleccion* seleccion = nullptr;
    AccesibleTablero::TieneFoco tieneFoco;
    // Starts COM and the accessibility libraries on a screen reader's first
    // question, wherever it comes (the board or a renamed child window).
    std::function<void()> despertar;
    // What the events last told, and what changed since (the board layer's).
    vista::accesible::Observador observador;

    // The system's object for the window's client area: the board's parent
    // and siblings are the window's, which it knows.
    ComPtr<IAccessible> estandar;
    ComPtr<Objeto> tablero;
    std::array<ComPtr<Objeto>, vista::accesible::CuantosFijos> fijos;
    std::array<ComPtr<Objeto>, 29> fichas;  // by set index, 1..28
    // The child windows renamed (AccesibleTablero::nombrar), each with its
    // name, shared with the objects handed out for it.
    std::map<HWND, std::shared_ptr<std::wstring>> nombradas;

    bool conectado() const { return juego != nullptr; }
    const Estado& estado() const { return juego->estado(); }
    bool enfocado() const { return tieneFoco ? tieneFoco() : GetFocus() == hwnd; }
    // The item with the focus, while the board has it.
    std::optional<Item> itemEnfocado() const {
        return enfocado() ? vista::accesible::foco(*juego, *seleccion) : std::nullopt;
    }
    std::wstring nombreDelTablero() const {
        return conectado() ? ancho(vista::accesible::nombreTablero(*juego)) : std::wstring();
    }

    ComPtr<Objeto> objeto(const Item& item);
    ComPtr<Objeto> objetoTablero();
    // Drops the game and every object held: the objects a screen reader
    // still holds answer as disconnected.
    void desconectar();
};

namespace {

VARIANT entero(LONG v) {
    VARIANT r;
    ole::iniciarVariante(&r);
    r.vt = VT_I4;
    r.lVal = v;
    return r;
}

VARIANT yoMismo() { return entero(CHILDID_SELF); }

HRESULT texto(const std::string& utf8, BSTR* salida) {
    if (utf8.empty()) return S_FALSE;
    Bstr b(ancho(utf8));
    if (!b.get()) return E_OUTOFMEMORY;
    *salida = b.soltar();
    return S_OK;
}

bool dentro(const RECT& r, LONG x, LONG y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// The board's child windows (button, arrows, labels), in the order the
// system keeps them; hidden ones too, which their objects say.
std::vector<HWND> hijas(HWND padre) {
    std::vector<HWND> r;
    for (HWND h = GetWindow(padre, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) r.push_back(h);
    return r;
}

// The system's object for a child window, as a VARIANT.
HRESULT objetoVentana(HWND h, VARIANT* v) {
    ComPtr<IDispatch> d;
    const HRESULT hr =
        ole::accesibleDeVentana(h, static_cast<DWORD>(OBJID_WINDOW), __uuidof(IDispatch), reinterpret_cast<void**>(d.poner()));
    if (FAILED(hr)) return hr;
    v->vt = VT_DISPATCH;
    v->pdispVal = d.soltar();
    return S_OK;
}

}  // namespace

// One object of the board's tree: the board, the hand's list, a tile, an end,
// a count, the announcement. It holds nothing of the game: every answer is
// read from the game and the board layer when asked, so no answer is stale.
// Calls on a child id are passed to that child's own object.
class Objeto final : public IAccessible {
public:
    static ComPtr<Objeto> crear(std::shared_ptr<Contexto> ctx, Nodo nodo) {
        // Made with a count of 1, which the ComPtr takes over.
        return ComPtr<Objeto>::adoptar(new (std::nothrow) Objeto(std::move(ctx), nodo));
    }
    Objeto(const Objeto&) = delete;
    Objeto& operator=(const Objeto&) = delete;

    // ---- IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** objeto) override {
        if (!objeto) return E_POINTER;
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
            *objeto = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *objeto = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&cuenta_)); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG n = InterlockedDecrement(&cuenta_);
        if (n == 0) delete this;
        return static_cast<ULONG>(n);
    }

    // ---- IDispatch: screen readers call IAccessible directly; there is no
    // type library to describe it by.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* cuantos) override {
        if (!cuantos) return E_POINTER;
        *cuantos = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        if (info) *info = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

    // ---- IAccessible: the tree
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** padre) override {
        if (!padre) return E_POINTER;
        *padre = nullptr;
        if (!ctx_->conectado()) return CO_E_OBJNOTCONNECTED;
        if (nodo_.tablero) return ctx_->estandar ? ctx_->estandar->get_accParent(padre) : S_FALSE;
        const ComPtr<Objeto> p =
            nodo_.item.tipo == Tipo::Ficha ? ctx_->objeto(Item{Tipo::Mano, 0}) : ctx_->objetoTablero();
        *padre = ComPtr<IDispatch>(p.get()).soltar();
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* cuantos) override {
        if (!cuantos) return E_POINTER;
        *cuantos = 0;
        if (!ctx_->conectado()) return CO_E_OBJNOTCONNECTED;
        if (nodo_.tablero) *cuantos = vista::accesible::CuantosFijos + ventanas();
        else if (nodo_.item.tipo == Tipo::Mano) *cuantos = cuantas(ctx_->estado().Mano);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT id, IDispatch** hijo) override {
        if (!hijo) return E_POINTER;
        *hijo = nullptr;
        if (!ctx_->conectado()) return CO_E_OBJNOTCONNECTED;
        if (id.vt != VT_I4) return E_INVALIDARG;
        ComPtr<IDispatch> d;
        const HRESULT hr = buscarHijo(id.lVal, d);
        *hijo = d.soltar();
        return hr;
    }

    // ---- what an item says
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT id, BSTR* nombre) override {
        return preguntar(id, nombre, &IAccessible::get_accName, [&] {
            if (nodo_.tablero) return texto(estrecho(ctx_->nombreDelTablero()), nombre);
            if (nodo_.item.tipo == Tipo::Anuncio) return texto(ctx_->observador.narrador().ultimo(), nombre);
            return texto(vista::accesible::nombre(*ctx_->juego, nodo_.item), nombre);
        });
    }

    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT id, BSTR* valor) override {
        return preguntar(id, valor, &IAccessible::get_accValue, [] { return DISP_E_MEMBERNOTFOUND; });
    }

    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT id, BSTR* descripcion) override {
        return preguntar(id, descripcion, &IAccessible::get_accDescription, [&] {
            if (nodo_.tablero) return S_FALSE;
            return texto(vista::accesible::descripcion(*ctx_->juego, *ctx_->seleccion, nodo_.item), descripcion);
        });
    }

    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT id, VARIANT* rol) override {
        return preguntar(id, rol, &IAccessible::get_accRole, [&] {
            *rol = entero(papel());
            return S_OK;
        });
    }

    HRESULT STDMETHODCALLTYPE get_accState(VARIANT id, VARIANT* estado) override {
        return preguntar(id, estado, &IAccessible::get_accState, [&] {
            *estado = entero(static_cast<LONG>(estados()));
            return S_OK;
        });
    }

    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT id, BSTR* ayuda) override {
        return preguntar(id, ayuda, &IAccessible::get_accHelp, [] { return S_FALSE; });
    }

    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* archivo, VARIANT, LONG* tema) override {
        if (archivo) *archivo = nullptr;
        if (tema) *tema = 0;
        return DISP_E_MEMBERNOTFOUND;
    }

    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT id, BSTR* atajo) override {
        return preguntar(id, atajo, &IAccessible::get_accKeyboardShortcut, [] { return S_FALSE; });
    }

    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT id, BSTR* accion) override {
        return preguntar(id, accion, &IAccessible::get_accDefaultAction, [] { return S_FALSE; });
    }

    // ---- the focus and the selection
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* foco) override {
        if (!foco) return E_POINTER;
        ole::iniciarVariante(foco);
        if (!ctx_->conectado()) return CO_E_OBJNOTCONNECTED;
        const auto item = ctx_->itemEnfocado();
        if (nodo_.tablero) {
            // Off the board, the focus may be on one of its child windows.
            if (!ctx_->enfocado()) {
                HWND h = GetFocus();
                while (h && GetParent(h) != ctx_->hwnd) h = GetParent(h);
                return h ? objetoVentana(h, foco) : S_FALSE;
            }
            if (!item) {
                *foco = yoMismo();
                return S_OK;
            }
            return valorDe(*item, foco);
        }
        if (!item) return S_FALSE;
        if (*item == nodo_.item) {
            *foco = yoMismo();
            return S_OK;
        }
        if (nodo_.item.tipo == Tipo::Mano && item->tipo == Tipo::Ficha) return valorDe(*item, foco);
        return S_FALSE;
    }

    // The hand's selection is its selected tile.
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* seleccion) override {
        if (!seleccion) return E_POINTER;
        ole::iniciarVariante(seleccion);
        if (!ctx_->conectado()) return CO_E_OBJNOTCONNECTED;
        if (nodo_.tablero || nodo_.item.tipo != Tipo::Mano) return S_FALSE;
        const auto item = vista::accesible::fichaEn(ctx_->estado(), ctx_->seleccion->seleccion());
        return item ? valorDe(*item, seleccion) : S_FALSE;
    }

    // The selection and the lay are the keyboard's and the mouse's: a screen
    // reader gets no way of its own to make a move.
    HRESULT STDMETHODCALLTYPE accSelect(LONG, VARIANT) override {
        return ctx_->conectado() ? DISP_E_MEMBERNOTFOUND : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override {
        return ctx_->conectado() ? DISP_E_MEMBERNOTFOUND : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

    // ---- where it is
    HRESULT STDMETHODCALLTYPE accLocation(LONG* x, LONG* y, LONG* ancho, LONG* alto, VARIANT id) override {
        if (!x || !y || !ancho || !alto) return E_POINTER;
        *x = *y = *ancho = *alto = 0;
        if (!ctx_->conectado()) return CO_E_OBJNOTCONNECTED;
        ComPtr<IAccessible> otro;
        if (const HRESULT hr = delegado(id, otro); FAILED(hr)) return hr;
        if (otro) return otro->accLocation(x, y, ancho, alto, yoMismo());
        const RECT r = caja();
        if (r.right <= r.left || r.bottom <= r.top) return S_FALSE;
        *x = r.left;
        *y = r.top;
        *ancho = r.right - r.left;
        *alto = r.bottom - r.top;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* encontrado) override {
        if (!encontrado) return E_POINTER;
        ole::iniciarVariante(encontrado);
        if (!ctx_->conectado()) return CO_E_OBJNOTCONNECTED;
        if (!dentro(caja(), x, y)) return S_FALSE;
        if (nodo_.tablero) {
            // A child window lies over the board's pictures.
            POINT p{x, y};
            ScreenToClient(ctx_->hwnd, &p);
            HWND h = ChildWindowFromPointEx(ctx_->hwnd, p, CWP_SKIPINVISIBLE);
            if (h && h != ctx_->hwnd) return objetoVentana(h, encontrado);
            // A tile is found through its list; the announcement covers the
            // whole board and is found by no point.
            for (const Tipo t : vista::accesible::Fijos)
                if (t != Tipo::Anuncio && dentro(ctx_->objeto(Item{t, 0})->caja(), x, y))
                    return valorDe(Item{t, 0}, encontrado);
            for (int k = 1; k <= cuantas(ctx_->estado().Mano); ++k)
                if (dentro(ctx_->objeto(*vista::accesible::fichaEn(ctx_->estado(), k))->caja(), x, y))
                    return valorDe(Item{Tipo::Mano, 0}, encontrado);
        } else if (nodo_.item.tipo == Tipo::Mano) {
            for (int k = 1; k <= cuantas(ctx_->estado().Mano); ++k) {
                const Item f = *vista::accesible::fichaEn(ctx_->estado(), k);
                if (dentro(ctx_->objeto(f)->caja(), x, y)) return valorDe(f, encontrado);
            }
        }
        *encontrado = yoMismo();
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE accNavigate(LONG direccion, VARIANT desde, VARIANT* destino) override {
        if (!destino) return E_POINTER;
        ole::iniciarVariante(destino);
        if (!ctx_->conectado()) return CO_E_OBJNOTCONNECTED;
        ComPtr<IAccessible> otro;
        if (const HRESULT hr = delegado(desde, otro); FAILED(hr)) return hr;
        if (otro) return otro->accNavigate(direccion, yoMismo(), destino);
        switch (direccion) {
        case NAVDIR_FIRSTCHILD:
        case NAVDIR_LASTCHILD: {
            LONG n = 0;
            get_accChildCount(&n);
            if (n == 0) return S_FALSE;
            return valorDeHijo(direccion == NAVDIR_FIRSTCHILD ? 1 : n, destino);
        }
        case NAVDIR_NEXT:
        case NAVDIR_PREVIOUS: {
            const int paso = direccion == NAVDIR_NEXT ? 1 : -1;
            // The board's siblings are the window's: the system knows them.
            if (nodo_.tablero) return ctx_->estandar ? ctx_->estandar->accNavigate(direccion, desde, destino) : S_FALSE;
            if (nodo_.item.tipo == Tipo::Ficha) {
                const int k = vista::accesible::slotDe(ctx_->estado(), nodo_.item.indice);
                if (k == 0) return S_FALSE;
                const auto vecina = vista::accesible::fichaEn(ctx_->estado(), k + paso);
                return vecina ? valorDe(*vecina, destino) : S_FALSE;
            }
            LONG n = 0;
            ctx_->objetoTablero()->get_accChildCount(&n);
            const LONG i = posicionFija(nodo_.item.tipo) + 1 + paso;
            if (i < 1 || i > n) return S_FALSE;
            return ctx_->objetoTablero()->valorDeHijo(i, destino);
        }
        case NAVDIR_UP:
        case NAVDIR_DOWN:
        case NAVDIR_LEFT:
        case NAVDIR_RIGHT: return S_FALSE;  // no spatial map of the board
        default: return E_INVALIDARG;
        }
    }

    // ---- for the rest of this file
    // The item's box on the screen; the whole client area for the board.
    RECT caja() const {
        POINT origen{0, 0};
        ClientToScreen(ctx_->hwnd, &origen);
        if (nodo_.tablero) {
            RECT r{};
            GetClientRect(ctx_->hwnd, &r);
            OffsetRect(&r, origen.x, origen.y);
            return r;
        }
        return enPantalla(vista::accesible::caja(ctx_->estado(), nodo_.item), dpiDe(ctx_->hwnd), origen);
    }

    // Child i of this object (1-based) as a VARIANT: every item is an object
    // of its own, so always an IDispatch.
    HRESULT valorDeHijo(LONG i, VARIANT* v) {
        ComPtr<IDispatch> d;
        const HRESULT hr = buscarHijo(i, d);
        if (hr != S_OK) return hr;
        v->vt = VT_DISPATCH;
        v->pdispVal = d.soltar();
        return S_OK;
    }

private:
    Objeto(std::shared_ptr<Contexto> ctx, Nodo nodo) : ctx_(std::move(ctx)), nodo_(nodo) {
        InterlockedIncrement(&vivos);
    }
    ~Objeto() { InterlockedDecrement(&vivos); }

    // Child windows of the board.
    LONG ventanas() const {
        return static_cast<LONG>(hijas(ctx_->hwnd).size());
    }

    // The child with this id, as the header describes the ids.
    HRESULT buscarHijo(LONG id, ComPtr<IDispatch>& d) {
        const Estado& e = ctx_->estado();
        std::optional<Item> item;
        if (id < 0) {
            item = Item{Tipo::Ficha, -id};
            if (-id > 28 || !vista::accesible::presente(e, *item)) return E_INVALIDARG;
            if (!nodo_.tablero && nodo_.item.tipo != Tipo::Mano) return E_INVALIDARG;
        } else if (id == CHILDID_SELF) {
            return E_INVALIDARG;
        } else if (nodo_.tablero) {
            if (id <= vista::accesible::CuantosFijos) {
                item = Item{vista::accesible::Fijos[id - 1], 0};
            } else if (const auto h = hijas(ctx_->hwnd); id - vista::accesible::CuantosFijos <= static_cast<LONG>(h.size())) {
                return ole::accesibleDeVentana(h[static_cast<std::size_t>(id - PrimeraVentana)],
                                               static_cast<DWORD>(OBJID_WINDOW), __uuidof(IDispatch),
                                               reinterpret_cast<void**>(d.poner()));
            }
        } else if (nodo_.item.tipo == Tipo::Mano) {
            item = vista::accesible::fichaEn(e, static_cast<int>(id));
        }
        if (!item) return E_INVALIDARG;
        d = ComPtr<IDispatch>(ctx_->objeto(*item).get());
        return S_OK;
    }

    // The object to ask for child id v, or none when it is this one.
    HRESULT delegado(const VARIANT& v, ComPtr<IAccessible>& otro) {
        if (v.vt == VT_EMPTY) return S_OK;
        if (v.vt != VT_I4) return E_INVALIDARG;
        if (v.lVal == CHILDID_SELF) return S_OK;
        ComPtr<IDispatch> d;
        if (const HRESULT hr = buscarHijo(v.lVal, d); hr != S_OK) return FAILED(hr) ? hr : E_INVALIDARG;
        otro = d.como<IAccessible>();
        return otro ? S_OK : E_INVALIDARG;
    }

    // A question about child id v: answered by this object (propio) or
    // passed to the child's object (metodo).
    template <class Salida, class Propio>
    HRESULT preguntar(const VARIANT& v, Salida* salida, HRESULT (STDMETHODCALLTYPE IAccessible::*metodo)(VARIANT, Salida*),
                      Propio propio) {
        if (!salida) return E_POINTER;
        if constexpr (std::is_same_v<Salida, VARIANT>)
            ole::iniciarVariante(salida);
        else
            *salida = nullptr;
        if (!ctx_->conectado()) return CO_E_OBJNOTCONNECTED;
        ComPtr<IAccessible> otro;
        if (const HRESULT hr = delegado(v, otro); FAILED(hr)) return hr;
        if (otro) return (otro.get()->*metodo)(yoMismo(), salida);
        return propio();
    }

    HRESULT valorDe(const Item& item, VARIANT* v) {
        v->vt = VT_DISPATCH;
        v->pdispVal = ComPtr<IDispatch>(ctx_->objeto(item).get()).soltar();
        return S_OK;
    }

    LONG papel() const {
        if (nodo_.tablero) return ROLE_SYSTEM_PANE;
        switch (nodo_.item.tipo) {
        case Tipo::Mano: return ROLE_SYSTEM_LIST;
        case Tipo::Ficha: return ROLE_SYSTEM_LISTITEM;
        // Narrator and NVDA speak an alert when it is raised, focused or not.
        case Tipo::Anuncio: return ROLE_SYSTEM_ALERT;
        default: return ROLE_SYSTEM_STATICTEXT;
        }
    }

    DWORD estados() const {
        if (nodo_.tablero) return STATE_SYSTEM_FOCUSABLE | (ctx_->enfocado() ? STATE_SYSTEM_FOCUSED : 0);
        const Estado& e = ctx_->estado();
        // A tile's object outlives its stay in the hand.
        if (!vista::accesible::presente(e, nodo_.item)) return STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_UNAVAILABLE;
        const bool enFoco = ctx_->itemEnfocado() == nodo_.item;
        switch (nodo_.item.tipo) {
        case Tipo::Ficha: {
            DWORD s = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
            if (vista::accesible::slotDe(e, nodo_.item.indice) == ctx_->seleccion->seleccion()) s |= STATE_SYSTEM_SELECTED;
            if (enFoco) s |= STATE_SYSTEM_FOCUSED;
            return s;
        }
        case Tipo::ExtremoIzquierdo:
        case Tipo::ExtremoDerecho: {
            // An end takes the focus while a tile that fits both is lifted.
            DWORD s = STATE_SYSTEM_READONLY;
            if (ctx_->seleccion->levantada()) s |= STATE_SYSTEM_FOCUSABLE;
            if (enFoco) s |= STATE_SYSTEM_FOCUSED;
            return s;
        }
        default: return STATE_SYSTEM_READONLY;
        }
    }

    LONG cuenta_ = 1;
    std::shared_ptr<Contexto> ctx_;
    Nodo nodo_;
};

// A child window's own object, its window's or its client's as the system
// makes it, under the name the board layer gives it. Everything else is the
// system object's answer.
class Renombrado final : public IAccessible, public IOleWindow {
public:
    static ComPtr<IAccessible> crear(HWND hwnd, LONG objeto, std::shared_ptr<const std::wstring> nombre) {
        ComPtr<IAccessible> propio;
        if (FAILED(ole::accesibleEstandar(hwnd, objeto, __uuidof(IAccessible),
                                             reinterpret_cast<void**>(propio.poner()))))
            return {};
        auto* r = new (std::nothrow) Renombrado(hwnd, std::move(propio), std::move(nombre));
        return ComPtr<IAccessible>::adoptar(r ? static_cast<IAccessible*>(r) : nullptr);
    }
    Renombrado(const Renombrado&) = delete;
    Renombrado& operator=(const Renombrado&) = delete;

    // ---- IUnknown: one identity for both interfaces.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** objeto) override {
        if (!objeto) return E_POINTER;
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
            *objeto = static_cast<IAccessible*>(this);
        } else if (iid == __uuidof(IOleWindow)) {
            // How WindowFromAccessibleObject finds the window.
            *objeto = static_cast<IOleWindow*>(this);
        } else {
            *objeto = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&cuenta_)); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG n = InterlockedDecrement(&cuenta_);
        if (n == 0) delete this;
        return static_cast<ULONG>(n);
    }

    // ---- IOleWindow
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* h) override {
        if (!h) return E_POINTER;
        *h = hwnd_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // ---- IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override { return propio_->GetTypeInfoCount(n); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT i, LCID l, ITypeInfo** t) override { return propio_->GetTypeInfo(i, l, t); }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* n, UINT c, LCID l, DISPID* d) override {
        return propio_->GetIDsOfNames(iid, n, c, l, d);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID d, REFIID iid, LCID l, WORD f, DISPPARAMS* p, VARIANT* r, EXCEPINFO* e,
                                     UINT* a) override {
        return propio_->Invoke(d, iid, l, f, p, r, e, a);
    }

    // ---- IAccessible: the name is ours.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT id, BSTR* nombre) override {
        if (!nombre) return E_POINTER;
        const bool yo = id.vt == VT_EMPTY || (id.vt == VT_I4 && id.lVal == CHILDID_SELF);
        if (!yo) return propio_->get_accName(id, nombre);
        *nombre = nullptr;
        return texto(estrecho(*nombre_), nombre);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** p) override { return propio_->get_accParent(p); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* n) override { return propio_->get_accChildCount(n); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT id, IDispatch** h) override { return propio_->get_accChild(id, h); }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT id, BSTR* v) override { return propio_->get_accValue(id, v); }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT id, BSTR* d) override {
        return propio_->get_accDescription(id, d);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT id, VARIANT* r) override { return propio_->get_accRole(id, r); }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT id, VARIANT* e) override { return propio_->get_accState(id, e); }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT id, BSTR* a) override { return propio_->get_accHelp(id, a); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* f, VARIANT id, LONG* t) override {
        return propio_->get_accHelpTopic(f, id, t);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT id, BSTR* a) override {
        return propio_->get_accKeyboardShortcut(id, a);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* f) override { return propio_->get_accFocus(f); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* s) override { return propio_->get_accSelection(s); }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT id, BSTR* a) override {
        return propio_->get_accDefaultAction(id, a);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG f, VARIANT id) override { return propio_->accSelect(f, id); }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* x, LONG* y, LONG* w, LONG* h, VARIANT id) override {
        return propio_->accLocation(x, y, w, h, id);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG d, VARIANT desde, VARIANT* a) override {
        return propio_->accNavigate(d, desde, a);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* a) override { return propio_->accHitTest(x, y, a); }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT id) override { return propio_->accDoDefaultAction(id); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT id, BSTR v) override { return propio_->put_accValue(id, v); }

private:
    Renombrado(HWND hwnd, ComPtr<IAccessible> propio, std::shared_ptr<const std::wstring> nombre)
        : hwnd_(hwnd), propio_(std::move(propio)), nombre_(std::move(nombre)) {
        InterlockedIncrement(&vivos);
    }
    ~Renombrado() { InterlockedDecrement(&vivos); }

    LONG cuenta_ = 1;
    HWND hwnd_;
    ComPtr<IAccessible> propio_;
    std::shared_ptr<const std::wstring> nombre_;
};

namespace {

constexpr UINT_PTR IdSubclase = 0x51;  // the board's renaming of a child window

// A renamed child window's procedure, ahead of its own: its window and
// client objects are the renamed ones.
LRESULT CALLBACK alHija(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR dato) {
    auto* ctx = reinterpret_cast<Contexto*>(dato);
    if (m == WM_GETOBJECT) {
        // The object id travels as a 32-bit value, sign- or zero-extended.
        const auto objeto = static_cast<LONG>(static_cast<DWORD>(l));
        const auto it = ctx->nombradas.find(h);
        if ((objeto == OBJID_CLIENT || objeto == OBJID_WINDOW) && it != ctx->nombradas.end()) {
            if (ctx->despertar) ctx->despertar();
            if (const ComPtr<IAccessible> r = Renombrado::crear(h, objeto, it->second))
                return ole::lresultDeObjeto(__uuidof(IAccessible), w, r.get());
        }
    } else if (m == WM_NCDESTROY) {
        ctx->nombradas.erase(h);
        RemoveWindowSubclass(h, alHija, IdSubclase);
    }
    return DefSubclassProc(h, m, w, l);
}

}  // namespace

ComPtr<Objeto> Contexto::objeto(const Item& item) {
    ComPtr<Objeto>* hueco = nullptr;
    if (item.tipo == Tipo::Ficha) {
        if (item.indice < 1 || item.indice > 28) return {};
        hueco = &fichas[static_cast<std::size_t>(item.indice)];
    } else {
        hueco = &fijos[static_cast<std::size_t>(posicionFija(item.tipo))];
    }
    if (!*hueco) *hueco = Objeto::crear(shared_from_this(), Nodo{false, item});
    return *hueco;
}

ComPtr<Objeto> Contexto::objetoTablero() {
    if (!tablero) tablero = Objeto::crear(shared_from_this(), Nodo{true, {}});
    return tablero;
}

void Contexto::desconectar() {
    despertar = nullptr;  // its board is going
    juego = nullptr;
    seleccion = nullptr;
    tieneFoco = nullptr;
    // The objects hold this context; dropping them here breaks the cycle.
    tablero.reset();
    for (auto& o : fijos) o.reset();
    for (auto& o : fichas) o.reset();
    estandar.reset();
    for (const auto& [h, nombre] : nombradas) RemoveWindowSubclass(h, alHija, IdSubclase);
    nombradas.clear();
}

LONG idHijo(const Item& item) {
    if (item.tipo == Tipo::Ficha) return -item.indice;
    return posicionFija(item.tipo) + 1;
}

std::optional<Item> itemDeId(LONG id) {
    if (id < 0 && id >= -28) return Item{Tipo::Ficha, static_cast<int>(-id)};
    if (id >= 1 && id <= vista::accesible::CuantosFijos) return Item{vista::accesible::Fijos[id - 1], 0};
    return std::nullopt;
}

RECT enPantalla(const vista::Rect& caja, UINT dpi, POINT origen) {
    RECT r = escalar(Area{caja.x, caja.y, caja.ancho, caja.alto}, dpi);
    OffsetRect(&r, origen.x, origen.y);
    return r;
}

long objetosVivos() { return InterlockedCompareExchange(&vivos, 0, 0); }

}  // namespace accesible

using accesible::Contexto;

AccesibleTablero::AccesibleTablero(HWND tablero, const Juego& juego, const vista::Seleccion& seleccion,
                                   TieneFoco tieneFoco, uia::Avisar avisar)
    : ctx_(std::make_shared<Contexto>()), avisar_(avisar) {
    ctx_->hwnd = tablero;
    ctx_->juego = &juego;
    ctx_->seleccion = &seleccion;
    ctx_->tieneFoco = std::move(tieneFoco);
    ctx_->despertar = [this] { despertar(); };
}

AccesibleTablero::~AccesibleTablero() {
    if (proveedor_) proveedor_->desconectar();
    proveedor_.reset();
    ctx_->desconectar();
}

void AccesibleTablero::despertar() {
    if (com_) return;
    com_.emplace();
    // Without it the board has no parent and no siblings to show.
    if (FAILED(ole::accesibleEstandar(ctx_->hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                      reinterpret_cast<void**>(ctx_->estandar.poner()))))
        ctx_->estandar.reset();
}

LRESULT AccesibleTablero::responder(WPARAM w, LPARAM l) {
    // The object id travels as a 32-bit value, sign- or zero-extended.
    const LONG objeto = static_cast<LONG>(static_cast<DWORD>(l));
    if (objeto == uia::ObjetoRaiz) {
        // A UI Automation client is here: the board is served to it through
        // Active Accessibility, which it asks next.
        despertar();
        return 0;
    }
    if (objeto != OBJID_CLIENT) return 0;
    despertar();
    const ComPtr<accesible::Objeto> tablero = ctx_->objetoTablero();
    return ole::lresultDeObjeto(__uuidof(IAccessible), w,
                                reinterpret_cast<IUnknown*>(static_cast<IAccessible*>(tablero.get())));
}

const std::string& AccesibleTablero::ultimoAnuncio() const { return ctx_->observador.narrador().ultimo(); }

void AccesibleTablero::enviar(DWORD evento, LONG id) const { NotifyWinEvent(evento, ctx_->hwnd, OBJID_CLIENT, id); }

void AccesibleTablero::posicionCambio() {
    Contexto& c = *ctx_;
    const vista::accesible::Cambios cambios = c.observador.mirar(*c.juego, *c.seleccion, c.enfocado());

    // A tile's object stands for the tile: tiles that left the hand are
    // destroyed, tiles that came are created, the others may now fit
    // elsewhere; the list's order changed with its members.
    for (const int indice : cambios.quitadas) enviar(EVENT_OBJECT_DESTROY, -indice);
    for (const int indice : cambios.nuevas) enviar(EVENT_OBJECT_CREATE, -indice);
    for (const int indice : cambios.descritas) enviar(EVENT_OBJECT_DESCRIPTIONCHANGE, -indice);
    if (cambios.manoReordenada) enviar(EVENT_OBJECT_REORDER, accesible::idHijo(Item{Tipo::Mano, 0}));

    // The board's name and its items' follow the language; the ends and the
    // counts follow the game.
    if (cambios.tableroRenombrado) enviar(EVENT_OBJECT_NAMECHANGE, CHILDID_SELF);
    for (const Item& item : cambios.renombrados) enviar(EVENT_OBJECT_NAMECHANGE, accesible::idHijo(item));

    // Another tile now at the selected place, or the selection moved: a new
    // item has the focus. Told before the announcement, which it would cut.
    if (cambios.foco) enviar(EVENT_OBJECT_FOCUS, accesible::idHijo(*cambios.foco));
    if (!cambios.anuncio.empty()) anunciar(cambios.anuncio);
}

void AccesibleTablero::nombrar(HWND hija, std::string_view nombre) {
    std::shared_ptr<std::wstring>& n = ctx_->nombradas[hija];
    std::wstring nuevo = ancho(nombre);
    if (!n) {
        n = std::make_shared<std::wstring>();
        SetWindowSubclass(hija, accesible::alHija, accesible::IdSubclase, reinterpret_cast<DWORD_PTR>(ctx_.get()));
    } else if (*n == nuevo) {
        return;
    }
    // Objects already handed out read the new name too.
    *n = std::move(nuevo);
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hija, OBJID_CLIENT, CHILDID_SELF);
}

void AccesibleTablero::focoEntra() {
    Contexto& c = *ctx_;
    if (const auto foco = c.observador.focoEntra(*c.juego, *c.seleccion)) enviar(EVENT_OBJECT_FOCUS, accesible::idHijo(*foco));
}

void AccesibleTablero::anunciar(const std::string& texto) {
    if (avisar_ && despierto()) {
        if (!proveedor_) {
            const Contexto* c = ctx_.get();
            // Disconnected in the destructor, before the context goes.
            proveedor_ = uia::ProveedorVentana::crear(ctx_->hwnd, [c] { return c->nombreDelTablero(); });
        }
        Bstr dicho(ancho(texto));
        Bstr actividad(L"Quindor.Anuncio");
        if (proveedor_ && dicho.get() && actividad.get())
            avisar_(proveedor_.get(), uia::TipoAccionCompletada, uia::ProcesarTodos, dicho.get(), actividad.get());
    }
    // What Active Accessibility's readers follow: the alert item takes the
    // text and raises itself.
    const LONG id = accesible::idHijo(Item{Tipo::Anuncio, 0});
    enviar(EVENT_OBJECT_NAMECHANGE, id);
    enviar(EVENT_SYSTEM_ALERT, id);
}

}  // namespace quindor::win
