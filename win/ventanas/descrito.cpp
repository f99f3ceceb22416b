#include "win/ventanas/descrito.h"

#include <oleacc.h>

#include <new>
#include <utility>

#include "win/com.h"
#include "win/ole.h"

namespace quindor::win {

namespace {

// The system's client object with the description ours; every other answer
// is the system object's.
class Descrito final : public IAccessible, public IOleWindow {
public:
    static ComPtr<IAccessible> crear(HWND hwnd, std::wstring descripcion) {
        ComPtr<IAccessible> propio;
        if (FAILED(ole::accesibleEstandar(hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                             reinterpret_cast<void**>(propio.poner()))))
            return {};
        auto* d = new (std::nothrow) Descrito(hwnd, std::move(propio), std::move(descripcion));
        return ComPtr<IAccessible>::adoptar(d ? static_cast<IAccessible*>(d) : nullptr);
    }
    Descrito(const Descrito&) = delete;
    Descrito& operator=(const Descrito&) = delete;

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

    // ---- IAccessible: the description is ours.
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT id, BSTR* d) override {
        if (!d) return E_POINTER;
        const bool yo = id.vt == VT_EMPTY || (id.vt == VT_I4 && id.lVal == CHILDID_SELF);
        if (!yo) return propio_->get_accDescription(id, d);
        Bstr b(descripcion_);
        if (!b.get()) return E_OUTOFMEMORY;
        *d = b.soltar();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT id, BSTR* n) override { return propio_->get_accName(id, n); }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** p) override { return propio_->get_accParent(p); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* n) override { return propio_->get_accChildCount(n); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT id, IDispatch** h) override { return propio_->get_accChild(id, h); }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT id, BSTR* v) override { return propio_->get_accValue(id, v); }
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
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT id, BSTR n) override { return propio_->put_accName(id, n); }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT id, BSTR v) override { return propio_->put_accValue(id, v); }

private:
    Descrito(HWND hwnd, ComPtr<IAccessible> propio, std::wstring descripcion)
        : hwnd_(hwnd), propio_(std::move(propio)), descripcion_(std::move(descripcion)) {}
    ~Descrito() = default;

    LONG cuenta_ = 1;
    HWND hwnd_;
    ComPtr<IAccessible> propio_;
    std::wstring descripcion_;
};

}  // namespace

LRESULT objetoDescrito(HWND hwnd, WPARAM w, LPARAM l, const std::wstring& descripcion) {
    // The object id travels as a 32-bit value, sign- or zero-extended.
    if (static_cast<LONG>(static_cast<DWORD>(l)) != OBJID_CLIENT || descripcion.empty()) return 0;
    const ComPtr<IAccessible> d = Descrito::crear(hwnd, descripcion);
    return d ? ole::lresultDeObjeto(__uuidof(IAccessible), w, d.get()) : 0;
}

}  // namespace quindor::win
