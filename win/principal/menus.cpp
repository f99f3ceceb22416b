// The main window's menu bar and its shortcuts, from
// vista::ventanas::barraMenus: made once, its texts and checks set in the
// game's language.
#include "win/ventana_principal.h"

#include <string>
#include <vector>

#include "vista/ventanas/principal.h"
#include "win/utf.h"

namespace quindor::win {

namespace vv = vista::ventanas;

namespace {

// A menu item's text: its caption, and its shortcut after a tab.
std::wstring textoItem(const vv::ItemMenu& item) {
    std::wstring t = ancho(item.texto);
    if (item.atajo.funcion) t += L"\tF" + std::to_wstring(item.atajo.funcion);
    else if (item.atajo.letra) t += std::wstring(L"\tCtrl+") + static_cast<wchar_t>(item.atajo.letra);
    return t;
}

}  // namespace

void VentanaPrincipal::crearMenus() {
    // The bar's structure is the same in both languages: made once here,
    // its texts set by aplicarIdioma.
    MenuPropio barra(CreateMenu());
    std::vector<ACCEL> teclas;
    for (const vv::Menu& m : vv::barraMenus(false)) {
        const HMENU sub = CreatePopupMenu();
        for (const vv::ItemMenu& item : m.items) {
            if (item.separador) {
                AppendMenuW(sub, MF_SEPARATOR, 0, nullptr);
                continue;
            }
            const int id = idOrden(item.orden);
            AppendMenuW(sub, MF_STRING, static_cast<UINT_PTR>(id), textoItem(item).c_str());
            if (item.atajo.funcion)
                teclas.push_back({FVIRTKEY, static_cast<WORD>(VK_F1 + item.atajo.funcion - 1), static_cast<WORD>(id)});
            else if (item.atajo.letra)
                teclas.push_back({FVIRTKEY | FCONTROL, static_cast<WORD>(item.atajo.letra), static_cast<WORD>(id)});
        }
        // A popup appended to the bar belongs to it from then on.
        AppendMenuW(barra.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(sub), ancho(m.texto).c_str());
    }
    if (SetMenu(hwnd_, barra.get())) menu_ = barra.release();
    aceleradores_ = Aceleradores(CreateAcceleratorTableW(teclas.data(), static_cast<int>(teclas.size())));
}

void VentanaPrincipal::aplicarIdioma(bool ingles) {
    SetWindowTextW(hwnd_, ancho(vv::titulo(ingles)).c_str());
    const std::vector<vv::Menu> barra = vv::barraMenus(ingles);
    for (std::size_t m = 0; m < barra.size(); ++m) {
        const HMENU sub = GetSubMenu(menu_, static_cast<int>(m));
        ModifyMenuW(menu_, static_cast<UINT>(m), MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(sub),
                    ancho(barra[m].texto).c_str());
        for (const vv::ItemMenu& item : barra[m].items) {
            if (item.separador) continue;
            const auto id = static_cast<UINT>(idOrden(item.orden));
            ModifyMenuW(sub, id, MF_BYCOMMAND | MF_STRING, id, textoItem(item).c_str());
            if (item.marcable) CheckMenuItem(sub, id, MF_BYCOMMAND | (item.marcado ? MF_CHECKED : MF_UNCHECKED));
        }
    }
    // A window not yet shown draws its bar when it is; asking now would only
    // recompute its frame, which costs Wine a round of the start-up.
    if (IsWindowVisible(hwnd_)) DrawMenuBar(hwnd_);
}

}  // namespace quindor::win
