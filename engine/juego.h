// The whole state of a game and the procedures that play it. Board elements
// that carry game state (line slots, hand pictures, boneyard, the draw/pass
// button, the score sheet) live here as data; the windows only paint them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/linea.h"
#include "engine/ficha.h"
#include "engine/hoja.h"
#include "engine/puertos.h"
#include "engine/ajustes.h"
#include "engine/relato.h"

namespace quindor {

// A picture element of a hand or of the revealed computer tiles.
struct Elemento {
    int Left = 0;
    int Top = 0;
    Pic Picture = Pic::Dorso;
    bool Visible = true;
};

// Top-left of a hand slot's picture: column 1..10, two rows.
int leftMano(int k);
int topMano(int k);        // player's rows
int topManoCom(int k);     // computer's rows

inline constexpr int PedidasMax = 12;

// Whether the end of a hand is scored, or the hand (and the game) is
// abandoned without scoring by a new game or accepted options.
enum class Puntaje : std::uint8_t { Puntuar, SinPuntaje };

enum class Retro { Aceptar, Rechazar };

namespace prueba {
struct Armado;
}

// The whole state of a game, as data. The windows paint it and tests read it;
// only the operations of Juego change it (and, in tests, the fixture builder).
struct Estado {
    SetFichas Fichas{};
    ManoFichas Mano{};
    ManoFichas Mano_Com{};
    std::array<std::uint8_t, 7> Jugados{};  // tiles on the line showing each value
    std::uint8_t Pedidas = 0;               // boneyard draws this hand, both sides
    std::int16_t Pasaron = 0;               // -1 when the last move was a pass
    Linea linea;
    HojaPuntaje hoja;

    std::array<std::optional<Elemento>, 41> Image2{};  // player's halves, 1..40
    std::array<std::optional<Elemento>, 21> Com{};     // computer's backs, 0..19
    std::array<std::optional<Elemento>, 41> Image6{};  // revealed halves, 1..40
    std::array<bool, 14> Quedan{};                     // boneyard pictures shown
    std::string Boton;          // caption of the draw/pass button: it is the button's mode
    bool Timer1Activo = false;  // the 25 ms hand-off (Timer1) is pending
    Relato relato;              // what happened, for the front-ends to tell
};

// The game: its state and the operations of the rules.
//
// The public operations are the whole interface of a front-end: the entry
// operations (marked "entry"), which are what a player can do, and const
// queries. The steps of the rules they run (dealing a hand, the computer's
// move, drawing, scoring) are private: a front-end cannot start a step out of
// turn, and tests reach them only through an entry or the fixture builder.
//
// Every operation runs on the one UI thread. An operation may open windows
// through the screen port (notices, message boxes, the score sheet, the
// result window); each returns only once its window is closed, and while it
// is open the hand-off tick may arrive (Timer1_Timer): the game turns it
// away unless the hand-off is pending. In Debug and sanitizer builds each
// entry checks every rule of invariantes() when it returns, for games dealt
// by the rules (positions made by the test fixture builder are not checked).
class Juego {
public:
    Juego(ajustes::Almacen& almacen, Azar& azar, Pantalla& pantalla);

    // The state, read-only: every change goes through an operation below.
    const Estado& estado() const { return e_; }

    // ---- game flow ----
    // Entry. The start of a game: fresh totals, a fresh line, a deal and the
    // first hand; when the player holds the opening tile the computer replies
    // at once (which may open its notices). Safe to call again.
    void iniciar();

    // ---- boneyard ----
    // Entry. The draw/pass button: draws while its caption offers a draw,
    // passes once it reads "Paso"/"Pass". Ignored while the player may not move.
    void Command1_Click();
    // True while the button's caption offers a draw, in either language.
    bool botonPide() const;
    // Entry. The language switch translates the caption and keeps its mode,
    // whichever language the caption was in.
    void traducirBoton(bool aIngles);

    // ---- player's turn ----
    // False while the hand-off is pending or the computer is moving: the
    // player must not move twice in a row.
    bool aceptaJugador() const { return !e_.Timer1Activo && enTurnoCom_ == 0; }
    // The drag feedback over slot s for the tile in hand slot manoSlot.
    Retro retro(int manoSlot, int s) const;
    // Entry. Lays the hand tile on free slot s if it fits the end on s's
    // side; false (nothing changes) otherwise or while the player may not
    // move. May end the hand (score sheet, result window, next deal); else
    // starts the hand-off.
    bool soltar(int manoSlot, int s);
    // Entry. The pass: refused with a message box while a tile fits; ends a
    // blocked hand after the computer's pass; else runs the computer's turn.
    void pasar();
    // Entry. The hand-off's tick: runs the computer's turn if the hand-off is
    // still pending, else does nothing (a late or repeated tick is harmless).
    void Timer1_Timer();

    // ---- scroll arrows ----
    // Entry. One scroll step: indice 0 ("->") or 1 ("<-").
    void Command3_Click(int indice);

    // ---- end of hand and game ----
    // Entry. Ends the hand unscored, deals the next, resets totals and sheet;
    // a pending hand-off is dropped with its hand.
    void abandonar();
    // Entry. The new-game command: asks first (Yes/No box).
    void nuevoJuego();

    bool ingles() const { return ajustes::esIngles(almacen_); }

private:
    friend struct prueba::Armado;  // builds test positions, runs a step alone
    class Entrada;                 // marks an entry operation, checks on leaving

    // ---- game flow ----
    // The next hand: resets the line and the boneyard, deals and opens it.
    void Reiniciar();
    // Lays out a dealt hand and plays its opening; runs the computer's turn
    // when the player opened. Precondition: a fresh deal on a fresh line.
    void Command2();
    // Places the opening tile (highest double, else highest tile) from
    // whichever hand holds it and returns that side.
    // Precondition: both hands hold seven tiles, the line is fresh.
    Quien Primera();

    // ---- boneyard ----
    // The player's draw; nothing once the twelve draws are taken.
    void pedirJugador();
    // The computer's draw: true when a tile was drawn, false when the
    // boneyard is exhausted.
    bool Pedir_Com();
    // Hides the next boneyard picture and puts a random undrawn tile in the
    // hand's first free slot, which it returns.
    int sacarDelPozo(ManoFichas& mano);

    // ---- player's turn ----
    // Takes the tile at hand slot pi out of the player's hand and counts it
    // on the line; true when that emptied the hand, which has then been
    // scored and the next hand dealt. Precondition: pi holds a tile.
    bool Eliminar(int pi);

    // ---- computer's turn ----
    // The computer's whole move: lays a tile chosen by its level, or draws
    // (notice) and looks again, or passes (notice), or declares the hand
    // blocked. May end the hand.
    void Turno_Com();
    // The computer's counterpart of Eliminar; scores the hand when it empties.
    void Eliminar_Com(int pi);

    // ---- end of hand and game ----
    // Ends the hand: reveals the computer's tiles, scores it unless told not
    // to (score sheet, and result window when a total passes the limit),
    // then deals and opens the next hand.
    void SumarPuntos(Puntaje puntaje);
    // Ends the game: the result window unless told not to, then fresh totals.
    void Gano(Puntaje puntaje);

    // Adds an event to the record, with the counts after it.
    void anotar(Suceso s);
    void crearMano(int k);
    void crearCom(int k);

    Estado e_;
    ajustes::Almacen& almacen_;
    Azar& azar_;
    Pantalla& pantalla_;
    int enTurnoCom_ = 0;
    int entradas_ = 0;            // entry operations under way (they nest)
    bool reglasAlDia_ = true;     // false once the fixture builder touched the state
};

}  // namespace quindor
