// The main window on Win32: "Quindor para Windows", fixed size (the board,
// 623 x 308 logical pixels, and the menu bar), per-monitor DPI aware.
//
// What it shows is the board layer's: the menu bar and its shortcuts
// (vista::ventanas::barraMenus), the board as one picture
// (vista::componerTablero), copied to a child window that fills the client
// area, and over it a native control for every described control of
// vista::ventanas::principal: the draw/pass button Command1(1), the arrows
// Command3(0) and Command3(1), the totals' names Label3(i) and figures
// Label4(i). Their texts, visibility and screen-reader names are copied
// from a fresh description at every refresh. The pointer play and the
// keyboard play are the board layer's (vista/tablero.h); this window is its
// front-end (vista::Frente): it turns messages into the layer's calls, shows
// the pointer it asks for, and every command goes through vista::Mando.
//
// The window is made first, hidden, so that the screen port can be bound to
// it; conectar() then gives it the game and the commands
// (win/sesion_win.h), and makes the controls.
#pragma once

#include <windows.h>

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "vista/cursor.h"
#include "vista/frente.h"
#include "vista/tablero.h"
#include "vista/ventanas/descripcion.h"
#include "vista/ventanas/menus.h"
#include "win/accesible_win.h"
#include "win/manijas_ventana.h"

namespace quindor {
class Juego;
namespace ajustes {
class Almacen;
}
}
namespace quindor::vista {
class Mando;
}

namespace quindor::win {

class PantallaWin;

class VentanaPrincipal : private vista::Frente {
public:
    // A menu item's id, also its shortcut's: IdMenu + its Orden.
    static constexpr int IdMenu = 100;
    static constexpr int idOrden(vista::ventanas::Orden o) { return IdMenu + static_cast<int>(o); }
    // Control i of the description is the board's child window IdControl + i.
    static constexpr int IdControl = 1000;

    VentanaPrincipal();
    ~VentanaPrincipal() override;
    VentanaPrincipal(const VentanaPrincipal&) = delete;
    VentanaPrincipal& operator=(const VentanaPrincipal&) = delete;

    // The game and the commands must outlive the connection; desconectar()
    // before they go. Until then the window shows an empty cloth.
    void conectar(const Juego& juego, vista::Mando& mando, PantallaWin& pantalla, ajustes::Almacen& almacen);
    void desconectar();

    // Start-up: centre, apply the language, start the game. The caller shows
    // the window afterwards, so the computer's reply to an opening tile of the
    // player's, and its notices, come before the board appears.
    void cargar();
    // Copies a fresh description of the window into its controls and
    // repaints now: the one refresh, run after every command and before
    // every window the game opens.
    void refrescar();
    // Around a window the game opens: the board's announcements made as it
    // opens are told once it has closed (AccesibleTablero::retener).
    void retenerAnuncios();
    void soltarAnuncios();
    void centrar();
    // Ends the message loop when the window is destroyed (the game's window;
    // a test's is not).
    void terminarAlCerrar() { terminaPrograma_ = true; }

    // For the message loop: the accelerators and Tab between the board, the
    // button and the shown arrows. True when msg was used up.
    bool traducir(MSG& msg);

    HWND hwnd() const { return hwnd_; }
    HWND tablero() const { return tablero_; }
    // The child window of the described control named nombre ("Command1(1)",
    // "Command3(0)", "Label4(1)"); null before conectar() or for no such name.
    HWND control(std::string_view nombre) const;
    UINT dpi() const { return dpi_; }
    // The board layer's board; none until conectar().
    const vista::Tablero* capa() const { return capa_.get(); }
    // The pointer the board shows for an icon of the layer's.
    HCURSOR cursor(const vista::PunteroArrastre& icono) { return cursor(vista::cursorDe(icono, false)); }
    // Paints the board's picture into dc at (0, 0), the board's client size:
    // the pixels WM_PAINT copies to the screen, without the child controls.
    // Public so that a test can read them (tests/win/pixeles.cpp).
    void pintarEn(HDC dc);

private:
    // A fixed frame with a minimise box and a close box, no maximise box.
    static constexpr DWORD Estilo = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    static constexpr DWORD EstiloExt = 0;

