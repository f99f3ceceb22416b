// A modal Win32 dialog laid out in logical pixels: built from an in-memory
// template with no controls, its controls made at run time at the given
// places, scaled to the window's DPI and set in the system's message font,
// and laid out again when the window moves to a monitor of another DPI.
// DialogBox's own loop runs it, so WM_TIMER keeps ticking while it is up.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "win/dib.h"
#include "win/escala.h"
#include "win/manijas.h"
#include "win/ventanas/dibujos.h"

namespace quindor::win {

// Named colours of the secondary windows.
inline constexpr COLORREF GrisClaro = RGB(192, 192, 192);
inline constexpr COLORREF RojoOscuro = RGB(192, 0, 0);
inline constexpr COLORREF Azul = RGB(0, 0, 255);
inline constexpr COLORREF Negro = RGB(0, 0, 0);
inline constexpr COLORREF VerdeVeredicto = RGB(0, 128, 0);

class Dialogo {
public:
    // The window itself: its caption, size, place and style.
    struct Aspecto {
        std::wstring titulo;
        SIZE cliente{};                   // client area, logical pixels
        std::optional<POINT> lugar;       // client's top-left on the screen; none: centred
        bool herramienta = false;         // tool window: small caption bar, close box only
        bool gris = false;                // light grey instead of the system's dialog colour
    };

    virtual ~Dialogo() = default;
    Dialogo(const Dialogo&) = delete;
    Dialogo& operator=(const Dialogo&) = delete;

    // Shows the dialog modally, owned by dueno, and returns the code it ended
    // with once it is closed (-1 when it could not be made).
    INT_PTR ejecutar(HWND dueno);

protected:
    explicit Dialogo(Aspecto aspecto) : aspecto_(std::move(aspecto)) {}

    // Makes the controls; runs once, while the dialog is being created.
    virtual void crear() = 0;
    // A control's WM_COMMAND. By default IDOK and IDCANCEL end the dialog.
    virtual void comando(int id, int aviso);
    // The close box. By default it ends the dialog as IDCANCEL.
    virtual void alCerrar() { terminar(IDCANCEL); }

    struct Control {
        const wchar_t* clase = L"STATIC";
        std::wstring_view texto;
        DWORD estilo = 0;                 // besides WS_CHILD; WS_VISIBLE is the caller's
        Area lugar;                       // logical pixels in the client area
        int id = 0;
        Letra letra;
        std::optional<COLORREF> color;    // text colour of a static control
        bool transparente = false;        // lets a picture under it show through
        // Frames and group boxes go under every other control once all are
        // made (a new control goes below those made before it, and controls
        // clip their siblings).
        bool alFondo = false;
    };
    HWND control(const Control& c);
    // A text label: visible, no access-key prefix, alignment in estilo. The
    // places suit the original fonts; the system's font can set a one-line
    // caption wider, and then the label grows away from the side its text is
    // aligned to, within the window, rather than wrap or clip its text.
    HWND etiqueta(std::wstring_view texto, Area lugar, int id, DWORD alineacion, Letra letra,
                  std::optional<COLORREF> color = {});
    // A push button; the default one is pressed by Enter.
    HWND boton(std::wstring_view texto, Area lugar, int id, bool predeterminado);
    // A picture painted at lugar under the controls.
    void lamina(Productor productor, Area lugar);

    void terminar(INT_PTR codigo) { EndDialog(hwnd_, codigo); }
    HWND hwnd() const { return hwnd_; }
    UINT dpi() const { return dpi_; }

private:
    struct Hijo {
        HWND hwnd;
        Area lugar;
        Letra letra;
        std::optional<COLORREF> color;
        bool transparente;
        bool alFondo;
        bool crecer = false;  // a one-line label that widens to show its whole text
    };
    struct Lamina {
        Productor productor;
        Area lugar;
        MapaDib dib;
    };

    static INT_PTR CALLBACK procedimiento(HWND h, UINT m, WPARAM w, LPARAM l);
    INT_PTR mensaje(UINT m, WPARAM w, LPARAM l);
    void iniciar();
    // Places the window, its controls, fonts and pictures for dpi; sugerido is
    // the rectangle WM_DPICHANGED proposes.
    void disponer(UINT dpi, const RECT* sugerido);
    HFONT fuente(Letra letra);
    // The device-pixel place of a control, widened for its text if it grows.
    RECT lugarDe(const Hijo& h);
    HBRUSH fondo() const;
    void pintar();

    Aspecto aspecto_;
    HWND dueno_ = nullptr;
    HWND hwnd_ = nullptr;
    UINT dpi_ = DpiBase;
    std::vector<Hijo> hijos_;
    std::vector<Lamina> laminas_;
    // Fonts outlive the controls that use them: the dialog object outlives
    // its window.
    std::vector<std::pair<Letra, Fuente>> fuentes_;
    Pincel gris_;
};

// "\r" or "\n" line breaks as a static control wants them: "\r\n".
std::wstring saltosDeLinea(std::wstring_view texto);

}  // namespace quindor::win
