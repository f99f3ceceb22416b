#include "win/cajas.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "vista/ventanas/cajas.h"
#include "win/manijas.h"
#include "win/utf.h"

namespace quindor::win {

namespace {

// What the next message box to activate on this thread must be renamed to.
struct Rotulos {
    HWND dueno = nullptr;
    std::vector<std::pair<int, std::wstring>> botones;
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

int idDe(Respuesta r) {
    switch (r) {
    case Respuesta::Si: return IDYES;
    case Respuesta::No: return IDNO;
    case Respuesta::Ok: return IDOK;
    case Respuesta::Cancelar: break;
    }
    return IDCANCEL;
}

// MessageBox's set of buttons that is the description's, left to right;
// the kinds the game asks are all among them.
UINT botonesDe(const std::vector<vista::ventanas::BotonCaja>& botones) {
    std::vector<int> ids;
    for (const auto& b : botones) ids.push_back(idDe(b.respuesta));
    if (ids == std::vector<int>{IDYES, IDNO}) return MB_YESNO;
    if (ids == std::vector<int>{IDOK, IDCANCEL}) return MB_OKCANCEL;
    if (ids == std::vector<int>{IDYES, IDNO, IDCANCEL}) return MB_YESNOCANCEL;
    return MB_OK;
}

}  // namespace

Respuesta mostrarCaja(HWND dueno, std::wstring_view titulo, std::string_view texto, Caja tipo, bool ingles) {
    const vista::ventanas::DescripcionCaja d = vista::ventanas::caja(estrecho(titulo), texto, tipo, ingles);
    const UINT icono = d.icono == vista::ventanas::IconoCaja::Pregunta ? MB_ICONQUESTION : MB_ICONEXCLAMATION;
    // MB_DEFBUTTON1..4 are 0x000, 0x100, 0x200, 0x300.
    const UINT estilo = MB_APPLMODAL | botonesDe(d.botones) | icono | static_cast<UINT>(d.predeterminado) * MB_DEFBUTTON2;
    Rotulos rotulos{dueno, {}, false};
    for (const auto& b : d.botones) rotulos.botones.emplace_back(idDe(b.respuesta), ancho(b.texto));
    const std::wstring cuerpo = ancho(d.texto);
    const std::wstring encabezado = ancho(d.titulo);
    int r = 0;
    {
        const GanchoCajas gancho(rotulos);
        r = MessageBoxW(dueno, cuerpo.c_str(), encabezado.c_str(), estilo);
    }
    for (const auto& b : d.botones)
        if (idDe(b.respuesta) == r) return b.respuesta;
    // Closed without a button of its own (or the call failed).
    return d.alCerrar;
}

}  // namespace quindor::win
