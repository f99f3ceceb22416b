// quindor-selfplay: plays the real engine against the auto-player with no
// windows, to measure the computer's levels and to soak the rules.
//
// Exit code: 0 done, 1 a rule broke (or a hand never ended), 2 bad arguments.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/partida.h"

using namespace quindor;

namespace {

// Printed to stdout for --help and to stderr after any parse error.
constexpr const char* Uso =
    "usage: quindor-selfplay [options]\n"
    "  --player LEVEL    the player's side: facil|medio|dificil|azar (default facil)\n"
    "  --computer LEVEL  the computer's level: facil|medio|dificil (default facil)\n"
    "  --scoring KIND    unit (games to 150) or tenth (games to 20; default)\n"
    "  --hands N         play N scored hands (default 1000)\n"
    "  --games N         play N finished games instead\n"
    "  --seed S          seed of the run (default 1); equal seeds replay exactly\n"
    "  --check           check the game's rules after every action\n"
    "  --quiet           print a one-line summary\n"
    "  --all             every player level against every computer level, both\n"
    "                    scorings, N hands (or games) each; prints a table\n"
    "  --markdown        with --all: the table in Markdown\n"
    "  --help            this text\n";

// Names as --player takes them, so a printed failure can be typed back as options.
const char* nombreEstilo(Estilo e) {
    switch (e) {
        case Estilo::Facil: return "facil";
        case Estilo::Medio: return "medio";
        case Estilo::Dificil: return "dificil";
        case Estilo::AlAzar: return "azar";
    }
    // Reached only by a value outside the four enumerators.
    return "?";
}
// Any number other than 1 or 2 is named dificil.
const char* nombreNivel(int n) { return n == 1 ? "facil" : n == 2 ? "medio" : "dificil"; }
const char* nombrePuntuacion(bool porUnidad) { return porUnidad ? "unit" : "tenth"; }

// The run's order plus the output switches; one Opciones drives either a single run or the --all
// table.
struct Opciones {
    Encargo encargo;
    bool silencio = false;
    bool todos = false;
    bool markdown = false;
};

// True only when from_chars takes the whole string. "12x", an empty string, a leading plus, an
// out-of-range value and, for the unsigned seed, a minus sign all fail.
template <typename T>
bool numero(std::string_view s, T& out) {
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && p == s.data() + s.size();
}

// False (with the reason in error) on anything it cannot take.
bool leerOpciones(int argc, char** argv, Opciones& o, std::string& error, bool& ayuda) {
    // These record which options were given, since a given value cannot be told from a default
    // afterwards; the checks after the loop need that.
    bool manos = false, juegos = false, jugador = false, com = false, puntuacion = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it as an option; an option that is last on the line fails.
        auto valor = [&](std::string_view& v) {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        std::string_view v;
        // Help only sets a flag and parsing goes on, so a later bad argument still fails.
        if (a == "--help" || a == "-h") {
            ayuda = true;
        } else if (a == "--check") {
            o.encargo.revisar = true;
        } else if (a == "--quiet") {
            o.silencio = true;
        } else if (a == "--all") {
            o.todos = true;
        } else if (a == "--markdown") {
            o.markdown = true;
        } else if (a == "--player") {
            if (!valor(v)) return false;
            if (!estiloDe(v, o.encargo.jugador)) {
                error = "unknown player level: " + std::string(v);
                return false;
            }
            jugador = true;
        } else if (a == "--computer") {
            if (!valor(v)) return false;
            if (v == "facil") o.encargo.nivelCom = 1;
            else if (v == "medio") o.encargo.nivelCom = 2;
            else if (v == "dificil") o.encargo.nivelCom = 3;
            else {
                error = "unknown computer level: " + std::string(v);
                return false;
            }
            com = true;
        } else if (a == "--scoring") {
            if (!valor(v)) return false;
            if (v == "unit") o.encargo.porUnidad = true;
            else if (v == "tenth") o.encargo.porUnidad = false;
            else {
                error = "unknown scoring: " + std::string(v);
                return false;
            }
            puntuacion = true;
        } else if (a == "--hands" || a == "--games") {
            if (!valor(v)) return false;
            long long n = 0;
            // Zero and negatives are refused: a count of 0 would switch that limit off in jugar.
            if (!numero(v, n) || n <= 0) {
                error = std::string(a) + " needs a positive whole number";
                return false;
            }
            if (a == "--hands") {
                o.encargo.manos = n;
                manos = true;
            } else {
                o.encargo.juegos = n;
                juegos = true;
            }
        } else if (a == "--seed") {
            if (!valor(v)) return false;
            if (!numero(v, o.encargo.semilla)) {
                error = "--seed needs a whole number from 0 to 2^64-1";
                return false;
            }
        } else {
            error = "unknown option: " + std::string(a);
            return false;
        }
    }
    // Both limits at once are refused, since jugar would stop at whichever came first.
    if (manos && juegos) {
        error = "give --hands or --games, not both";
        return false;
    }
    // Without this, the default of 1000 hands would still cut a --games run short.
    if (juegos) o.encargo.manos = 0;
    // --all chooses the player, the computer and the scoring itself, so giving any of them is
    // refused; --hands, --games, --seed and --check still apply to every cell.
    if (o.todos && (jugador || com || puntuacion)) {
        error = "--all plays every level and scoring; drop --player, --computer and --scoring";
        return false;
    }
    if (o.markdown && !o.todos) {
        error = "--markdown goes with --all";
        return false;
    }
    return true;
}

// fijo(49.84, 1) gives "49.8".
std::string fijo(double x, int decimales) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimales, x);
    return buf;
}

