// The end of a hand, the end of a game and the new-game command.
#include "engine/juego.h"
#include "engine/puntos.h"
#include "engine/textos.h"

namespace quindor {

void Juego::SumarPuntos(std::uint8_t quien) {
    const bool porUnidad = almacen_.leer(ajustes::Puntuacion, 0) != "0";

    // The computer's tiles turn face up where its backs were.
    for (int a = 1; a <= SlotsMano && e_.Mano_Com[a].A != Vacio; ++a) {
        const Elemento dorso = e_.Com[a - 1].value_or(Elemento{leftMano(a), topManoCom(a), Pic::Dorso, true});
        e_.Image6[2 * a - 1] = Elemento{dorso.Left, dorso.Top, cara(e_.Mano_Com[a].A), true};
        e_.Image6[2 * a] = Elemento{dorso.Left + 20, dorso.Top, cara(e_.Mano_Com[a].B), true};
        e_.Com[a - 1].reset();
    }
    const auto puntos = puntosMano(pipsMano(e_.Mano), pipsMano(e_.Mano_Com), porUnidad);

    if (quien != SinPuntaje) {
        const Totales totales = e_.hoja.anotar(puntos.jugador, puntos.com);
        pantalla_.mostrarHoja();
        // Only the side that scored in this hand can have passed the limit.
        if (totales.com > limite(porUnidad)) Gano(0);
        if (totales.jugador > limite(porUnidad)) Gano(0);
    }

    for (auto& e : e_.Image6) e.reset();
    for (auto& e : e_.Image2) e.reset();
    for (auto& e : e_.Com) e.reset();
    Reiniciar();
}

void Juego::Gano(std::uint8_t po) {
    if (po != SinPuntaje) {
        const int p1 = std::stoi(e_.hoja.Label4[0]);
        const int com = std::stoi(e_.hoja.Label4[1]);
        const std::string marcador =
            e_.hoja.Label4[0] + std::string(textos::SeparadorMarcador) + e_.hoja.Label4[1];
        pantalla_.mostrarResultado(p1 > com, marcador);
    }
    e_.hoja.reiniciar();
}

void Juego::abandonar() {
    // A pending hand-off belongs to the hand being abandoned.
    if (e_.Timer1) {
        e_.Timer1 = false;
        pantalla_.cursorEspera(false);
    }
    SumarPuntos(SinPuntaje);
    Gano(SinPuntaje);
}

void Juego::nuevoJuego() {
    if (pantalla_.caja(textos::Abandonar.en_idioma(ingles()), Caja::SiNoPregunta) == Respuesta::Si)
        abandonar();
}

}  // namespace quindor
