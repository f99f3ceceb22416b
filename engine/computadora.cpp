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
        const auto pido = textos::AvisoPido.en_idioma(en);
        const auto pasoTexto = textos::AvisoPaso.en_idioma(en);
        const auto ahogado = textos::AvisoAhogado.en_idioma(en);

        std::optional<Extremo> izquierdo, derecho;
        std::vector<int> finales;
        for (int s = 0; s <= e_.linea.UltJugada && finales.size() < 2; ++s) {
            const std::string& tag = e_.linea.Jugada[s].Tag;
            if (tag.compare(0, 6, Ultimo) != 0 || tag.size() < 7) continue;
            const Extremo e{s, tag.back() - '0'};
            (e_.linea.ladoDe(s) == Lado::Izquierdo ? izquierdo : derecho) = e;
            finales.push_back(e.valor);
        }

        std::vector<int> jugables;
        for (int k = 1; k <= SlotsMano && e_.Mano_Com[k].A != Vacio; ++k) {
            for (int v : finales) {
                if (e_.Mano_Com[k].A == v || e_.Mano_Com[k].B == v) {
                    jugables.push_back(k);
                    break;
                }
            }
        }

        if (jugables.empty() || !izquierdo || !derecho) {
            std::uint8_t agotado = 0;
            Pedir_Com(agotado);
            if (agotado == 0) {
                pantalla_.Msg(pido);
                continue;
            }
            if (e_.Pasaron == -1) {
                pantalla_.Msg(ahogado);
                pantalla_.cursorEspera(false);
                SumarPuntos(0);
                return;
            }
            e_.Pasaron = -1;
            pantalla_.Msg(pasoTexto);
            pantalla_.cursorEspera(false);
            return;
        }

        azar_.resembrar();
        const int pos = elegirPosicion(almacen_.leer(ajustes::Dificultad, 1), finales, jugables,
                                       e_.Mano_Com, e_.Jugados, azar_);
        const int k = jugables[pos - 1];
        const Ficha ficha = e_.Mano_Com[k];
        // A tile that fits both ends always goes to the left one.
        const bool izquierda = ficha.A == izquierdo->valor || ficha.B == izquierdo->valor;
        const int viejo = colocar(e_.linea, izquierda ? Lado::Izquierdo : Lado::Derecho, ficha, e_.Pasaron);

        // Bring the new tile into view, measured on the old end's slot.
        if (izquierda) {
            int pulsadas = 0;
            while (e_.linea.Jugada[viejo].Left <= UmbralIzquierdo) {
                paso(e_.linea, 0);
                ++pulsadas;
            }
            if (pulsadas > 0) paso(e_.linea, 0);
            mostrarFlechas(e_.linea, true, true);
        } else {
            mostrarFlechas(e_.linea, true, true);
            int pulsadas = 0;
            while (e_.linea.Jugada[viejo].Left >= UmbralDerecho) {
                paso(e_.linea, 1);
                ++pulsadas;
            }
            if (pulsadas > 0) paso(e_.linea, 1);
        }
        pantalla_.cursorEspera(false);
        Eliminar_Com(k);
        return;
    }
}

void Juego::Eliminar_Com(int pi) {
    ++e_.Jugados[e_.Mano_Com[pi].A];
    if (e_.Mano_Com[pi].B != e_.Mano_Com[pi].A) ++e_.Jugados[e_.Mano_Com[pi].B];
    const int n = cuantas(e_.Mano_Com);
    for (int j = pi; j < n; ++j) {
        e_.Mano_Com[j].A = e_.Mano_Com[j + 1].A;
        e_.Mano_Com[j].B = e_.Mano_Com[j + 1].B;
    }
    e_.Mano_Com[n].A = e_.Mano_Com[n].B = Vacio;
    e_.Com[n - 1].reset();
    if (n == 1) SumarPuntos(1);
}

}  // namespace quindor