// k of n as a percentage to one decimal, "-" when n is 0: 498 of 1000 gives "49.8 %".
std::string porciento(long long k, long long n) {
    return n > 0 ? fijo(100.0 * static_cast<double>(k) / static_cast<double>(n), 1) + " %" : "-";
}

// "49.8 % [46.7, 52.9]"
std::string conIntervalo(long long k, long long n) {
    // With no trials it prints a dash, not wilson's whole [0, 1].
    if (n <= 0) return "-";
    const Intervalo w = wilson(k, n);
    return porciento(k, n) + " [" + fijo(100 * w.bajo, 1) + ", " + fijo(100 * w.alto, 1) + "]";
}

// Mean to three decimals: 2345 points over 1000 hands gives "2.345".
std::string media(long long puntos, long long manos) {
    return manos > 0 ? fijo(static_cast<double>(puntos) / static_cast<double>(manos), 3) : "-";
}

// Scored hands per second, whole; a dash when no time was measured.
std::string velocidad(const Balance& b) {
    return b.segundos > 0 ? fijo(static_cast<double>(b.manos) / b.segundos, 0) : "-";
}

// Prints where and how a run broke; the seed and the numbers replay it.
void informarFalla(const Encargo& e, const Falla& f) {
    std::cerr << "broken rule: seed " << e.semilla << ", player " << nombreEstilo(e.jugador)
              << ", computer " << nombreNivel(e.nivelCom) << ", " << nombrePuntuacion(e.porUnidad)
              << " scoring, hand " << f.mano << ", action " << f.accion << " (action "
              << f.accionTotal << " of the run)\n";
    // Each broken rule goes on its own indented line.
    for (const auto& r : f.reglas) std::cerr << "  " << r << '\n';
}

void informe(const Opciones& o, const Balance& b) {
    const Encargo& e = o.encargo;
    // --quiet puts the whole report on one line.
    if (o.silencio) {
        std::cout << "player " << nombreEstilo(e.jugador) << " vs computer " << nombreNivel(e.nivelCom)
                  << ", " << nombrePuntuacion(e.porUnidad) << ", seed " << e.semilla << ": hands "
                  << b.manos << " (player " << conIntervalo(b.manosJugador, b.manos) << ", computer "
                  << conIntervalo(b.manosCom, b.manos) << ", drawn " << b.empates() << "), games "
                  << b.juegos << " (player " << conIntervalo(b.juegosJugador, b.juegos)
                  << "), points/hand " << media(b.puntosJugador, b.manos) << " / "
                  << media(b.puntosCom, b.manos) << (e.revisar ? ", rules ok" : "") << ", "
                  << velocidad(b) << " hands/s\n";
        return;
    }
    // Column width for the counts is the digit count of the larger of hands and actions, so 12345
    // actions gives 5, and each count is padded on the left to it.
    const auto ancho = std::to_string(std::max(b.manos, b.acciones)).size();
    auto fila = [&](const char* que, long long k, const std::string& cola) {
        std::string n = std::to_string(k);
        // With no tail the row ends right after the number, with no trailing spaces.
        std::cout << que << std::string(ancho - n.size(), ' ') << n << (cola.empty() ? "" : "  ") << cola << '\n';
    };
    std::cout << "Self-play: player " << nombreEstilo(e.jugador) << ", computer "
              << nombreNivel(e.nivelCom) << ", per " << nombrePuntuacion(e.porUnidad) << " scoring, seed "
              << e.semilla << "\n\n";
    fila("Hands played           ", b.manos, "");
    fila("  won by the player    ", b.manosJugador, conIntervalo(b.manosJugador, b.manos));
    fila("  won by the computer  ", b.manosCom, conIntervalo(b.manosCom, b.manos));
    fila("  drawn (no points)    ", b.empates(), porciento(b.empates(), b.manos));
    fila("Games finished         ", b.juegos, "");
    fila("  won by the player    ", b.juegosJugador, conIntervalo(b.juegosJugador, b.juegos));
    // The computer's games are the rest, since Anotador counts a game for the player only when it
    // was won.
    fila("  won by the computer  ", b.juegos - b.juegosJugador, conIntervalo(b.juegos - b.juegosJugador, b.juegos));
    fila("Actions                ", b.acciones, "");
    std::cout << "Mean points per hand   player " << media(b.puntosJugador, b.manos) << ", computer "
              << media(b.puntosCom, b.manos) << '\n';
    if (e.revisar) std::cout << "Rules checked after every action: none broken\n";
    std::cout << "Speed                  " << velocidad(b) << " hands/s (" << fijo(b.segundos, 3) << " s)\n"
              << "Intervals are 95 % Wilson intervals.\n";
}

