// Engine speed: a deal, one computer move at each level, one whole hand.
// Goals: a computer move under 50 us median, a whole hand under 200 us.
// Run with --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// and read the medians.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/linea.h"
#include "testing/azar_guion.h"
#include "engine/juego.h"
#include "tools/autojugador.h"
#include "testing/almacen_memoria.h"

using namespace quindor;

namespace {

// Answers every box at once and keeps nothing but the count of sheets, so a
// long run does not grow.
class PantallaNula : public Pantalla {
public:
    void Msg(std::string_view) override {}
    Respuesta caja(std::string_view, Caja tipo) override {
        return tipo == Caja::SiNoPregunta ? Respuesta::Si : Respuesta::Ok;
    }
    void mostrarHoja() override { ++hojas; }
    void mostrarResultado(bool, std::string_view) override {}
    void cursorEspera(bool) override {}
    void iniciarTimer1() override {}
    long long hojas = 0;
};

// The ports every game and every copy of a position share. A copied Juego
// keeps referring to these, so they live as long as the program.
struct Puertos {
    ajustes::AlmacenMemoria almacen;
    AzarSemilla azar{20240611};
    PantallaNula pantalla;
    Puertos() {
        almacen.escribir(ajustes::Puntuacion, "0");
        almacen.escribir(ajustes::Dificultad, "2");
    }
};

Puertos& puertos() {
    static Puertos p;
    return p;
}

void nivel(int n) { puertos().almacen.escribir(ajustes::Dificultad, std::to_string(n)); }

Estilo estiloDeNivel(int n) { return n == 1 ? Estilo::Facil : n == 2 ? Estilo::Medio : Estilo::Dificil; }

bool comPuedeJugar(const Juego& j) {
    const auto fin = extremos(j.estado().linea);
    return fin && !jugables(j.estado().Mano_Com, *fin).empty();
}

// The player lays its first tile that fits, through the board's drop.
bool jugadorSuelta(Juego& j) {
    for (int k = 1; k <= SlotsMano && j.estado().Mano[k].A != Vacio; ++k)
        for (Lado lado : {Lado::Izquierdo, Lado::Derecho})
            if (const auto par = buscarLibres(j.estado().linea, lado); par && j.soltar(k, par->interior)) return true;
    return false;
}

// Positions where the computer is about to move: the player has just laid a
// tile and the hand-off is pending. Each one lets the computer lay a tile at
// once (no draw) and keeps at least two tiles in its hand (the move does not
// end the hand), so the benchmark times a choice and a laying and nothing
// else. They come from self-played hands with a fixed seed, many positions
// rather than one so that a single lucky layout cannot flatter the figure.
const std::vector<Juego>& posiciones() {
    static const std::vector<Juego> lista = [] {
        Puertos& p = puertos();
        nivel(2);
        AzarSemilla azarJugador(77);
        Juego j(p.almacen, p.azar, p.pantalla);
        j.iniciar();
        std::vector<Juego> v;
        v.reserve(256);
        while (v.size() < 256) {
            if (j.aceptaJugador() && cuantas(j.estado().Mano) >= 2 && cuantas(j.estado().Mano_Com) >= 2) {
                Juego c(j);
                if (jugadorSuelta(c) && c.estado().Timer1Activo && comPuedeJugar(c)) v.push_back(c);
            }
            jugarTurno(j, Estilo::Medio, azarJugador);
        }
        return v;
    }();
    return lista;
}

// Deal and start of a hand, through the start of a game: fresh totals and
// sheet, cleared pictures, then fresh set, reseed, deal, the opening tile laid
// and, when the player held it, the computer's reply. The deal is nearly all
// of it: the rest is clearing a few small arrays.
void BM_Reparto(benchmark::State& st) {
    Puertos& p = puertos();
    nivel(2);
    Juego j(p.almacen, p.azar, p.pantalla);
    j.iniciar();
    for (auto _ : st) {
        j.iniciar();
        benchmark::DoNotOptimize(j.estado().Mano_Com);
    }
}
BENCHMARK(BM_Reparto);

// One computer move: the hand-off's tick, which reads the level from the
// store, finds the ends and the playable tiles, chooses, lays and scrolls.
// Each iteration plays a fresh copy of a stored position; the copies are made
// with the clock stopped, a batch at a time, so the pause costs about a
// 256th of its own price per move.
void BM_MovidaCom(benchmark::State& st) {
    const auto& pos = posiciones();
    nivel(static_cast<int>(st.range(0)));
    std::vector<Juego> lote;
    lote.reserve(pos.size());
    std::size_t i = 0;
    for (auto _ : st) {
        if (i == lote.size()) {
            st.PauseTiming();
            lote.clear();
            for (const Juego& j : pos) lote.emplace_back(j);
            i = 0;
            st.ResumeTiming();
        }
        lote[i++].Timer1_Timer();
    }
    benchmark::DoNotOptimize(lote.data());
}
BENCHMARK(BM_MovidaCom)->Arg(1)->Arg(2)->Arg(3);

// One whole hand, player and computer at the same level: every action of the
// player's with the computer's replies, the scoring, and the next deal that
// the scoring starts.
void BM_ManoEntera(benchmark::State& st) {
    Puertos& p = puertos();
    const int n = static_cast<int>(st.range(0));
    nivel(n);
    AzarSemilla azarJugador(5);
    Juego j(p.almacen, p.azar, p.pantalla);
    j.iniciar();
    long long acciones = 0;
    for (auto _ : st) {
        const long long hoja = p.pantalla.hojas;
        do {
            jugarTurno(j, estiloDeNivel(n), azarJugador);
            ++acciones;
        } while (p.pantalla.hojas == hoja);
    }
    st.counters["actions/hand"] =
        benchmark::Counter(static_cast<double>(acciones), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ManoEntera)->Arg(1)->Arg(2)->Arg(3);

}  // namespace

BENCHMARK_MAIN();
