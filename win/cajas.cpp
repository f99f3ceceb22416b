#include "win/cajas.h"

#include <array>
#include <string>

#include "engine/textos.h"
#include "win/manijas.h"
#include "win/utf.h"

namespace quindor::win {

namespace {

// What the next message box to activate on this thread must be renamed to.
struct Rotulos {
    HWND dueno = nullptr;
    std::array<std::pair<int, std::wstring>, 4> botones;
    bool hecho = false;
};

// The box being opened on this thread. A box opened inside another's loop
// (a timer) stacks on it: each hook guard puts its predecessor back.
thread_local Rotulos* pendientes = nullptr;

bool esCajaDe(HWND ventana, const Rotulos& r) {
    std::array<wchar_t, 16> clase{};
    GetClassNameW(ventana, clase.data(), static_cast<int>(clase.size()));
    if (std::wstring_view(clase.data()) != L"#32770") return false;
    return !r.dueno || GetWindow(ventana, GW_OWNER) == r.dueno;
}

// MessageBox cannot be given captions, so its buttons are renamed when the
// box first activates, before it is painted.
LRESULT CALLBACK alCbt(int codigo, WPARAM w, LPARAM l) {
    if (codigo == HCBT_ACTIVATE && pendientes && !pendientes->hecho) {
        const auto caja = reinterpret_cast<HWND>(w);
        if (esCajaDe(caja, *pendientes)) {
            for (const auto& [id, texto] : pendientes->botones)
                if (HWND b = GetDlgItem(caja, id)) SetWindowTextW(b, texto.c_str());
            pendientes->hecho = true;
        }
    }
    return CallNextHookEx(nullptr, codigo, w, l);
}

// The hook lives exactly as long as one MessageBox call.
class GanchoCajas {
public:
    explicit GanchoCajas(Rotulos& r)
        : anterior_(pendientes), gancho_(SetWindowsHookExW(WH_CBT, alCbt, nullptr, GetCurrentThreadId())) {
        pendientes = &r;
    }
    ~GanchoCajas() { pendientes = anterior_; }
    GanchoCajas(const GanchoCajas&) = delete;
    GanchoCajas& operator=(const GanchoCajas&) = delete;

private:
    Rotulos* anterior_;
    Gancho gancho_;
};

std::wstring rotulo(const textos::Par& p, bool ingles) { return ancho(p.en_idioma(ingles)); }

}  // namespace

Respuesta mostrarCaja(HWND dueno, std::wstring_view titulo, std::string_view texto, Caja tipo, bool ingles) {
    UINT estilo = MB_APPLMODAL | MB_DEFBUTTON1;
    switch (tipo) {
    case Caja::SiNoPregunta: estilo |= MB_YESNO | MB_ICONQUESTION; break;
    case Caja::OkExclamacion: estilo |= MB_OK | MB_ICONEXCLAMATION; break;
    case Caja::OkCancelarExclamacion: estilo |= MB_OKCANCEL | MB_ICONEXCLAMATION; break;
    }
    Rotulos rotulos{dueno,
                    {{{IDYES, rotulo(textos::Si, ingles)},
                      {IDNO, rotulo(textos::No, ingles)},
                      {IDOK, rotulo(textos::CajaAceptar, ingles)},
                      {IDCANCEL, rotulo(textos::Cancelar, ingles)}}},
                    false};
    const std::wstring cuerpo = ancho(texto);
    const std::wstring encabezado(titulo);
    int r = 0;
    {
        const GanchoCajas gancho(rotulos);
        r = MessageBoxW(dueno, cuerpo.c_str(), encabezado.c_str(), estilo);
    }
    switch (r) {
    case IDYES: return Respuesta::Si;
    case IDOK: return Respuesta::Ok;
    case IDCANCEL: return Respuesta::Cancelar;
    default: return tipo == Caja::SiNoPregunta ? Respuesta::No : Respuesta::Cancelar;
    }
}

}  // namespace quindor::win
