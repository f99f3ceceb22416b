#include "engine/azar.h"

#include <chrono>

namespace quindor {

AzarReloj::AzarReloj() { resembrar(); }

double AzarReloj::siguiente() { return dist_(gen_); }

void AzarReloj::resembrar() {
    gen_.seed(static_cast<unsigned long long>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

}  // namespace quindor
