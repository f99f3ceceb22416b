// What the board's accessible objects share with AccesibleTablero
// (win/accesible_win.h): the window, the game and the selection while
// connected, the objects made so far, the child windows renamed, and what the
// events last told. Inside the Win32 front-end only.
#pragma once

#include <windows.h>

#include <oleauto.h>
#include <oleacc.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/juego.h"
#include "vista/accesible.h"
#include "win/accesible_win.h"
#include "win/com.h"
#include "win/utf.h"

namespace quindor::win::accesible {

class Objeto;

// Which part of the board an object stands for: the board itself, or one of
// its items.
struct Nodo {
    bool tablero = false;
    vista::accesible::Item item{};
};

// What the board's objects read, shared with the front-end's class: the
// window, the game and the selection while connected (null after), the
// narrator, the system's object for the window's client area (its child
// windows), one object per item made on first use and kept, so a screen
// reader always gets the same object for the same item; and what the events
// last told.
struct Contexto : std::enable_shared_from_this<Contexto> {
    HWND hwnd = nullptr;
    const Juego* juego = nullptr;
    const vista::Seleccion* seleccion = nullptr;
    AccesibleTablero::TieneFoco tieneFoco;
    // Starts COM and the accessibility libraries on a screen reader's first
    // question, wherever it comes (the board or a renamed child window).
    std::function<void()> despertar;
    // What the events last told, and what changed since (the board layer's).
    vista::accesible::Observador observador;

    // The system's object for the window's client area: the board's parent
    // and siblings are the window's, which it knows.
    ComPtr<IAccessible> estandar;
    ComPtr<Objeto> tablero;
    std::array<ComPtr<Objeto>, vista::accesible::CuantosFijos> fijos;
    std::array<ComPtr<Objeto>, 29> fichas;  // by set index, 1..28
    // The child windows renamed (AccesibleTablero::nombrar), each with its
    // name, shared with the objects handed out for it.
    std::map<HWND, std::shared_ptr<std::wstring>> nombradas;

    bool conectado() const { return juego != nullptr; }
    const Estado& estado() const { return juego->estado(); }
    bool enfocado() const { return tieneFoco ? tieneFoco() : GetFocus() == hwnd; }
    // The item with the focus, while the board has it.
    std::optional<vista::accesible::Item> itemEnfocado() const {
        return enfocado() ? vista::accesible::foco(*juego, *seleccion) : std::nullopt;
    }
    std::wstring nombreDelTablero() const {
        return conectado() ? ancho(vista::accesible::nombreTablero(*juego)) : std::wstring();
    }

    ComPtr<Objeto> objeto(const vista::accesible::Item& item);
    ComPtr<Objeto> objetoTablero();
    // Drops the game and every object held: the objects a screen reader
    // still holds answer as disconnected.
    void desconectar();
};

// A fixed item's place among vista::accesible::Fijos (0-based), -1 for a tile.
int posicionFija(vista::accesible::Tipo tipo);

// A text for an out parameter: S_FALSE and nothing when it is empty.
HRESULT texto(const std::string& utf8, BSTR* salida);

// Counts itself among the objects objetosVivos() reports, for its life.
class Vivo {
public:
    Vivo();
    ~Vivo();
    Vivo(const Vivo&) = delete;
    Vivo& operator=(const Vivo&) = delete;
};

}  // namespace quindor::win::accesible
