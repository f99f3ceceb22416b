/*
 * Hands out scripted numbers in order, then the fixed-seed fallback's draws.
 */
#include "testing/azar_guion.h"

namespace quindor {

double AzarGuion::siguiente() {
    // Once the script runs out, each later draw comes from resto_.
    if (cola_.empty()) return resto_.siguiente();
    double r = cola_.front();
    cola_.pop_front();
    return r;
}

}  // namespace quindor
