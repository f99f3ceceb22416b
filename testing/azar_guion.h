// Random sources for tests, self-play and benchmarks: a fixed-seed one and a
// scripted one that makes deals and choices exact.
#pragma once

#include <deque>
#include <random>
#include <vector>

#include "engine/puertos.h"

namespace quindor {

// A fixed seed; reseeding draws the next seed from the sequence itself, so a
// whole run is replayed exactly from its first seed.
class AzarSemilla : public Azar {
public:
    explicit AzarSemilla(unsigned long long semilla) : gen_(semilla) {}
    double siguiente() override { return dist_(gen_); }
    void resembrar() override { gen_.seed(gen_()); }

private:
    std::mt19937_64 gen_;
    std::uniform_real_distribution<double> dist_{0.0, 1.0};
};

// Plays back a queue of numbers in [0, 1); once it is empty, a fixed-seed
// generator takes over so that a short script can never hang a retry loop.
class AzarGuion : public Azar {
public:
    AzarGuion() = default;
    explicit AzarGuion(std::vector<double> numeros) : cola_(numeros.begin(), numeros.end()) {}
    void agregar(double r) { cola_.push_back(r); }
    // Queues the number that makes the set pick tile index k (1..28).
    void agregarFicha(int k) { agregar((k - 1 + 0.5) / 28.0); }
    double siguiente() override;
    void resembrar() override { ++resiembras; }

    int resiembras = 0;

private:
    std::deque<double> cola_;
    AzarSemilla resto_{12345};
};

}  // namespace quindor