// Every column is as wide as its widest cell, header included. Plain output separates columns with
// two spaces and Markdown with pipes, and trailing spaces are cut from each line. The first row is
// the header.
void imprimirTabla(const std::vector<std::vector<std::string>>& filas, bool markdown) {
    std::vector<std::size_t> ancho(filas.front().size(), 0);
    for (const auto& f : filas)
        for (std::size_t c = 0; c < f.size(); ++c) ancho[c] = std::max(ancho[c], f[c].size());
    auto linea = [&](const std::vector<std::string>& f) {
        std::string s = markdown ? "| " : "";
        for (std::size_t c = 0; c < f.size(); ++c) {
            s += f[c] + std::string(ancho[c] - f[c].size(), ' ');
            s += markdown ? " | " : "  ";
        }
        while (!s.empty() && s.back() == ' ') s.pop_back();
        std::cout << s << '\n';
    };
    linea(filas.front());
    if (markdown) {
        std::vector<std::string> raya;
        // The Markdown separator row is made of dashes, at least three for each column.
        for (std::size_t c = 0; c < ancho.size(); ++c) raya.push_back(std::string(std::max<std::size_t>(ancho[c], 3), '-'));
        linea(raya);
    }
    for (std::size_t i = 1; i < filas.size(); ++i) linea(filas[i]);
}

// Plays 24 runs, 2 scorings by 4 player styles by 3 computer levels in that nesting, and prints
// one row for each. The first broken rule stops everything with exit 1 and no table.
int todos(const Opciones& o) {
    std::vector<std::vector<std::string>> filas{
        {"Player", "Computer", "Scoring", "Hands", "Player hands (95 % CI)", "Computer hands (95 % CI)",
         "Drawn", "Points/hand player", "Points/hand computer", "Games", "Player games (95 % CI)",
         "Hands/s"}};
    double segundos = 0;
    long long manos = 0;
    // Tenth scoring first, then unit.
    for (bool porUnidad : {false, true}) {
        for (Estilo jugador : {Estilo::Facil, Estilo::Medio, Estilo::Dificil, Estilo::AlAzar}) {
            for (int nivel = 1; nivel <= 3; ++nivel) {
                // Each cell copies the order, so the seed, the counts and the checking are the
                // same in every cell, and a failing cell can be replayed alone with the options
                // its failure line names.
                Encargo e = o.encargo;
                e.jugador = jugador;
                e.nivelCom = nivel;
                e.porUnidad = porUnidad;
                const Balance b = jugar(e);
                if (b.falla) {
                    informarFalla(e, *b.falla);
                    return 1;
                }
                // Totals for the footer line.
                segundos += b.segundos;
                manos += b.manos;
                filas.push_back({nombreEstilo(jugador), nombreNivel(nivel), nombrePuntuacion(porUnidad),
                                 std::to_string(b.manos), conIntervalo(b.manosJugador, b.manos),
                                 conIntervalo(b.manosCom, b.manos), porciento(b.empates(), b.manos),
                                 media(b.puntosJugador, b.manos), media(b.puntosCom, b.manos),
                                 std::to_string(b.juegos), conIntervalo(b.juegosJugador, b.juegos),
                                 velocidad(b)});
            }
        }
    }
    imprimirTabla(filas, o.markdown);
    // With --quiet the table is printed without the footer.
    if (!o.silencio) {
        std::cout << (o.markdown ? "\n" : "") << "Seed " << o.encargo.semilla << "; " << manos << " hands in "
                  << fijo(segundos, 2) << " s"
                  << (o.encargo.revisar ? "; rules checked after every action, none broken" : "")
                  << ". Games: per tenth to 20, per unit to 150.\n";
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Opciones o;
    std::string error;
    bool ayuda = false;
    // Parse errors come first: usage goes to stderr and the exit is 2, even when --help was also
    // given.
    if (!leerOpciones(argc, argv, o, error, ayuda)) {
        std::cerr << "quindor-selfplay: " << error << "\n" << Uso;
        return 2;
    }
    if (ayuda) {
        std::cout << Uso;
        return 0;
    }
    if (o.todos) return todos(o);
    const Balance b = jugar(o.encargo);
    // A broken rule prints only where it broke, not the partial counts, and exits 1.
    if (b.falla) {
        informarFalla(o.encargo, *b.falla);
        return 1;
    }
    informe(o, b);
    return 0;
}
