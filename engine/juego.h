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
inline constexpr std::uint8_t SinPuntaje = 255;  // quien / po: abandon without scoring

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
    std::array<std::uint8_t, 7> Jugados{};
    std::uint8_t Pedidas = 0;
    std::int16_t Pasaron = 0;
    Linea linea;
    HojaPuntaje hoja;

    std::array<std::optional<Elemento>, 41> Image2{};  // player's halves, 1..40
    std::array<std::optional<Elemento>, 21> Com{};     // computer's backs, 0..19
    std::array<std::optional<Elemento>, 41> Image6{};  // revealed halves, 1..40
    std::array<bool, 14> Quedan{};                     // boneyard pictures shown
    std::string Boton;   // caption of the draw/pass button: it is the button's mode
    bool Timer1 = false; // the 25 ms hand-off is pending

};

class Juego {
public:
    Juego(ajustes::Almacen& almacen, Azar& azar, Pantalla& pantalla);

    // The state, read-only: every change goes through an operation below.
    const Estado& estado() const { return e_; }

    // ---- game flow ----
    // The start of the program's first game: draw caption, deal, first hand.
    void iniciar();
    void Reiniciar();
    void Command2();  // lays out a dealt hand and plays its opening
    void Primera(std::uint8_t& out);

    // ---- boneyard ----
    void pedirJugador();
    void Pedir_Com(std::uint8_t& resultado);
    // The draw/pass button: its caption decides.
    void Command1_Click();
    bool botonPide() const;
    // The language switch translates the caption and keeps its mode.
    void traducirBoton(bool aIngles);

    // ---- player's turn ----
    // False while the hand-off is pending or the computer is moving: the
    // player must not move twice in a row.
    bool aceptaJugador() const { return !e_.Timer1 && enTurnoCom_ == 0; }
    Retro retro(int manoSlot, int s) const;
    // Lays the hand tile on free slot s if it fits the end on s's side.
    bool soltar(int manoSlot, int s);
    void Eliminar(int pi, std::int16_t& out);
    void pasar();
    void Timer1_Timer();

    // ---- computer's turn ----
    void Turno_Com();
    void Eliminar_Com(int pi);

    // ---- scroll arrows ----
    void Command3_Click(int indice) { paso(e_.linea, indice); }

    // ---- end of hand and game ----
    void SumarPuntos(std::uint8_t quien);
    void Gano(std::uint8_t po);
    // Ends the hand unscored, deals the next, resets totals and sheet.
    void abandonar();
    // The new-game command: asks first.
    void nuevoJuego();

    bool ingles() const { return ajustes::esIngles(almacen_); }
    ajustes::Almacen& almacen() { return almacen_; }
    Pantalla& pantalla() { return pantalla_; }

private:
    friend struct prueba::Armado;  // builds test positions

    // Hides the next boneyard picture and puts a random undrawn tile in the
    // hand's first free slot, which it returns.
    int sacarDelPozo(ManoFichas& mano);
    void crearMano(int k);
    void crearCom(int k);

    Estado e_;
    ajustes::Almacen& almacen_;
    Azar& azar_;
    Pantalla& pantalla_;
    int enTurnoCom_ = 0;
};

}  // namespace quindor
