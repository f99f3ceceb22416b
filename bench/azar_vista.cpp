// Random input at the board layer, long runs: throws the driver of
// testing/entrada_azar.h for as many events as asked and prints how fast it
// went and what it reached. Exits 1 at the first broken rule, with the seed
// and the event that replay it.
//
//   quindor_azar_vista [--events N] [--seed S]     (1000000 events, seed 1)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "testing/entrada_azar.h"

namespace {

bool numero(const char* texto, unsigned long long& valor) {
    char* fin = nullptr;
    valor = std::strtoull(texto, &fin, 10);
    return fin != texto && *fin == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    unsigned long long eventos = 1000000, semilla = 1;
    for (int i = 1; i < argc; ++i) {
        const bool esEventos = std::strcmp(argv[i], "--events") == 0;
        const bool esSemilla = std::strcmp(argv[i], "--seed") == 0;
        if ((!esEventos && !esSemilla) || i + 1 >= argc || !numero(argv[i + 1], esEventos ? eventos : semilla)) {
            std::fprintf(stderr, "usage: %s [--events N] [--seed S]\n", argv[0]);
            return 2;
        }
        ++i;
    }

    quindor::prueba::EntradaAzar entrada(semilla);
    const auto inicio = std::chrono::steady_clock::now();
    const auto falla = entrada.correr(static_cast<long long>(eventos));
    const std::chrono::duration<double> s = std::chrono::steady_clock::now() - inicio;
    if (falla) {
        std::fprintf(stderr, "%s\n", falla->texto().c_str());
        return 1;
    }
    const auto& c = entrada.cuentas();
    std::printf("%lld events, seed %llu: %.0f events/s (%.2f s)\n", c.eventos, semilla, c.eventos / s.count(),
                s.count());
    std::printf("  tiles laid by drop %lld, by key %lld, by tap %lld; draws %lld; hands %lld, games %lld\n",
                c.colocadasRaton,
                c.colocadasTecla, c.colocadasToque, c.pedidas, c.manos, c.partidas);
    std::printf("  windows %lld; ticks %lld, held back %lld; program starts %lld\n", c.ventanas, c.ticks,
                c.retenidos, c.sesiones);
    return 0;
}
