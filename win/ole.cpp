/*
 * Every COM, Automation and accessibility call goes through one process-wide table of function
 * pointers, filled from ole32, oleaut32 and oleacc. Each wrapper reads its pointer from that table
 * and, when the pointer is null, returns SinBiblioteca, null or 0 instead of calling. The table is
 * a function-local static, so the loading happens once, on the first wrapper call that reaches it.
 * The modules then stay loaded until static destruction.
 */
#include "win/ole.h"

#include <oleacc.h>

#include "win/manijas.h"

namespace quindor::win::ole {

namespace {

// The three libraries and the functions used of each. decltype names each
// function's type without referring to the function itself, so the linker
// makes no import of it.
class Bibliotecas {
public:
    // The function-local static is built once, on the first call and under the language's
    // thread-safe initialisation. A failed load leaves every pointer null for good and is never
    // retried.
    static const Bibliotecas& las() {
        static const Bibliotecas b;
        return b;
    }
    Bibliotecas(const Bibliotecas&) = delete;
    Bibliotecas& operator=(const Bibliotecas&) = delete;
    ~Bibliotecas() = default;

    decltype(&::CoInitializeEx) coInitializeEx = nullptr;
    decltype(&::CoUninitialize) coUninitialize = nullptr;
    decltype(&::SysAllocStringLen) sysAllocStringLen = nullptr;
    decltype(&::SysFreeString) sysFreeString = nullptr;
    decltype(&::SysStringLen) sysStringLen = nullptr;
    decltype(&::VariantClear) variantClear = nullptr;
    decltype(&::CreateStdAccessibleObject) createStdAccessibleObject = nullptr;
    decltype(&::LresultFromObject) lresultFromObject = nullptr;
    decltype(&::AccessibleObjectFromWindow) accessibleObjectFromWindow = nullptr;

private:
    Bibliotecas()
        : ole32_(cargarDelSistema(L"ole32.dll")),
          oleaut32_(cargarDelSistema(L"oleaut32.dll")),
          oleacc_(cargarDelSistema(L"oleacc.dll")) {
        // All or nothing: the objects need every one of them.
        if (!ole32_ || !oleaut32_ || !oleacc_) return;
        // A module that loads but lacks one export leaves only that pointer null, and only its
        // wrapper then fails.
        coInitializeEx = funcionDe<decltype(coInitializeEx)>(ole32_, "CoInitializeEx");
        coUninitialize = funcionDe<decltype(coUninitialize)>(ole32_, "CoUninitialize");
        sysAllocStringLen = funcionDe<decltype(sysAllocStringLen)>(oleaut32_, "SysAllocStringLen");
        sysFreeString = funcionDe<decltype(sysFreeString)>(oleaut32_, "SysFreeString");
        sysStringLen = funcionDe<decltype(sysStringLen)>(oleaut32_, "SysStringLen");
        variantClear = funcionDe<decltype(variantClear)>(oleaut32_, "VariantClear");
        createStdAccessibleObject = funcionDe<decltype(createStdAccessibleObject)>(oleacc_, "CreateStdAccessibleObject");
        lresultFromObject = funcionDe<decltype(lresultFromObject)>(oleacc_, "LresultFromObject");
        accessibleObjectFromWindow =
            funcionDe<decltype(accessibleObjectFromWindow)>(oleacc_, "AccessibleObjectFromWindow");
    }

    // Freed in the reverse order: oleacc, oleaut32, ole32.
    Modulo ole32_;
    Modulo oleaut32_;
    Modulo oleacc_;
};

// Every HRESULT wrapper returns this error when its function was not found, so callers can tell a
// missing library from a failure of the call itself.
constexpr HRESULT SinBiblioteca = HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND);

}  // namespace

// Each success is one CoInitializeEx reference. terminarCom does nothing when the pointer is null,
// so a start that failed for lack of ole32 needs no balancing.
HRESULT iniciarCom() {
    const auto f = Bibliotecas::las().coInitializeEx;
    return f ? f(nullptr, COINIT_APARTMENTTHREADED) : SinBiblioteca;
}

void terminarCom() {
    if (const auto f = Bibliotecas::las().coUninitialize) f();
}

BSTR nuevoBstr(const OLECHAR* texto, UINT largo) {
    const auto f = Bibliotecas::las().sysAllocStringLen;
    return f ? f(texto, largo) : nullptr;
}

void liberarBstr(BSTR b) {
    // Nothing to free needs no library: a BSTR comes only from one loaded.
    if (!b) return;
    if (const auto f = Bibliotecas::las().sysFreeString) f(b);
}

// A null BSTR counts as zero length and never touches the table.
UINT largoBstr(BSTR b) {
    if (!b) return 0;
    const auto f = Bibliotecas::las().sysStringLen;
    return f ? f(b) : 0;
}

HRESULT limpiarVariante(VARIANT* v) {
    // An empty VARIANT holds nothing to release.
    if (v->vt == VT_EMPTY) return S_OK;
    const auto f = Bibliotecas::las().variantClear;
    return f ? f(v) : SinBiblioteca;
}

HRESULT accesibleEstandar(HWND ventana, LONG objeto, REFIID iid, void** salida) {
    const auto f = Bibliotecas::las().createStdAccessibleObject;
    if (f) return f(ventana, objeto, iid, salida);
    *salida = nullptr;
    return SinBiblioteca;
}

LRESULT lresultDeObjeto(REFIID iid, WPARAM w, IUnknown* objeto) {
    const auto f = Bibliotecas::las().lresultFromObject;
    return f ? f(iid, w, objeto) : 0;
}

HRESULT accesibleDeVentana(HWND ventana, DWORD objeto, REFIID iid, void** salida) {
    const auto f = Bibliotecas::las().accessibleObjectFromWindow;
    if (f) return f(ventana, objeto, iid, salida);
    *salida = nullptr;
    return SinBiblioteca;
}

}  // namespace quindor::win::ole
