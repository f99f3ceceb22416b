// A modal Win32 dialog built from a window's description
// (vista/ventanas/descripcion.h): an in-memory template with no controls,
// the described controls made at run time, scaled to the window's DPI, set
// in the system's message font at each control's size and weight, and laid
// out again when the window moves to a monitor of another DPI. The
// description's pictures are painted on the dialog under its controls.
// DialogBox's own loop runs it, so WM_TIMER keeps ticking while it is up.
//
// Control i of the description is the child window with id IdPrimero + i.
// A push button ends the window as its Accion says; Enter presses the
// default button; Escape cancels where the description lets it; the close
// box cancels. A window that does more overrides pulsado() and alCerrar().
// Its client object's description, for a screen reader, is the window's
// words (vista::ventanas::descripcion; win/ventanas/descrito.h): COM is
// started on the first such question and ends with the window.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vista/ventanas/descripcion.h"
#include "win/com.h"
#include "win/dib.h"
#include "win/escala.h"
#include "win/manijas.h"
#include "win/ventanas/dibujos.h"

namespace quindor::win {

class Dialogo {
public:
    static constexpr int IdPrimero = 100;
    // The id of the control named nombre in v; 0 when it has none.
    static int idDe(const vista::ventanas::Ventana& v, std::string_view nombre);

    // The pictures come from dibujos; the description's place and size of
    // each is kept whatever the producer draws.
    explicit Dialogo(vista::ventanas::Ventana ventana, Dibujos dibujos = {});
    virtual ~Dialogo() = default;
    Dialogo(const Dialogo&) = delete;
    Dialogo& operator=(const Dialogo&) = delete;

    // Shows the dialog modally, owned by dueno, and returns the code it ended
    // with once it is closed: IDOK accepted, IDCANCEL cancelled (-1 when it
    // could not be made).
    INT_PTR ejecutar(HWND dueno);

protected:
    // Runs once, when the controls are made and before the window shows.
    virtual void creado() {}
    // Control i, a push button or an option button, was clicked. By default
    // Aceptar ends the window as IDOK and Cancelar as IDCANCEL.
    virtual void pulsado(int indice);
    // The close box. By default it ends the dialog as IDCANCEL.
    virtual void alCerrar() { terminar(IDCANCEL); }

    const vista::ventanas::Ventana& ventana() const { return ventana_; }
    HWND control(int indice) const { return GetDlgItem(hwnd_, IdPrimero + indice); }
    void terminar(INT_PTR codigo) { EndDialog(hwnd_, codigo); }
    HWND hwnd() const { return hwnd_; }

private:
    struct Hijo {
        HWND hwnd;
        int indice;
        bool transparente;  // a picture under it shows through
        bool crecer;        // a one-line label that widens to show its whole text
    };
    struct Lamina {
        Productor productor;
        Area lugar;
        MapaDib dib;
    };

    static INT_PTR CALLBACK procedimiento(HWND h, UINT m, WPARAM w, LPARAM l);
    INT_PTR mensaje(UINT m, WPARAM w, LPARAM l);
    void iniciar();
    void crearControles();
    // Places the window, its controls, fonts and pictures for dpi; sugerido is
    // the rectangle WM_DPICHANGED proposes.
    void disponer(UINT dpi, const RECT* sugerido);
    HFONT fuente(const vista::ventanas::Letra& letra);
    // The device-pixel place of a control, widened for its text if it grows.
    RECT lugarDe(const Hijo& h);
    const Hijo* hijo(HWND h) const;
    HBRUSH fondo() const;
    void pintar();

    vista::ventanas::Ventana ventana_;
    Dibujos dibujos_;
    HWND dueno_ = nullptr;
    HWND hwnd_ = nullptr;
    UINT dpi_ = DpiBase;
    std::vector<Hijo> hijos_;
    std::vector<Lamina> laminas_;
    // Fonts outlive the controls that use them: the dialog object outlives
    // its window.
    std::vector<std::pair<vista::ventanas::Letra, Fuente>> fuentes_;
    Pincel gris_;
    // The window's words, and COM while a screen reader is served them.
    std::wstring descripcion_;
    std::optional<ComIniciado> com_;
};

}  // namespace quindor::win
