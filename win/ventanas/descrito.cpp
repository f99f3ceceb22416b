#include "win/ventanas/descrito.h"

#include <oleacc.h>

#include <new>
#include <utility>

#include "win/com.h"
#include "win/objeto_del_sistema.h"
#include "win/ole.h"

namespace quindor::win {

namespace {

// The system's client object with the description ours; every other answer
// is the system object's.
class Descrito final : public ObjetoDelSistema {
public:
    static ComPtr<IAccessible> crear(HWND hwnd, std::wstring descripcion) {
        ComPtr<IAccessible> propio = delSistema(hwnd, OBJID_CLIENT);
        if (!propio) return {};
        auto* d = new (std::nothrow) Descrito(hwnd, std::move(propio), std::move(descripcion));
        return ComPtr<IAccessible>::adoptar(d ? static_cast<IAccessible*>(d) : nullptr);
    }

    // ---- IAccessible: the description is ours.
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT id, BSTR* d) override {
        if (!d) return E_POINTER;
        if (!esElMismo(id)) return propio_->get_accDescription(id, d);
        Bstr b(descripcion_);
        if (!b.get()) return E_OUTOFMEMORY;
        *d = b.soltar();
        return S_OK;
    }

private:
    Descrito(HWND hwnd, ComPtr<IAccessible> propio, std::wstring descripcion)
        : ObjetoDelSistema(hwnd, std::move(propio)), descripcion_(std::move(descripcion)) {}
    ~Descrito() override = default;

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
