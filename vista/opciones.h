// The options flow and the language switch, for the dialogs and menus of
// every front-end. The options dialog shows the stored scoring type and
// level, writes them only when accepted, and when the player touched any
// option first asks, since new settings end the game; it probes the store
// before the game is thrown away, and says so when the store refuses. The
// front-end's dialog holds the widgets and calls this for everything else.
#pragma once

#include <functional>

namespace quindor {
class Juego;
class Pantalla;
namespace ajustes {
class Almacen;
}
}  // namespace quindor

namespace quindor::vista {

class Mando;

// What the options dialog shows: the scoring type and the level, 1..3.
struct EleccionOpciones {
    bool porUnidad = false;
    int nivel = 1;
    bool operator==(const EleccionOpciones&) const = default;
};

class Opciones {
public:
    // The question before a change and the store's refusal are asked on
    // pantalla. alConfirmar runs while the dialog is still open, once a
    // change was confirmed and the store took a probe write, just before the
    // new settings are written; it is where the owner ends the game.
    Opciones(ajustes::Almacen& almacen, Pantalla& pantalla, std::function<void()> alConfirmar);

    // The dialog's language, read from the store.
    bool ingles() const;
    // Cargando: poner sets the dialog's option buttons to the stored
    // settings; clicks it causes are not the player's. The player has
    // changed nothing afterwards.
    void cargar(const std::function<void(const EleccionOpciones&)>& poner);
    // Cambiado: the player clicked an option button, even the one already
    // selected; accepting then asks before ending the game.
    void pulsada();
    bool cambiado() const { return cambiado_; }
    // The OK button, with the dialog's selection. Returns true when the
    // dialog closes accepted (the selection written), false when it closes
    // rejected (the player cancelled the question, or the store refused the
    // probe write and the player was told). May open message boxes.
    bool aceptar(const EleccionOpciones& eleccion);

private:
    // Writes both settings back as the store holds them; false when the
    // store did not take them.
    bool reescribirGuardados();
    void escribir(const EleccionOpciones& eleccion);

    ajustes::Almacen& almacen_;
    Pantalla& pantalla_;
    std::function<void()> alConfirmar_;
    bool cargando_ = false;
    bool cambiado_ = false;
};

// The Options command of the main window: repaint, then open the dialog as a
// window of the player's (Mando::abrirDelJugador), with a flow whose
// confirmed change abandons the game before the new settings are written,
// so a reply the computer makes at once in the next hand is still played at
// the old level. abrir runs the front-end's dialog modally on that flow.
// The store and the screen are the front-end's, which built the game on them.
void ordenOpciones(Mando& mando, ajustes::Almacen& almacen, Pantalla& pantalla,
                   const std::function<void(Opciones&)>& abrir);

// The language menu: switches the game to English (ingles) or Spanish.
// Every text is chosen by reading the store, so a language the store would
// not take is not switched to: returns false, with nothing changed. On
// success the draw/pass caption follows; the front-end then retitles its
// windows and menus and repaints.
bool cambiarIdioma(Juego& juego, ajustes::Almacen& almacen, bool ingles);

// The language menu's item for English (ingles) or Spanish, chosen. The item
// already checked, the game's own language, changes nothing. Another
// switches the game (cambiarIdioma) as one command of mando; once the store
// took it, retitular(ingles) retitles the front-end's menus before the
// repaint. Returns whether the language changed: when it did not, the
// front-end's menu shows its check where the game's language has it (a
// toolkit that moved it on the click puts it back).
bool elegirIdioma(Mando& mando, ajustes::Almacen& almacen, bool ingles,
                  const std::function<void(bool)>& retitular = {});

}  // namespace quindor::vista