    HCURSOR cursor(const vista::Cursor& c);
    static LRESULT CALLBACK procPrincipal(HWND h, UINT m, WPARAM w, LPARAM l);
    static LRESULT CALLBACK procTablero(HWND h, UINT m, WPARAM w, LPARAM l);
    static LRESULT CALLBACK procBoton(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR id, DWORD_PTR dato);
    LRESULT principal(UINT m, WPARAM w, LPARAM l);
    LRESULT enTablero(UINT m, WPARAM w, LPARAM l);

    void crearMenus();
    // The controls of the description, made once (conectar).
    void crearControles(const vista::ventanas::Ventana& d);
    // Each control's text, visibility and screen-reader name as d says.
    void copiar(vista::ventanas::Ventana d);
    void colocarControles();
    // A control's place on the board (through its panel) in device pixels
    // at the window's scale.
    RECT lugar(const vista::ventanas::Control& c) const;
    // The description's index of the control that does accion; -1 if none.
    int indiceDe(vista::ventanas::Accion accion) const;
    HWND hija(int indice) const { return GetDlgItem(tablero_, IdControl + indice); }
    void aplicarIdioma(bool ingles);
    void cambiarIdioma(bool ingles);
    void ordenar(vista::ventanas::Orden orden);
    void pulsado(int indice);
    void cerrar();
    // Places the window, the controls, fonts, pictures and pointers for dpi;
    // sugerido is the rectangle WM_DPICHANGED proposes.
    void disponer(UINT dpi, const RECT* sugerido);
    HFONT fuente(const vista::ventanas::Letra& letra);
    // The title bar's icons drawn for dpi_, set on the window.
    void ponerIconos();
    void ponerCursor();
    bool conectada() const { return juego_ && mando_ && pantalla_ && capa_; }

    // vista::Frente
    bool cubierto(vista::Punto p) const override;
    void puntero(const vista::PunteroArrastre& icono) override;
    void repintar() override;
    void seleccionCambio() override;
    void pitido() override;
    bool pulsarFlecha(int flecha) override;

    // Pointer play, device pixels in.
    void presionar(LPARAM l, WPARAM botones, UINT boton);
    void moverRaton(LPARAM l, WPARAM botones);
    void levantar(LPARAM l, WPARAM botones, UINT boton);
    vista::Punto logico(LPARAM l) const;
    // Keyboard play.
    bool tecla(WPARAM vk);
    void ciclarFoco(bool atras);
    // The panel's buttons: a mouse press, and a key, which is used up (true)
    // when the board layer takes it or presses boton for it.
    void presionEnBoton();
    bool teclaEnBoton(HWND boton, WPARAM vk);

    HWND hwnd_ = nullptr;
    HWND tablero_ = nullptr;
    HMENU menu_ = nullptr;  // owned by hwnd_
    Aceleradores aceleradores_;
    UINT dpi_ = 96;
    bool terminaPrograma_ = false;
    bool ultimoClicRaton_ = false;
    bool porTabulador_ = false;   // the focus is moving by Tab
    bool soltando_ = false;       // the board lets the mouse go for a drop
    HWND focoGuardado_ = nullptr;

    const Juego* juego_ = nullptr;
    vista::Mando* mando_ = nullptr;
    PantallaWin* pantalla_ = nullptr;
    ajustes::Almacen* almacen_ = nullptr;  // the store the game was built on
    std::unique_ptr<vista::Tablero> capa_;
    // The board as screen readers see it; built with the board layer, gone
    // before it.
    std::unique_ptr<AccesibleTablero> accesible_;
    vista::PunteroArrastre icono_;          // the pointer the layer asked for
    // The controls as last copied; no controls before conectar().
    vista::ventanas::Ventana descripcion_;

    // Made for dpi_, dropped when it changes.
    std::vector<std::pair<vista::ventanas::Letra, Fuente>> fuentes_;
    std::vector<std::pair<int, IconoPropio>> punteros_;  // by vista::Cursor::clave
    IconoPropio iconoGrande_, iconoChico_;  // none until the window is first shown
    Pincel tapete_;
};

}  // namespace quindor::win
