/*
 * Answers a screen reader's IAccessible calls for each node of the board's tree, reading every
 * answer from the game, the selection and the board layer when asked. Each call first clears its
 * output and then checks the context: after desconectar it answers CO_E_OBJNOTCONNECTED. A call
 * that names a child id goes through delegado and buscarHijo to that child's own cached object,
 * which is asked about itself with CHILDID_SELF. Otherwise preguntar runs this object's own
 * answer. The board's children are the fixed items and then the window's child windows; the hand's
 * children are its slots; negative ids name tiles by set index. Boxes from the board layer are
 * turned into screen coordinates for locations and hit tests.
 */
#include "win/accesible/objeto.h"

#include <new>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "vista/seleccion.h"
#include "win/escala.h"
#include "win/utf.h"

namespace quindor::win::accesible {

using vista::accesible::Item;
using Tipo = vista::accesible::Tipo;

namespace {

// A VT_I4 VARIANT, the form in which CHILDID_SELF and role and state codes are returned.
VARIANT entero(LONG v) {
    VARIANT r;
    ole::iniciarVariante(&r);
    r.vt = VT_I4;
    r.lVal = v;
    return r;
}

// The id passed when a call is forwarded, so the child's object answers for itself; also the
// answer "this object" in focus, hit-test and navigation results.
VARIANT yoMismo() { return entero(CHILDID_SELF); }

// Half-open box: a point on the right or bottom edge is outside, so adjoining boxes never both
// claim it; with left 10 and right 20, x 19 is in and x 20 is out.
bool dentro(const RECT& r, LONG x, LONG y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// The board's child windows (button, arrows, labels), in the order the
// system keeps them; hidden ones too, which their objects say.
std::vector<HWND> hijas(HWND padre) {
    std::vector<HWND> r;
    // GW_CHILD gives the first direct child and GW_HWNDNEXT each following one; grandchildren are
    // not listed.
    for (HWND h = GetWindow(padre, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) r.push_back(h);
    return r;
}

// The system's object for a child window, as a VARIANT.
HRESULT objetoVentana(HWND h, VARIANT* v) {
    ComPtr<IDispatch> d;
    const HRESULT hr =
        ole::accesibleDeVentana(h, static_cast<DWORD>(OBJID_WINDOW), __uuidof(IDispatch), reinterpret_cast<void**>(d.poner()));
    // On failure the VARIANT is left as the caller set it.
    if (FAILED(hr)) return hr;
    v->vt = VT_DISPATCH;
    // soltar passes the reference to the caller, who owns it inside the VARIANT.
    v->pdispVal = d.soltar();
    return S_OK;
}

}  // namespace

ComPtr<Objeto> Objeto::crear(std::shared_ptr<Contexto> ctx, Nodo nodo) {
    // Made with a count of 1, which the ComPtr takes over.
    return ComPtr<Objeto>::adoptar(new (std::nothrow) Objeto(std::move(ctx), nodo));
}

template <class Salida, class Propio>
HRESULT Objeto::preguntar(const VARIANT& v, Salida* salida,
                          HRESULT (STDMETHODCALLTYPE IAccessible::*metodo)(VARIANT, Salida*), Propio propio) {
    // The output is cleared before any other check, so each failure leaves an empty VARIANT or a
    // null pointer behind.
    if (!salida) return E_POINTER;
    if constexpr (std::is_same_v<Salida, VARIANT>)
        ole::iniciarVariante(salida);
    else
        *salida = nullptr;
    if (!ctx_->conectado()) return CO_E_OBJNOTCONNECTED;
    ComPtr<IAccessible> otro;
    if (const HRESULT hr = delegado(v, otro); FAILED(hr)) return hr;
    // For example, get_accName on the hand with id 3 asks the object of the tile in slot 3 for its
    // own name.
    if (otro) return (otro.get()->*metodo)(yoMismo(), salida);
    return propio();
}

// ---- IDispatch

HRESULT STDMETHODCALLTYPE Objeto::GetTypeInfoCount(UINT* cuantos) {
    if (!cuantos) return E_POINTER;
    *cuantos = 0;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE Objeto::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info) *info = nullptr;
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE Objeto::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }
HRESULT STDMETHODCALLTYPE Objeto::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
    return E_NOTIMPL;
}

// ---- IAccessible: the tree

HRESULT STDMETHODCALLTYPE Objeto::get_accParent(IDispatch** padre) {
    if (!padre) return E_POINTER;
    *padre = nullptr;
    if (!ctx_->conectado()) return CO_E_OBJNOTCONNECTED;
    // The board's parent is whatever the system's client-area object reports; without that object
    // there is no parent to give.
    if (nodo_.tablero) return ctx_->estandar ? ctx_->estandar->get_accParent(padre) : S_FALSE;
    // A tile's parent is the hand's list, every other item's is the board, both taken from the
    // context's cache.
    const ComPtr<Objeto> p =
        nodo_.item.tipo == Tipo::Ficha ? ctx_->objeto(Item{Tipo::Mano, 0}) : ctx_->objetoTablero();
    *padre = ComPtr<IDispatch>(p.get()).soltar();
    return S_OK;
}

HRESULT STDMETHODCALLTYPE Objeto::get_accChildCount(LONG* cuantos) {
    if (!cuantos) return E_POINTER;
    *cuantos = 0;
    if (!ctx_->conectado()) return CO_E_OBJNOTCONNECTED;
    // Board children are every fixed item and then each child window; the hand counts the tiles it
    // holds; any other item has none and keeps 0.
    if (nodo_.tablero) *cuantos = vista::accesible::CuantosFijos + ventanas();
    else if (nodo_.item.tipo == Tipo::Mano) *cuantos = cuantas(ctx_->estado().Mano);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE Objeto::get_accChild(VARIANT id, IDispatch** hijo) {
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

HRESULT STDMETHODCALLTYPE Objeto::get_accName(VARIANT id, BSTR* nombre) {
    return preguntar(id, nombre, &IAccessible::get_accName, [&] {
        // The board's name is built wide by the context and narrowed back to UTF-8 for texto.
        if (nodo_.tablero) return texto(estrecho(ctx_->nombreDelTablero()), nombre);
        // The announcement's name is the observer's last message, so reading it repeats what the
        // events last told.
        if (nodo_.item.tipo == Tipo::Anuncio) return texto(ctx_->observador.ultimo(), nombre);
        return texto(vista::accesible::nombre(*ctx_->juego, nodo_.item), nombre);
    });
}

HRESULT STDMETHODCALLTYPE Objeto::get_accValue(VARIANT id, BSTR* valor) {
    // No item has a value; DISP_E_MEMBERNOTFOUND is the answer for an unsupported property.
    return preguntar(id, valor, &IAccessible::get_accValue, [] { return DISP_E_MEMBERNOTFOUND; });
}

HRESULT STDMETHODCALLTYPE Objeto::get_accDescription(VARIANT id, BSTR* descripcion) {
    return preguntar(id, descripcion, &IAccessible::get_accDescription, [&] {
        // Only items carry a description; the board gives none.
        if (nodo_.tablero) return S_FALSE;
        return texto(vista::accesible::descripcion(*ctx_->juego, *ctx_->seleccion, nodo_.item), descripcion);
    });
}

HRESULT STDMETHODCALLTYPE Objeto::get_accRole(VARIANT id, VARIANT* rol) {
    return preguntar(id, rol, &IAccessible::get_accRole, [&] {
        *rol = entero(papel());
        return S_OK;
    });
}

HRESULT STDMETHODCALLTYPE Objeto::get_accState(VARIANT id, VARIANT* estado) {
    return preguntar(id, estado, &IAccessible::get_accState, [&] {
        *estado = entero(static_cast<LONG>(estados()));
        return S_OK;
    });
}

HRESULT STDMETHODCALLTYPE Objeto::get_accHelp(VARIANT id, BSTR* ayuda) {
    return preguntar(id, ayuda, &IAccessible::get_accHelp, [] { return S_FALSE; });
}

HRESULT STDMETHODCALLTYPE Objeto::get_accHelpTopic(BSTR* archivo, VARIANT, LONG* tema) {
    if (archivo) *archivo = nullptr;
    if (tema) *tema = 0;
    // Not forwarded to a child: no node has a help topic, whatever the id.
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT STDMETHODCALLTYPE Objeto::get_accKeyboardShortcut(VARIANT id, BSTR* atajo) {
    return preguntar(id, atajo, &IAccessible::get_accKeyboardShortcut, [] { return S_FALSE; });
}

HRESULT STDMETHODCALLTYPE Objeto::get_accDefaultAction(VARIANT id, BSTR* accion) {
    return preguntar(id, accion, &IAccessible::get_accDefaultAction, [] { return S_FALSE; });
}

// ---- the focus and the selection

HRESULT STDMETHODCALLTYPE Objeto::get_accFocus(VARIANT* foco) {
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
        // The board has the focus but no item holds it: the board itself is focused.
        if (!item) {
            *foco = yoMismo();
            return S_OK;
        }
        return valorDe(*item, foco);
    }
    // An item answers only while the board has the focus and some item holds it.
    if (!item) return S_FALSE;
    if (*item == nodo_.item) {
        *foco = yoMismo();
        return S_OK;
    }
    // The hand's list reports its focused tile as its focused child; any other item reports only
    // itself.
    if (nodo_.item.tipo == Tipo::Mano && item->tipo == Tipo::Ficha) return valorDe(*item, foco);
    return S_FALSE;
}

HRESULT STDMETHODCALLTYPE Objeto::get_accSelection(VARIANT* seleccion) {
    if (!seleccion) return E_POINTER;
    ole::iniciarVariante(seleccion);
    if (!ctx_->conectado()) return CO_E_OBJNOTCONNECTED;
    if (nodo_.tablero || nodo_.item.tipo != Tipo::Mano) return S_FALSE;
    // manoSlot gives the selected slot; when fichaEn gives no item there, nothing is selected and
    // the answer is S_FALSE.
    const auto item = vista::accesible::fichaEn(ctx_->estado(), ctx_->seleccion->manoSlot());
    return item ? valorDe(*item, seleccion) : S_FALSE;
}

HRESULT STDMETHODCALLTYPE Objeto::accSelect(LONG, VARIANT) {
    return ctx_->conectado() ? DISP_E_MEMBERNOTFOUND : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE Objeto::accDoDefaultAction(VARIANT) {
    return ctx_->conectado() ? DISP_E_MEMBERNOTFOUND : CO_E_OBJNOTCONNECTED;
}

HRESULT STDMETHODCALLTYPE Objeto::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }
HRESULT STDMETHODCALLTYPE Objeto::put_accValue(VARIANT, BSTR) { return E_NOTIMPL; }

// ---- where it is

HRESULT STDMETHODCALLTYPE Objeto::accLocation(LONG* x, LONG* y, LONG* ancho, LONG* alto, VARIANT id) {
    // All four outputs are needed, since all four are written.
    if (!x || !y || !ancho || !alto) return E_POINTER;
    *x = *y = *ancho = *alto = 0;
    if (!ctx_->conectado()) return CO_E_OBJNOTCONNECTED;
    ComPtr<IAccessible> otro;
    if (const HRESULT hr = delegado(id, otro); FAILED(hr)) return hr;
    if (otro) return otro->accLocation(x, y, ancho, alto, yoMismo());
    const RECT r = lugar();
    // An empty or inverted box means the item has no place on screen: S_FALSE with zeros.
    if (r.right <= r.left || r.bottom <= r.top) return S_FALSE;
    *x = r.left;
    *y = r.top;
    *ancho = r.right - r.left;
    *alto = r.bottom - r.top;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE Objeto::accHitTest(LONG x, LONG y, VARIANT* encontrado) {
    if (!encontrado) return E_POINTER;
    ole::iniciarVariante(encontrado);
    if (!ctx_->conectado()) return CO_E_OBJNOTCONNECTED;
    // A point outside this object's own box answers S_FALSE, on the board too.
    if (!dentro(lugar(), x, y)) return S_FALSE;
    if (nodo_.tablero) {
        // A child window lies over the board's pictures.
        POINT p{x, y};
        // ChildWindowFromPointEx takes client coordinates, skips hidden windows and returns the
        // board window itself when no child lies under the point.
        ScreenToClient(ctx_->hwnd, &p);
        HWND h = ChildWindowFromPointEx(ctx_->hwnd, p, CWP_SKIPINVISIBLE);
        if (h && h != ctx_->hwnd) return objetoVentana(h, encontrado);
        // A tile is found through its list; the announcement covers the
        // whole board and is found by no point.
        for (const Tipo t : vista::accesible::Fijos)
            if (t != Tipo::Anuncio && dentro(ctx_->objeto(Item{t, 0})->lugar(), x, y))
                return valorDe(Item{t, 0}, encontrado);
        // Tiles, slots 1 to the hand's count, are tried after the fixed items, so where a fixed
        // item's box overlaps a tile the fixed item wins.
        for (int k = 1; k <= cuantas(ctx_->estado().Mano); ++k)
            if (dentro(ctx_->objeto(*vista::accesible::fichaEn(ctx_->estado(), k))->lugar(), x, y))
                return valorDe(Item{Tipo::Mano, 0}, encontrado);
    } else if (nodo_.item.tipo == Tipo::Mano) {
        // Within the hand's list, the tile under the point; a point in the list's box but on no
        // tile answers the list itself.
        for (int k = 1; k <= cuantas(ctx_->estado().Mano); ++k) {
            const Item f = *vista::accesible::fichaEn(ctx_->estado(), k);
            if (dentro(ctx_->objeto(f)->lugar(), x, y)) return valorDe(f, encontrado);
        }
    }
    *encontrado = yoMismo();
    return S_OK;
}

HRESULT STDMETHODCALLTYPE Objeto::accNavigate(LONG direccion, VARIANT desde, VARIANT* destino) {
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
        // For the board this count includes the child windows, so its last child may be a window.
        get_accChildCount(&n);
        if (n == 0) return S_FALSE;
        // First child is id 1, last is the count; a hand of 5 tiles gives the tile in slot 5 as
        // its last child.
        return valorDeHijo(direccion == NAVDIR_FIRSTCHILD ? 1 : n, destino);
    }
    case NAVDIR_NEXT:
    case NAVDIR_PREVIOUS: {
        const int paso = direccion == NAVDIR_NEXT ? 1 : -1;
        // The board's siblings are the window's: the system knows them.
        if (nodo_.tablero) return ctx_->estandar ? ctx_->estandar->accNavigate(direccion, desde, destino) : S_FALSE;
        if (nodo_.item.tipo == Tipo::Ficha) {
            const int k = vista::accesible::slotDe(ctx_->estado(), nodo_.item.indice);
            // Slot 0 is no place in the hand, so the tile has no neighbour.
            if (k == 0) return S_FALSE;
            // The neighbour is slot k plus or minus 1; when fichaEn gives no item there, S_FALSE.
            const auto vecina = vista::accesible::fichaEn(ctx_->estado(), k + paso);
            return vecina ? valorDe(*vecina, destino) : S_FALSE;
        }
        LONG n = 0;
        ctx_->objetoTablero()->get_accChildCount(&n);
        // A fixed item's child id is its 0-based place plus 1, so its neighbour is one id up or
        // down; place 2 is child 3, and NEXT gives child 4. Bounding by the board's full count
        // lets NEXT from the last fixed item reach the first child window.
        const LONG i = posicionFija(nodo_.item.tipo) + 1 + paso;
        if (i < 1 || i > n) return S_FALSE;
        return ctx_->objetoTablero()->valorDeHijo(i, destino);
    }
    case NAVDIR_UP:
    case NAVDIR_DOWN:
    case NAVDIR_LEFT:
    case NAVDIR_RIGHT: return S_FALSE;  // no spatial map of the board
    // Any other direction value is not one the interface defines here.
    default: return E_INVALIDARG;
    }
}

RECT Objeto::lugar() const {
    POINT origen{0, 0};
    // The client area's top-left on the screen, the offset for both branches.
    ClientToScreen(ctx_->hwnd, &origen);
    if (nodo_.tablero) {
        RECT r{};
        GetClientRect(ctx_->hwnd, &r);
        OffsetRect(&r, origen.x, origen.y);
        return r;
    }
    // The layer's box for the item, turned into screen pixels by enPantalla with the window's DPI
    // and the client origin.
    return enPantalla(vista::accesible::lugar(ctx_->estado(), nodo_.item), dpiDe(ctx_->hwnd), origen);
}

HRESULT Objeto::valorDeHijo(LONG i, VARIANT* v) {
    ComPtr<IDispatch> d;
    const HRESULT hr = buscarHijo(i, d);
    // Any result other than S_OK is passed back with the VARIANT left as the caller set it.
    if (hr != S_OK) return hr;
    v->vt = VT_DISPATCH;
    v->pdispVal = d.soltar();
    return S_OK;
}

LONG Objeto::ventanas() const {
    // Counted afresh on each call, hidden windows included, so the board's child count follows
    // windows as they come and go.
    return static_cast<LONG>(hijas(ctx_->hwnd).size());
}

HRESULT Objeto::buscarHijo(LONG id, ComPtr<IDispatch>& d) {
    const Estado& e = ctx_->estado();
    std::optional<Item> item;
    if (id < 0) {
        // A negative id names a tile by set index: id -7 is tile 7.
        item = Item{Tipo::Ficha, -id};
        if (-id > 28 || !vista::accesible::presente(e, *item)) return E_INVALIDARG;
        // Tile ids are accepted only for tiles present, and only by the board or the hand.
        if (!nodo_.tablero && nodo_.item.tipo != Tipo::Mano) return E_INVALIDARG;
    } else if (id == CHILDID_SELF) {
        // CHILDID_SELF is this object, never a child.
        return E_INVALIDARG;
    } else if (nodo_.tablero) {
        if (id <= vista::accesible::CuantosFijos) {
            // Ids 1 to CuantosFijos are the fixed items in Fijos order: id 1 is Fijos[0].
            item = Item{vista::accesible::Fijos[id - 1], 0};
        } else if (const auto h = hijas(ctx_->hwnd); id - vista::accesible::CuantosFijos <= static_cast<LONG>(h.size())) {
            // An id past the fixed items, up to their count plus the window count, names a child
            // window, indexed from PrimeraVentana; its object is the system's, returned as it
            // comes.
            return ole::accesibleDeVentana(h[static_cast<std::size_t>(id - PrimeraVentana)],
                                           static_cast<DWORD>(OBJID_WINDOW), __uuidof(IDispatch),
                                           reinterpret_cast<void**>(d.poner()));
        }
    } else if (nodo_.item.tipo == Tipo::Mano) {
        // The hand's children are its slots; fichaEn gives no item for a slot without a tile.
        item = vista::accesible::fichaEn(e, static_cast<int>(id));
    }
    // Anything else, such as ids past the windows or any child id put to a fixed item or a tile,
    // is invalid.
    if (!item) return E_INVALIDARG;
    d = ComPtr<IDispatch>(ctx_->objeto(*item).get());
    return S_OK;
}

HRESULT Objeto::delegado(const VARIANT& v, ComPtr<IAccessible>& otro) {
    // An empty VARIANT is taken as this object itself.
    if (v.vt == VT_EMPTY) return S_OK;
    if (v.vt != VT_I4) return E_INVALIDARG;
    if (v.lVal == CHILDID_SELF) return S_OK;
    ComPtr<IDispatch> d;
    // Any lookup other than S_OK becomes a failure, so a forwarded call never goes to an empty
    // pointer.
    if (const HRESULT hr = buscarHijo(v.lVal, d); hr != S_OK) return FAILED(hr) ? hr : E_INVALIDARG;
    // A child whose object does not give IAccessible is treated as an invalid id.
    otro = d.como<IAccessible>();
    return otro ? S_OK : E_INVALIDARG;
}

HRESULT Objeto::valorDe(const Item& item, VARIANT* v) {
    v->vt = VT_DISPATCH;
    // Objects come from the context's cache, so the same item always yields the same object.
    v->pdispVal = ComPtr<IDispatch>(ctx_->objeto(item).get()).soltar();
    return S_OK;
}

LONG Objeto::papel() const {
    if (nodo_.tablero) return ROLE_SYSTEM_PANE;
    switch (vista::accesible::papel(nodo_.item)) {
    case vista::accesible::Papel::Lista: return ROLE_SYSTEM_LIST;
    case vista::accesible::Papel::Opcion: return ROLE_SYSTEM_LISTITEM;
    // Narrator and NVDA speak an alert when it is raised, focused or not.
    case vista::accesible::Papel::Aviso: return ROLE_SYSTEM_ALERT;
    // Plain text falls through to static text.
    case vista::accesible::Papel::Texto: break;
    }
    return ROLE_SYSTEM_STATICTEXT;
}

DWORD Objeto::estados() const {
    // The board can always take the focus and reports it as focused while the window has it.
    if (nodo_.tablero) return STATE_SYSTEM_FOCUSABLE | (ctx_->enfocado() ? STATE_SYSTEM_FOCUSED : 0);
    // A tile's object outlives its stay in the hand.
    const auto e = vista::accesible::estados(*ctx_->juego, *ctx_->seleccion, nodo_.item, ctx_->enfocado());
    // An item no longer present reports itself invisible and unavailable instead of failing.
    if (!e.presente) return STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_UNAVAILABLE;
    DWORD s = 0;
    if (e.enfocable) s |= STATE_SYSTEM_FOCUSABLE;
    if (e.enfocado) s |= STATE_SYSTEM_FOCUSED;
    if (e.seleccionable) s |= STATE_SYSTEM_SELECTABLE;
    if (e.seleccionado) s |= STATE_SYSTEM_SELECTED;
    if (e.soloLectura) s |= STATE_SYSTEM_READONLY;
    return s;
}

}  // namespace quindor::win::accesible
