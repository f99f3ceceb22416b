#include "win/accesible/renombrado.h"

#include <commctrl.h>
#include <oleacc.h>

#include <memory>
#include <new>
#include <string>
#include <utility>

#include "win/accesible/contexto.h"
#include "win/com.h"
#include "win/objeto_com.h"
#include "win/utf.h"

namespace quindor::win::accesible {

namespace {

// A child window's own object, its window's or its client's as the system
// makes it, under the name the board layer gives it. Everything else is the
// system object's answer.
class Renombrado final : public ObjetoCom<Interfaz<IAccessible, IDispatch>, Interfaz<IOleWindow>> {
public:
    static ComPtr<IAccessible> crear(HWND hwnd, LONG objeto, std::shared_ptr<const std::wstring> nombre) {
        ComPtr<IAccessible> propio;
        if (FAILED(ole::accesibleEstandar(hwnd, objeto, __uuidof(IAccessible),
                                             reinterpret_cast<void**>(propio.poner()))))
            return {};
        auto* r = new (std::nothrow) Renombrado(hwnd, std::move(propio), std::move(nombre));
        return ComPtr<IAccessible>::adoptar(r ? static_cast<IAccessible*>(r) : nullptr);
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
        : hwnd_(hwnd), propio_(std::move(propio)), nombre_(std::move(nombre)) {}
    ~Renombrado() override = default;

    Vivo vivo_;
    HWND hwnd_;
    ComPtr<IAccessible> propio_;
    std::shared_ptr<const std::wstring> nombre_;
};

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

void renombrar(HWND hija, Contexto& ctx) {
    SetWindowSubclass(hija, alHija, IdSubclase, reinterpret_cast<DWORD_PTR>(&ctx));
}

void quitarNombre(HWND hija) { RemoveWindowSubclass(hija, alHija, IdSubclase); }

}  // namespace quindor::win::accesible
