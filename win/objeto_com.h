// The IUnknown of an object of ours that COM clients hold (the board's
// accessible objects, a renamed child window's, the UI Automation provider):
// the reference count, the object's end when the last reference goes, and
// QueryInterface over the interfaces it implements. Each is named with
// Interfaz<I, Bases...>: the object answers I's id and its bases' (an
// IAccessible is an IDispatch too) with I; IUnknown with the first interface,
// so an object has one identity whatever it is asked for.
//
// An object starts with a count of 1, which the maker hands to
// ComPtr::adoptar. Make them with new, never on the stack: the last Release
// deletes.
#pragma once

#include <windows.h>

#include <unknwn.h>

namespace quindor::win {

template <class I, class... Bases>
struct Interfaz {
    using Tipo = I;
    static bool responde(REFIID iid) { return iid == __uuidof(I) || (... || (iid == __uuidof(Bases))); }
};

template <class Primera, class... Otras>
class ObjetoCom : public Primera::Tipo, public Otras::Tipo... {
public:
    ObjetoCom(const ObjetoCom&) = delete;
    ObjetoCom& operator=(const ObjetoCom&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** objeto) final {
        if (!objeto) return E_POINTER;
        *objeto = nullptr;
        if (iid == __uuidof(IUnknown) || Primera::responde(iid))
            *objeto = static_cast<typename Primera::Tipo*>(this);
        else
            (void)(... || (Otras::responde(iid) && (*objeto = static_cast<typename Otras::Tipo*>(this))));
        if (!*objeto) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() final { return static_cast<ULONG>(InterlockedIncrement(&cuenta_)); }
    ULONG STDMETHODCALLTYPE Release() final {
        const LONG n = InterlockedDecrement(&cuenta_);
        if (n == 0) delete this;
        return static_cast<ULONG>(n);
    }

protected:
    ObjetoCom() = default;
    // Virtual: Release deletes through this class.
    virtual ~ObjetoCom() = default;

private:
    LONG cuenta_ = 1;
};

}  // namespace quindor::win
