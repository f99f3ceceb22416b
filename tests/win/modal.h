// Driving modal windows from inside their own loops: a thread timer, which
// DialogBox's and MessageBox's loops dispatch, finds the window on top and
// runs the next step on it. Steps record what they see; tests check after.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <ostream>
#include <vector>

#include "win/escala.h"

namespace quindor::win::prueba {

class Contestador {
public:
    // Each step gets the next modal window that opens on this thread (the
    // visible, enabled dialog on top), in order.
    using Paso = std::function<void(HWND)>;
    explicit Contestador(std::vector<Paso> pasos);
    ~Contestador();
    Contestador(const Contestador&) = delete;
    Contestador& operator=(const Contestador&) = delete;

    // Every step ran.
    bool completo() const { return siguiente_ == pasos_.size(); }
    // A window was left open past the guard and was closed by force.
    bool forzado() const { return forzado_; }

private:
    static void CALLBACK alTick(HWND, UINT, UINT_PTR, DWORD);
    void tick();

    std::vector<Paso> pasos_;
    std::size_t siguiente_ = 0;
    std::vector<HWND> vistas_;
    UINT_PTR timer_ = 0;
    int ticks_ = 0;
    bool forzado_ = false;
};

// A top-level window standing in for the main window.
class VentanaPrueba {
public:
    explicit VentanaPrueba(const wchar_t* titulo);
    ~VentanaPrueba();
    VentanaPrueba(const VentanaPrueba&) = delete;
    VentanaPrueba& operator=(const VentanaPrueba&) = delete;
    HWND hwnd() const { return hwnd_; }

private:
    HWND hwnd_ = nullptr;
};

// The visible, enabled dialog of this thread on top, or null.
HWND dialogoArriba();
std::string texto(HWND h);
std::string textoDe(HWND dlg, int id);
// A control's place in its dialog's client area.
Area lugarDe(HWND dlg, int id);
// The client area's corner on the screen and its size.
Area clienteEnPantalla(HWND dlg);
bool visible(HWND dlg, int id);
// No sibling covers the control near its top-left corner: it is the child
// found there.
bool alFrente(HWND dlg, int id);
void pulsar(HWND dlg, int id);
// Presses the dialog's default button, Enter's: OK in every window of the
// game's and in a message box.
void pulsarPredeterminado(HWND dlg);

}  // namespace quindor::win::prueba

namespace quindor::win {
inline void PrintTo(const Area& a, std::ostream* os) {
    *os << "{" << a.x << ", " << a.y << ", " << a.ancho << " x " << a.alto << "}";
}
}  // namespace quindor::win
