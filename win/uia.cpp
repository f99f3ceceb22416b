#include "win/uia.h"

#include <new>
#include <utility>

#include "win/manijas.h"

namespace quindor::win::uia {

namespace {

// UIA_NamePropertyId and UIA_PaneControlTypeId / UIA_ControlTypePropertyId:
// the header that defines them (uiautomationclient.h) is not needed for
// anything else.
constexpr PROPERTYID PropiedadNombre = 30005;
constexpr PROPERTYID PropiedadTipoControl = 30003;
constexpr int ControlPanel = 50033;
// UIA_E_ELEMENTNOTAVAILABLE, from uiautomationcoreapi.h, which MinGW-w64's
// C++ cannot include (a parameter named "new").
constexpr HRESULT NoDisponible = static_cast<HRESULT>(0x80040201);

using AnfitrionDeVentana = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
using Desconectar = HRESULT(WINAPI*)(IRawElementProviderSimple*);

// uiautomationcore, loaded once for the process the first time a
// notification is raised and freed at its end; its functions where it has
// them.
class Nucleo {
public:
    static const Nucleo& el() {
        static const Nucleo nucleo;
        return nucleo;
    }
    Nucleo(const Nucleo&) = delete;
    Nucleo& operator=(const Nucleo&) = delete;
    ~Nucleo() = default;

    Avisar avisar = nullptr;
    AnfitrionDeVentana anfitrion = nullptr;
    Desconectar desconectar = nullptr;

private:
    Nucleo() : modulo_(cargarDelSistema(L"uiautomationcore.dll")) {
        avisar = funcionDe<Avisar>(modulo_, "UiaRaiseNotificationEvent");
        anfitrion = funcionDe<AnfitrionDeVentana>(modulo_, "UiaHostProviderFromHwnd");
        desconectar = funcionDe<Desconectar>(modulo_, "UiaDisconnectProvider");
    }

    Modulo modulo_;
};

}  // namespace

HRESULT WINAPI avisarDelSistema(IRawElementProviderSimple* proveedor, int tipo, int proceso, BSTR texto,
                                BSTR actividad) {
    const Avisar f = Nucleo::el().avisar;
    return f ? f(proveedor, tipo, proceso, texto, actividad) : E_NOTIMPL;
}

ProveedorVentana::ProveedorVentana(HWND ventana, std::function<std::wstring()> nombre)
    : ventana_(ventana), nombre_(std::move(nombre)) {}

ComPtr<ProveedorVentana> ProveedorVentana::crear(HWND ventana, std::function<std::wstring()> nombre) {
    // Made with a count of 1, which the ComPtr takes over.
    return ComPtr<ProveedorVentana>::adoptar(new (std::nothrow) ProveedorVentana(ventana, std::move(nombre)));
}

void ProveedorVentana::desconectar() {
    if (!ventana_) return;
    if (const auto d = Nucleo::el().desconectar) d(this);
    ventana_ = nullptr;
    nombre_ = nullptr;
}

HRESULT ProveedorVentana::get_ProviderOptions(ProviderOptions* opciones) {
    if (!opciones) return E_POINTER;
    *opciones = static_cast<ProviderOptions>(ProviderOptions_ServerSideProvider | ProviderOptions_UseComThreading);
    return S_OK;
}

HRESULT ProveedorVentana::GetPatternProvider(PATTERNID, IUnknown** proveedor) {
    if (!proveedor) return E_POINTER;
    *proveedor = nullptr;  // no control pattern
    return S_OK;
}

HRESULT ProveedorVentana::GetPropertyValue(PROPERTYID propiedad, VARIANT* valor) {
    if (!valor) return E_POINTER;
    ole::iniciarVariante(valor);  // VT_EMPTY: the host provider answers the rest
    if (!ventana_) return NoDisponible;
    if (propiedad == PropiedadNombre) {
        Bstr nombre(nombre_());
        if (!nombre.get()) return E_OUTOFMEMORY;
        valor->vt = VT_BSTR;
        valor->bstrVal = nombre.soltar();
    } else if (propiedad == PropiedadTipoControl) {
        valor->vt = VT_I4;
        valor->lVal = ControlPanel;
    }
    return S_OK;
}

HRESULT ProveedorVentana::get_HostRawElementProvider(IRawElementProviderSimple** anfitrion) {
    if (!anfitrion) return E_POINTER;
    *anfitrion = nullptr;
    if (!ventana_) return NoDisponible;
    const auto f = Nucleo::el().anfitrion;
    return f ? f(ventana_, anfitrion) : S_OK;
}

}  // namespace quindor::win::uia
