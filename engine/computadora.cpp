// The computer's turn: lay a tile, or draw and look again, or pass, or
// declare a blocked game.
#include <vector>

#include "engine/juego.h"
#include "engine/nivel.h"
#include "engine/textos.h"

namespace quindor {

namespace {
struct Contador {
    explicit Contador(int& n) : n_(n) { ++n_; }
    ~Contador() { --n_; }
    Contador(const Contador&) = delete;
    Contador& operator=(const Contador&) = delete;
    int& n_;
};
}  // namespace

void Juego::Turno_Com() {
    Contador enTurno(enTurnoCom_);
    // A draw repeats the whole move, reading language, ends and hand afresh.
    for (;;) {
        const bool en = ingles();
        const auto fin = extremos(e_.linea);
        const std::vector<int> jugables = fin ? quindor::jugables(e_.Mano_Com, *fin) : std::vector<int>{};

        if (jugables.empty()) {
            if (Pedir_Com()) {
                pantalla_.Msg(textos::AvisoPido.en_idioma(en));
                continue;
            }
            if (e_.Pasaron == -1) {
                anotar({.hecho = Hecho::Ahogado, .quien = Quien::Com});
                pantalla_.Msg(textos::AvisoAhogado.en_idioma(en));
                pantalla_.cursorEspera(false);
                SumarPuntos(Puntaje::Puntuar);
                return;
            }
            e_.Pasaron = -1;
            anotar({.hecho = Hecho::Paso, .quien = Quien::Com});
            pantalla_.Msg(textos::AvisoPaso.en_idioma(en));
            pantalla_.cursorEspera(false);
            return;
        }

        azar_.resembrar();
        const int pos = elegirPosicion(almacen_.leer(ajustes::Dificultad, 1), fin->enOrden(), jugables,
                                       e_.Mano_Com, e_.Jugados, azar_);
        const int k = jugables[pos - 1];
        const Ficha ficha = e_.Mano_Com[k];
        const Lado lado = fin->ladoDelCom(ficha);
        const bool izquierda = lado == Lado::Izquierdo;
        const auto viejo = colocar(e_.linea, lado, ficha);
        pantalla_.cursorEspera(false);
        // Only a line the rules did not build lacks the chosen side's free
        // pair: the computer then lays nothing and the player moves.
        if (!viejo) return;
        e_.Pasaron = 0;
        anotar({.hecho = Hecho::Puso,
                .quien = Quien::Com,
                .ficha = ficha,
                .lado = lado});

        // Bring the new tile into view, measured on the old end's slot.
        if (izquierda) {
            int pulsadas = 0;
            while (e_.linea.Jugada[*viejo].Left <= UmbralIzquierdo) {
                desplazar(e_.linea, 0);
                ++pulsadas;
            }
            if (pulsadas > 0) desplazar(e_.linea, 0);
            mostrarFlechas(e_.linea, true, true);
        } else {
            mostrarFlechas(e_.linea, true, true);
            int pulsadas = 0;
            while (e_.linea.Jugada[*viejo].Left >= UmbralDerecho) {
                desplazar(e_.linea, 1);
                ++pulsadas;
            }
            if (pulsadas > 0) desplazar(e_.linea, 1);
        }
        Eliminar_Com(k);
        return;
    }
}

void Juego::Eliminar_Com(int pi) {
    contarValores(e_.Jugados, e_.Mano_Com[pi]);
    const int n = cuantas(e_.Mano_Com);
    quitarDeMano(e_.Mano_Com, pi);
    e_.Com[n - 1].reset();
    if (n == 1) SumarPuntos(Puntaje::Puntuar);
}

}  // namespace quindor
