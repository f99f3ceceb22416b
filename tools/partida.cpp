/*
 * Runs self-play and books its results. jugar writes the scoring and the computer's level into an
 * in-memory store and seeds the game's and the player's generators from one seed. It hands Juego
 * an Anotador as its screen, then calls jugarTurno until a count limit is met or a check fails.
 * Anotador books hands from the game's record each time the score sheet opens, and games from each
 * result, all into the caller's Balance. wilson gives the intervals the reports print.
 */
#include "tools/partida.h"

#include <chrono>
#include <cmath>

#include "testing/azar_guion.h"
#include "engine/invariantes.h"
#include "engine/juego.h"
#include "engine/puertos.h"
#include "engine/relato.h"
#include "testing/almacen_memoria.h"

namespace quindor {

namespace {

// splitmix64: spreads one seed into independent seeds for the two generators,
// so seeds 1 and 2 do not give overlapping streams.
std::uint64_t mezclar(std::uint64_t& estado) {
    std::uint64_t z = (estado += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Answers every box at once and books each scored hand and each finished
// game. A hand's points come from the game's record: the score sheet opens
// after the hand's FinMano event, which names the winner and the points.
class Anotador : public Pantalla {
public:
    Anotador(Balance& balance, bool guardar) : b_(balance), guardar_(guardar) {}
    void juego(const Juego& j) { juego_ = &j; }

    void Msg(std::string_view) override {}
    // Yes to every yes/no question, Ok to any other box, so no box waits for a person.
    Respuesta caja(std::string_view, Caja tipo) override {
        return tipo == Caja::SiNoPregunta ? Respuesta::Si : Respuesta::Ok;
    }
    void mostrarHoja() override {
        const Relato& relato = juego_->estado().relato;
        for (const Suceso& s : relato.desde(leido_))
            if (s.hecho == Hecho::FinMano) anotarMano(s);
        // Moving leido_ to the record's end means the next sheet books only newer FinMano events,
        // so no hand is counted twice.
        leido_ = relato.fin();
    }
    void mostrarResultado(bool gano, std::string_view) override {
        ++b_.juegos;
        if (gano) ++b_.juegosJugador;
    }
    void cursorEspera(bool) override {}
    void iniciarTimer1() override {}  // the auto-player ticks the hand-off itself

private:
    void anotarMano(const Suceso& s) {
        PuntosDeMano p;
        if (!s.empate) (s.quien == Quien::Jugador ? p.jugador : p.com) = s.puntos;
        ++b_.manos;
        // A drawn hand leaves both at 0 and counts only in manos, which is what empates()
        // recovers; a hand won with 0 points is counted the same way.
        if (p.jugador > 0) ++b_.manosJugador;
        if (p.com > 0) ++b_.manosCom;
        b_.puntosJugador += p.jugador;
        b_.puntosCom += p.com;
        if (guardar_) b_.porMano.push_back(p);
    }

    Balance& b_;
    bool guardar_;
    const Juego* juego_ = nullptr;
    std::uint64_t leido_ = 0;  // the record's events before this are booked
};

}  // namespace

Balance jugar(const Encargo& e) {
    Balance b;
    ajustes::AlmacenMemoria almacen;
    almacen.escribir(ajustes::Puntuacion, e.porUnidad ? "255" : "0");
    almacen.escribir(ajustes::Dificultad, std::to_string(e.nivelCom));
    std::uint64_t estado = e.semilla;
    AzarSemilla azarJuego(mezclar(estado));
    AzarSemilla azarJugador(mezclar(estado));
    Anotador pantalla(b, e.guardarManos);
    Juego juego(almacen, azarJuego, pantalla);
    // Must come before iniciar, because mostrarHoja reads the game through juego_.
    pantalla.juego(juego);

    auto terminado = [&] {
        return (e.manos > 0 && b.manos >= e.manos) || (e.juegos > 0 && b.juegos >= e.juegos);
    };

    const auto inicio = std::chrono::steady_clock::now();
    long long accionesMano = 0;
    juego.iniciar();
    if (e.revisar) {
        auto reglas = invariantes(juego);
        if (!reglas.empty()) b.falla = Falla{1, 0, 0, std::move(reglas)};
    }
    while (!b.falla && !terminado()) {
        // Taken before the turn. With b.manos at 4, mano is 5; a turn that books the fifth hand
        // lifts b.manos to 5, which resets the per-hand count.
        const long long mano = b.manos + 1;
        const long long accion = ++accionesMano;
        jugarTurno(juego, e.jugador, azarJugador);
        ++b.acciones;
        if (b.manos >= mano) accionesMano = 0;
        if (e.revisar) {
            auto reglas = invariantes(juego);
            if (!reglas.empty()) b.falla = Falla{mano, accion, b.acciones, std::move(reglas)};
        }
        // Checked after the rules, so a broken rule is reported first.
        if (!b.falla && accionesMano >= e.maxAccionesMano)
            b.falla = Falla{mano, accion, b.acciones,
                            {"hand did not end within " + std::to_string(e.maxAccionesMano) + " actions"}};
    }
    b.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    return b;
}

Intervalo wilson(long long exitos, long long n) {
    if (n <= 0) return {0.0, 1.0};
    constexpr double z = 1.959963984540054;
    const double nn = static_cast<double>(n);
    const double p = static_cast<double>(exitos) / nn;
    const double z2n = z * z / nn;
    // With 50 successes in 100: p = 0.5, z2n ≈ 0.0384, centro = 0.5 and medio ≈ 0.0962, giving
    // about [0.404, 0.596].
    const double centro = (p + z2n / 2) / (1 + z2n);
    const double medio = z / (1 + z2n) * std::sqrt(p * (1 - p) / nn + z2n / (4 * nn));
    return {std::fmax(0.0, centro - medio), std::fmin(1.0, centro + medio)};
}

}  // namespace quindor
