// The board as a screen reader sees it on Windows: the items of
// vista/accesible.h served through Active Accessibility (IAccessible), with
// the events that Narrator and NVDA follow, and a UI Automation notification
// for what to announce where the system has it. Names, descriptions, boxes,
// the focus and the announcements are the board layer's; nothing here
// decides a text.
//
// The tree, from the board window's client object (OBJID_CLIENT):
//
//   board                  ROLE_SYSTEM_PANE, "Tablero" / "Board"
//     1  the hand          ROLE_SYSTEM_LIST, an object of its own
//          tile ...        ROLE_SYSTEM_LISTITEM, in hand order, so a tile
//                          is "2 of 6" in its list
//     2  left end          ROLE_SYSTEM_STATICTEXT
//     3  right end         ROLE_SYSTEM_STATICTEXT
//     4  computer's count  ROLE_SYSTEM_STATICTEXT
//     5  boneyard count    ROLE_SYSTEM_STATICTEXT
//     6  announcement      ROLE_SYSTEM_ALERT
//     7 ...                the board's child windows (button, arrows,
//                          labels), as the system's own objects, named as
//                          nombrar() says where their text says nothing
//
// Every item is an object of its own (get_accChild gives its IDispatch).
// Events name an item by its child id on the board's client object: the
// fixed items by the numbers above, a tile by minus its set index (-1 ..
// -28), which stays its id wherever it sits in the hand. The board's
// get_accChild answers both kinds, as AccessibleObjectFromEvent asks.
//
// Use from the board window (three calls):
//
//   AccesibleTablero acc(tablero, juego, vistaTablero.seleccion());
//   WM_GETOBJECT:  if (LRESULT r = acc.responder(w, l)) return r;
//                  (then DefWindowProc as for any other message)
//   after every refresh of the board, and from Frente::seleccionCambio:
//                  acc.posicionCambio();
//   WM_SETFOCUS:   acc.focoEntra();   then the board layer's focoEntra, so
//                  the selection it shows is not told twice
//   and, at every refresh, for each child window whose text is no name
//   ("->", "0"):   acc.nombrar(hija, nombre);
//
// Nothing of COM runs until a screen reader asks: the first WM_GETOBJECT for
// the board's client object (or UI Automation's first question,
// uia::ObjetoRaiz) loads ole32, oleaut32 and oleacc (win/ole.h) and starts
// COM on the window's thread. Until then the refreshes keep the narrator and
// send the WinEvents, which is how a reader learns there is something to
// ask for, and raise no UI Automation notification: a client that could
// hear one has asked the window first.
//
// Everything runs on the window's thread. Destroy it before the game, the
// selection and the window; objects a screen reader still holds then answer
// as disconnected, and COM ends on the thread after the last of ours is let
// go.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "vista/accesible.h"
#include "vista/geometria.h"
#include "win/com.h"
#include "win/uia.h"

namespace quindor {
class Juego;
}

namespace quindor::vista {
class Seleccion;
}

namespace quindor::win {

namespace accesible {

// The child id that names an item in the board's events and in its
// get_accChild: 1..6 for the fixed items (vista::accesible::Fijos), minus
// the set index for a tile.
LONG idHijo(const vista::accesible::Item& item);
// The item a child id names, or nothing (CHILDID_SELF, a child window's id,
// anything else).
std::optional<vista::accesible::Item> itemDeId(LONG id);
// The board's first child id past its own items: its child windows follow.
inline constexpr LONG PrimeraVentana = vista::accesible::CuantosFijos + 1;

// A box in board logical pixels as screen pixels of the board window at its
// DPI: what accLocation answers. origen is the client area's top left on the
// screen.
RECT enPantalla(const vista::Rect& caja, UINT dpi, POINT origen);

// The board's accessible objects alive in the process, the renamed child
// windows' among them: a test's check that every reference handed out was
// given back.
long objetosVivos();

struct Contexto;

}  // namespace accesible

class AccesibleTablero {
public:
    // Whether the board window has the keyboard focus now.
    using TieneFoco = std::function<bool()>;

    // tablero: the board's window; juego and seleccion (vista::Tablero's)
    // must outlive this. tieneFoco defaults to GetFocus() == tablero.
    // avisar raises the UI Automation notification; it defaults to the
    // system's, and null leaves the notification out. Loads nothing and
    // starts no COM.
    AccesibleTablero(HWND tablero, const Juego& juego, const vista::Seleccion& seleccion,
                     TieneFoco tieneFoco = {}, uia::Avisar avisar = uia::avisarDelSistema);
    ~AccesibleTablero();
    AccesibleTablero(const AccesibleTablero&) = delete;
    AccesibleTablero& operator=(const AccesibleTablero&) = delete;

    // WM_GETOBJECT: the board's IAccessible for OBJID_CLIENT; 0 for any other
    // object, which the window then leaves to DefWindowProc. OBJID_CLIENT and
    // uia::ObjetoRaiz start COM first, when it has not been started.
    LRESULT responder(WPARAM w, LPARAM l);

    // After every change of position or of the selection: tells what changed
    // since the last call. Tiles that left the hand are destroyed and those
    // that came created (EVENT_OBJECT_DESTROY / CREATE), tiles that fit
    // elsewhere change description, the board's texts that changed change
    // name; what the game recorded is announced (the UI Automation
    // notification where the system has one, and in any case a name change
    // and EVENT_SYSTEM_ALERT of the announcement item); and while the board
    // has the focus, the focus goes to the item that now holds it when that
    // is another one (EVENT_OBJECT_FOCUS). The focus event comes before the
    // announcement: a screen reader stops speaking when the focus moves.
    void posicionCambio();
    // The board took the keyboard focus: the focus goes to its item (the
    // selected tile, the picked end) after the window's own focus event.
    void focoEntra();
    // A child window of the board that a screen reader must call nombre
    // rather than by its text (an arrow "->" is "Mover la línea a la
    // derecha", a total "0" is "Sus puntos: 0"): from now on its window and
    // client objects are the system's own under that name (it answers
    // WM_GETOBJECT for them). A name other than the last one given is told
    // (EVENT_OBJECT_NAMECHANGE on its client object). Until this object
    // goes, or the child window does.
    void nombrar(HWND hija, std::string_view nombre);

    // A window is opening over the board: what the game records from now on
    // is announced by soltar(), once the window has closed (its opening and
    // its own words would cut the announcement off), in order, once.
    void retener();
    void soltar();

    // The last announcement made, empty before the first.
    const std::string& ultimoAnuncio() const;
    // Whether a screen reader has asked for the board, so that COM runs.
    bool despierto() const { return com_.has_value(); }

private:
    void despertar();
    void enviar(DWORD evento, LONG id) const;
    void anunciar(const std::string& texto);

    // COM, from the first question on; first in, last out: every object is
    // let go before it ends.
    std::optional<ComIniciado> com_;
    std::shared_ptr<accesible::Contexto> ctx_;
    uia::Avisar avisar_;
    ComPtr<uia::ProveedorVentana> proveedor_;
};

}  // namespace quindor::win
