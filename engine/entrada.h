// The guard of the game's entry operations; only the engine's own sources
// include it.
#pragma once

#include <cassert>
#include <cstdio>

#include "engine/invariantes.h"
#include "engine/juego.h"

namespace quindor {

// Marks an entry operation. Entries nest (a tick inside a notice of the
// computer's turn, a drop that ends a hand); when the outermost one returns,
// Debug and sanitizer builds check every rule on games dealt by the rules.
class Juego::Entrada {
public:
    explicit Entrada(Juego& juego) : juego_(juego) { ++juego_.entradas_; }
    ~Entrada() {
        if (--juego_.entradas_ > 0) return;
#ifndef NDEBUG
        if (juego_.reglasAlDia_) {
            const auto fallas = invariantes(juego_);
            if (!fallas.empty()) std::fprintf(stderr, "broken rule: %s\n", fallas.front().c_str());
            assert(fallas.empty());
        }
#endif
    }
    Entrada(const Entrada&) = delete;
    Entrada& operator=(const Entrada&) = delete;

private:
    Juego& juego_;
};

}  // namespace quindor
