/*
 * Supplies uniform numbers from a clock-seeded generator, or from a queue of scripted values.
 */
#include "game/azar.h"

#include <chrono>

namespace quindor {

AzarReloj::AzarReloj() { resembrar(); }

double AzarReloj::siguiente() { return dist_(gen_); }

void AzarReloj::resembrar() {
    // Seeds from the clock's tick count.
    gen_.seed(static_cast<unsigned long long>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

double AzarGuion::siguiente() {
    // Once the queue is used up, numbers come from resto_.
    if (cola_.empty()) return resto_.siguiente();
    double r = cola_.front();
    cola_.pop_front();
    return r;
}

}  // namespace quindor
