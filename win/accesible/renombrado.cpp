#include "win/accesible/renombrado.h"

#include <commctrl.h>
#include <oleacc.h>

#include <memory>
#include <new>
#include <string>
#include <utility>

#include "win/accesible/contexto.h"
#include "win/com.h"
#include "win/objeto_del_sistema.h"
#include "win/utf.h"

namespace quindor::win::accesible {

namespace {

// A child window's own object, its window's or its client's as the system
// makes it, under the name the board layer gives it. Everything else is the
// system object's answer.
class Renombrado final : public ObjetoDelSistema {
public:
    static ComPtr<IAccessible> crear(HWND hwnd, LONG objeto, std::shared_ptr<const std::wstring> nombre) {
        ComPtr<IAccessible> propio = delSistema(hwnd, objeto);
        if (!propio) return {};
        auto* r = new (std::nothrow) Renombrado(hwnd, std::move(propio), std::move(nombre));
        return ComPtr<IAccessible>::adoptar(r ? static_cast<IAccessible*>(r) : nullptr);
    }

    // ---- IAccessible: the name is ours.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT id, BSTR* nombre) override {
        if (!nombre) return E_POINTER;
        if (!esElMismo(id)) return propio_->get_accName(id, nombre);
        *nombre = nullptr;
        return texto(estrecho(*nombre_), nombre);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    Renombrado(HWND hwnd, ComPtr<IAccessible> propio, std::shared_ptr<const std::wstring> nombre)
        : ObjetoDelSistema(hwnd, std::move(propio)), nombre_(std::move(nombre)) {}
    ~Renombrado() override = default;

    Vivo vivo_;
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
