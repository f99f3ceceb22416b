// Owning wrappers for the Win32 handles the front-end creates: each is freed
// exactly once, by the call that matches the one that made it.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace quindor::win {

namespace detalle {
struct CerrarClave {
    void operator()(HKEY k) const noexcept { RegCloseKey(k); }
};
struct BorrarObjeto {
    void operator()(HGDIOBJ o) const noexcept { DeleteObject(o); }
};
struct BorrarDc {
    void operator()(HDC dc) const noexcept { DeleteDC(dc); }
};
struct QuitarGancho {
    void operator()(HHOOK h) const noexcept { UnhookWindowsHookEx(h); }
};
struct LiberarModulo {
    void operator()(HMODULE m) const noexcept { FreeLibrary(m); }
};
}  // namespace detalle

template <class H, class Liberar>
using Manija = std::unique_ptr<std::remove_pointer_t<H>, Liberar>;

using ClaveRegistro = Manija<HKEY, detalle::CerrarClave>;
using Fuente = Manija<HFONT, detalle::BorrarObjeto>;
using Mapa = Manija<HBITMAP, detalle::BorrarObjeto>;
using Pincel = Manija<HBRUSH, detalle::BorrarObjeto>;
using DcMemoria = Manija<HDC, detalle::BorrarDc>;
using Gancho = Manija<HHOOK, detalle::QuitarGancho>;
// A DLL loaded at run time, for what the game uses only now and then.
using Modulo = Manija<HMODULE, detalle::LiberarModulo>;

// A DLL from the system folder only: one of the same name beside the game is
// never picked. Empty when the system has none.
inline Modulo cargarDelSistema(const wchar_t* nombre) {
    return Modulo(LoadLibraryExW(nombre, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
}

// A function of a loaded module as a pointer of its own type (F), or null
// when the module is empty or lacks it.
template <class F>
F funcionDe(const Modulo& modulo, const char* nombre) {
    if (!modulo) return nullptr;
    // GetProcAddress's generic pointer to the function's own type.
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(modulo.get(), nombre)));
}

// Selects an object into a device context for the life of the guard and puts
// the previous one back, so a context is never destroyed holding ours.
class ObjetoEnDc {
public:
    ObjetoEnDc(HDC dc, HGDIOBJ objeto) : dc_(dc), anterior_(SelectObject(dc, objeto)) {}
    ~ObjetoEnDc() { SelectObject(dc_, anterior_); }
    ObjetoEnDc(const ObjetoEnDc&) = delete;
    ObjetoEnDc& operator=(const ObjetoEnDc&) = delete;

private:
    HDC dc_;
    HGDIOBJ anterior_;
};

}  // namespace quindor::win
