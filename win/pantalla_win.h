// The engine's screen on Win32: notices, boxes, the score sheet and the
// result window as modal dialogs over the main window; the hourglass; the
// hand-off as a timer of the main window.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "engine/ajustes.h"
#include "engine/hoja.h"
#include "engine/puertos.h"
#include "win/ventanas/dibujos.h"

namespace quindor::win {

class PantallaWin : public Pantalla {
public:
    // The hand-off timer's id on the main window.
    static constexpr UINT_PTR IdTimer1 = 1;

    struct Conexion {
        HWND principal = nullptr;  // the main window: owner, caption, timer
        // Repaints the board now; run before any window opens, so the player
        // sees the position the window speaks about.
        std::function<void()> refrescar;
        // The engine's score sheet, asked at each showing.
        std::function<const HojaPuntaje&()> hoja;
        // Around each window: the screen reader's announcements made as it
        // opens are held back, and told once it has closed. Either may be
        // null.
        std::function<void()> retener = nullptr;
        std::function<void()> soltar = nullptr;
    };

    // The store is read for the language at each window; it must outlive
    // this screen, as must the main window.
    PantallaWin(Conexion conexion, const ajustes::Almacen& almacen, Dibujos dibujos = {});

    void Msg(std::string_view que) override;
    Respuesta caja(std::string_view texto, Caja tipo) override;
    void mostrarHoja() override;
    void mostrarResultado(bool gano, std::string_view marcador) override;
    // Sets the hourglass at once; the main window keeps it on WM_SETCURSOR
    // while enEspera() is true.
    void cursorEspera(bool espera) override;
    void iniciarTimer1() override;

    bool enEspera() const { return espera_; }
    const Dibujos& dibujos() const { return dibujos_; }

    // For the main window's WM_TIMER: true when the tick is the hand-off's,
    // which is then stopped (one shot) and must run Juego::Timer1_Timer.
    static bool atenderTimer1(HWND principal, WPARAM idTimer);

private:
    std::wstring tituloPrincipal() const;
    // The window a new window goes over: the last one the main window's
    // thread opened (a box asked from the options dialog sits on that).
    HWND dueno() const;
    bool ingles() const { return ajustes::esIngles(almacen_); }

    Conexion conexion_;
    const ajustes::Almacen& almacen_;
    Dibujos dibujos_;
    bool espera_ = false;
};

}  // namespace quindor::win
