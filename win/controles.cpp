#include "win/controles.h"

#include "win/utf.h"

namespace quindor::win {

using vista::ventanas::Alinear;
using vista::ventanas::Clase;
using vista::ventanas::Control;

namespace {

struct Nativo {
    const wchar_t* clase;
    DWORD estilo;
};

Nativo nativo(const Control& c) {
    switch (c.clase) {
    case Clase::Etiqueta: {
        const DWORD alinear = c.alinear == Alinear::Centro ? SS_CENTER : c.alinear == Alinear::Derecha ? SS_RIGHT : SS_LEFT;
        // A static control centres one line on its height with SS_CENTERIMAGE.
        return {L"STATIC", SS_NOPREFIX | alinear | static_cast<DWORD>(c.arriba ? 0 : SS_CENTERIMAGE)};
    }
    case Clase::Boton: return {L"BUTTON", static_cast<DWORD>(c.predeterminado ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON)};
    // Selected by the window's own code, never by the button: the options'
    // groups are the board layer's rule (vista::ventanas::seleccionar).
    case Clase::Opcion: return {L"BUTTON", BS_RADIOBUTTON};
    case Clase::Grupo: return {L"BUTTON", BS_GROUPBOX};
    case Clase::Recuadro: return {L"STATIC", SS_ETCHEDFRAME};
    case Clase::Raya: return {L"STATIC", SS_BLACKRECT};
    // The board paints the panels; what is on them is placed on the board.
    case Clase::Dibujo:
    case Clase::Panel: break;
    }
    return {nullptr, 0};
}

}  // namespace

bool enfocable(const Control& c) { return c.clase == Clase::Boton || c.clase == Clase::Opcion; }

std::wstring textoNativo(const Control& c) {
    const std::wstring t = ancho(c.texto);
    std::wstring s;
    s.reserve(t.size() + 4);
    for (const wchar_t ch : t) {
        if (ch == L'\n') s += L'\r';
        s += ch;
    }
    return s;
}

HWND crearControl(HWND padre, const Control& c, int id, DWORD extra, const RECT* lugar) {
    const Nativo n = nativo(c);
    if (!n.clase) return nullptr;
    const DWORD estilo = WS_CHILD | WS_CLIPSIBLINGS | n.estilo | extra | static_cast<DWORD>(c.visible ? WS_VISIBLE : 0);
    const RECT r = lugar ? *lugar : RECT{};
    HWND h = CreateWindowExW(0, n.clase, textoNativo(c).c_str(), estilo, r.left, r.top, r.right - r.left,
                             r.bottom - r.top, padre,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (h && c.clase == Clase::Opcion && c.marcado) SendMessageW(h, BM_SETCHECK, BST_CHECKED, 0);
    return h;
}

}  // namespace quindor::win
