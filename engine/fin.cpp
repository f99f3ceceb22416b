// The end of a hand, the end of a game and the new-game command.
#include "engine/entrada.h"
#include "engine/juego.h"
#include "engine/puntos.h"
#include "engine/textos.h"

namespace quindor {

// Ends a hand and starts the next through Reiniciar. It is reached when the player's hand empties
// (Eliminar), when a hand is blocked (pasar), and unscored from abandonar.
void Juego::SumarPuntos(Puntaje puntaje) {
    // The stored ajustes::Puntuacion setting is read with "0" as the default, and any other text
    // turns porUnidad on; puntosMano and limite both depend on it.
    const bool porUnidad = almacen_.leer(ajustes::Puntuacion, 0) != "0";

    // The computer's tiles turn face up where its backs were.
    for (int a = 1; a <= SlotsMano && e_.Mano_Com[a].A != Vacio; ++a) {
        // When the slot has no back picture, the position is computed the same way crearCom places
        // backs.
        const Elemento dorso = e_.Com[a - 1].value_or(Elemento{leftMano(a), topManoCom(a), Pic::Dorso, true});
        e_.Image6[2 * a - 1] = Elemento{dorso.Left, dorso.Top, cara(e_.Mano_Com[a].A), true};
        e_.Image6[2 * a] = Elemento{dorso.Left + 20, dorso.Top, cara(e_.Mano_Com[a].B), true};
        // The back is dropped so the slot does not show both its back and its faces.
        e_.Com[a - 1].reset();
    }
    const int pipsJugador = pipsMano(e_.Mano);
    const int pipsCom = pipsMano(e_.Mano_Com);
    const auto puntos = puntosMano(pipsJugador, pipsCom, porUnidad);

    if (puntaje == Puntaje::Puntuar) {
        const Totales totales = e_.hoja.anotar(puntos.jugador, puntos.com);
        // Equal pip counts go to the player, since the comparison is <=; empate records that it
        // was a tie.
        const Quien ganador = pipsJugador <= pipsCom ? Quien::Jugador : Quien::Com;
        anotar({.hecho = Hecho::FinMano,
                .quien = ganador,
                .empate = pipsJugador == pipsCom,
                .puntos = ganador == Quien::Jugador ? puntos.jugador : puntos.com,
                .totalJugador = totales.jugador,
                .totalCom = totales.com});
        pantalla_.mostrarHoja();
        // Only the side that scored in this hand can have passed the limit.
        if (totales.com > limite(porUnidad)) Gano(Puntaje::Puntuar);
        if (totales.jugador > limite(porUnidad)) Gano(Puntaje::Puntuar);
    }

    // All pictures, the revealed faces included, are cleared only after the score sheet and result
    // window have closed. Command2 then rebuilds the hand pictures from the new deal.
    for (auto& e : e_.Image6) e.reset();
    for (auto& e : e_.Image2) e.reset();
    for (auto& e : e_.Com) e.reset();
    Reiniciar();
}

// The winner is read from the totals panel texts, and equal totals count for the computer. The
// sheet is reset in both modes, so an abandoned game also restarts at "0".
void Juego::Gano(Puntaje puntaje) {
    if (puntaje == Puntaje::Puntuar) {
        const int p1 = std::stoi(e_.hoja.Label4[0]);
        const int com = std::stoi(e_.hoja.Label4[1]);
        const std::string marcador =
            e_.hoja.Label4[0] + std::string(textos::SeparadorMarcador) + e_.hoja.Label4[1];
        anotar({.hecho = Hecho::FinJuego,
                .quien = p1 > com ? Quien::Jugador : Quien::Com,
                .totalJugador = p1,
                .totalCom = com});
        pantalla_.mostrarResultado(p1 > com, marcador);
    }
    e_.hoja.reiniciar();
}

void Juego::abandonar() {
    Entrada entrada(*this);
    // A pending hand-off belongs to the hand being abandoned.
    if (e_.Timer1Activo) {
        e_.Timer1Activo = false;
        pantalla_.cursorEspera(false);
    }
    // The order matters: SumarPuntos deals the next hand, and only afterwards does Gano clear the
    // totals.
    SumarPuntos(Puntaje::SinPuntaje);
    Gano(Puntaje::SinPuntaje);
}

void Juego::nuevoJuego() {
    Entrada entrada(*this);
    // Only a Yes answer abandons the game; any other answer leaves it untouched.
    if (pantalla_.caja(textos::Abandonar.en_idioma(ingles()), Caja::SiNoPregunta) == Respuesta::Si)
        abandonar();
}

}  // namespace quindor
