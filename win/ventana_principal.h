// The main window on Win32: "Quindor para Windows", fixed size (the board,
// 623 x 308 logical pixels, and the menu bar), per-monitor DPI aware.
//
// The board is a child window filling the client area. It paints the cloth,
// the line, both hands, the revealed tiles, the boneyard panel's tiles and
// frames and the keyboard's selection rings from vista pixels into a back
// buffer, and copies it to the screen in one BitBlt. Every text is a native
// control on the board: the draw/pass button Command1(1), the arrows
// Command3(0) "->" and Command3(1) "<-", the totals "P1:", "Com:" and
// Label4(0), Label4(1). The pointer play and the keyboard play are the board
// layer's (vista/tablero.h); this window is its front-end (vista::Frente): it
// turns messages into the layer's calls, shows the pointer it asks for, and
// every command goes through vista::Mando.
//
// The window is made first, hidden, so that the screen port can be bound to
// it; conectar() then gives it the game and the commands (win/sesion_win.h).
#pragma once

#include <windows.h>

#include <array>
#include <memory>

#include "vista/frente.h"
#include "vista/tablero.h"
#include "win/accesible_win.h"
#include "win/dib.h"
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
    // Menu commands (Menu1(i), Menu2(0), idioma(i), Acerca), also the
    // accelerators' ids.
    static constexpr int IdNuevo = 100, IdCentrar = 101, IdSalir = 103;
    static constexpr int IdOpciones = 200;
    static constexpr int IdEspanol = 300, IdIngles = 301;
    static constexpr int IdAcerca = 400;
    // Controls on the board.
    static constexpr int IdBoton = 1001;                      // Command1(1)
    static constexpr int IdFlecha = 1010;                     // + i: Command3(i)
    static constexpr int IdTotal = 1020;                      // + i: Label4(i)
    static constexpr int IdEtiquetaP1 = 1030, IdEtiquetaCom = 1031;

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
    // Mirrors the engine's element data into the controls and repaints now:
    // the one refresh, run after every command and before every window the
    // game opens.
    void refrescar();
    void centrar();
    // Ends the message loop when the window is destroyed (the game's window;
    // a test's is not).
    void terminarAlCerrar() { terminaPrograma_ = true; }

    // For the message loop: the accelerators and Tab between the board, the
    // button and the shown arrows. True when msg was used up.
    bool traducir(MSG& msg);

    HWND hwnd() const { return hwnd_; }
    HWND tablero() const { return tablero_; }
    HWND control(int id) const { return GetDlgItem(tablero_, id); }
    UINT dpi() const { return dpi_; }
    // The board layer's board; none until conectar().
    const vista::Tablero* capa() const { return capa_.get(); }
    // The pointer the board shows for an icon of the layer's.
    HCURSOR cursor(const vista::Icono& icono);
    // Paints the board's back buffer into dc, a bitmap of the board's client
    // size: the pixels WM_PAINT copies to the screen, without the child
    // controls. Public so that a test can read them (tests/win/pixeles.cpp).
    void pintarEn(HDC dc);

private:
    static LRESULT CALLBACK procPrincipal(HWND h, UINT m, WPARAM w, LPARAM l);
    static LRESULT CALLBACK procTablero(HWND h, UINT m, WPARAM w, LPARAM l);
    static LRESULT CALLBACK procBoton(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR id, DWORD_PTR dato);
    LRESULT principal(UINT m, WPARAM w, LPARAM l);
    LRESULT enTablero(UINT m, WPARAM w, LPARAM l);

    void crearMenus();
    void crearControles();
    void aplicarIdioma(bool ingles);
    void cambiarIdioma(int indice);
    void comando(int id);
    void cerrar();
    // Places the window, the controls, fonts, pictures and pointers for dpi;
    // sugerido is the rectangle WM_DPICHANGED proposes.
    void disponer(UINT dpi, const RECT* sugerido);
    // The title bar's icons drawn for dpi_, set on the window.
    void ponerIconos();
    void pintar(HDC dc);
    void ponerCursor();
    bool conectada() const { return juego_ && mando_ && pantalla_ && capa_; }

    // vista::Frente
    bool cubierto(vista::Punto p) const override;
    void puntero(const vista::Icono& icono) override;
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

    HWND hwnd_ = nullptr;
    HWND tablero_ = nullptr;
    HMENU menu_ = nullptr;  // owned by hwnd_
    HMENU menuJuego_ = nullptr, menuConfig_ = nullptr, menuIdioma_ = nullptr, menuAyuda_ = nullptr;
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
    vista::Icono icono_;          // the pointer the layer asked for

    // Made for dpi_, dropped when it changes.
    Fuente fuenteTotales_, fuenteBoton_, fuenteFlecha_;
    std::array<MapaDib, 7> caras_;
    MapaDib dorso_;
    std::array<MapaDib, 2> libres_;
    std::array<Icono, 29> fichas_;  // 1..28
    Icono aceptar_, rechazar_;
    Icono iconoGrande_, iconoChico_;  // none until the window is first shown
    Pincel tapete_;
};

}  // namespace quindor::win
