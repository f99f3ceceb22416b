// An accessible object of the system's (a window's or client's IAccessible
// as oleacc makes it for a standard window) answered through one of ours:
// every question goes to the system's object, but for those a subclass
// answers itself (a renamed child window's name, a dialog's description).
// It is also the window's IOleWindow, which is how WindowFromAccessibleObject
// finds the window.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <utility>

#include "win/com.h"
#include "win/objeto_com.h"
#include "win/ole.h"

namespace quindor::win {

class ObjetoDelSistema : public ObjetoCom<Interfaz<IAccessible, IDispatch>, Interfaz<IOleWindow>> {
public:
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

    // ---- IAccessible
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT id, BSTR* n) override { return propio_->get_accName(id, n); }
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
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT id, BSTR n) override { return propio_->put_accName(id, n); }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT id, BSTR v) override { return propio_->put_accValue(id, v); }

protected:
    // The system's object objeto (OBJID_WINDOW, OBJID_CLIENT) of hwnd; empty
    // when it cannot be made.
    static ComPtr<IAccessible> delSistema(HWND hwnd, LONG objeto) {
        ComPtr<IAccessible> propio;
        if (FAILED(ole::accesibleEstandar(hwnd, objeto, __uuidof(IAccessible),
                                             reinterpret_cast<void**>(propio.poner()))))
            return {};
        return propio;
    }
    // The question is about the object itself, not one of its children.
    static bool esElMismo(const VARIANT& id) { return id.vt == VT_EMPTY || (id.vt == VT_I4 && id.lVal == CHILDID_SELF); }

    ObjetoDelSistema(HWND hwnd, ComPtr<IAccessible> propio) : hwnd_(hwnd), propio_(std::move(propio)) {}

    HWND hwnd_;
    ComPtr<IAccessible> propio_;
};

}  // namespace quindor::win
