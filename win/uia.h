// The little of UI Automation that the board uses beside Active
// Accessibility: the notification that asks a screen reader to speak a text
// (how Narrator is told what the computer did), with the provider it has to
// be raised on. Everything of uiautomationcore is looked up at run time: it
// is missing from Windows before 10 (1709) for the notification, from Wine 8
// altogether for it, and MinGW-w64 has neither its import library nor the
// notification's declaration.
#pragma once

#include <windows.h>

#include <oleauto.h>
#include <uiautomationcore.h>

#include <functional>
#include <string>

#include "win/com.h"
#include "win/objeto_com.h"

namespace quindor::win::uia {

// UiaRaiseNotificationEvent(provider, NotificationKind, NotificationProcessing,
// displayString, activityId); the two enumerations passed as their values.
using Avisar = HRESULT(WINAPI*)(IRawElementProviderSimple* proveedor, int tipo, int proceso, BSTR texto,
                                BSTR actividad);
// NotificationKind_ActionCompleted: a move was made.
inline constexpr int TipoAccionCompletada = 2;
// NotificationProcessing_All: spoken after what is being spoken, none dropped.
inline constexpr int ProcesarTodos = 2;

// Raises the notification through the system's UiaRaiseNotificationEvent,
// looked up (uiautomationcore loaded) on the first call rather than at
// start-up; E_NOTIMPL where the system has none.
HRESULT WINAPI avisarDelSistema(IRawElementProviderSimple* proveedor, int tipo, int proceso, BSTR texto,
                                BSTR actividad);

// UiaRootObjectId: the object UI Automation asks a window for with
// WM_GETOBJECT before anything else (uiautomationcoreapi.h, which MinGW-w64's
// C++ cannot include).
inline constexpr LONG ObjetoRaiz = -25;

// A provider that stands for a window in UI Automation only as far as a
// notification needs: the window's own host provider underneath, and the
// name given (read at each question). Server side, COM threading. Made with
// crear(); desconectar() before the window or what the name reads goes.
class ProveedorVentana final : public ObjetoCom<Interfaz<IRawElementProviderSimple>> {
public:
    static ComPtr<ProveedorVentana> crear(HWND ventana, std::function<std::wstring()> nombre);

    // Tells UI Automation to drop what it holds of this provider (where the
    // system can); every call answers as disconnected from then on.
    void desconectar();

    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* opciones) override;
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID patron, IUnknown** proveedor) override;
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID propiedad, VARIANT* valor) override;
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** anfitrion) override;

private:
    ProveedorVentana(HWND ventana, std::function<std::wstring()> nombre);
    ~ProveedorVentana() override = default;

    HWND ventana_;
    std::function<std::wstring()> nombre_;
};

}  // namespace quindor::win::uia
