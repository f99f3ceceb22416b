// The random source the game plays with: a generator reseeded from the clock.
#pragma once

#include <random>

#include "engine/puertos.h"

namespace quindor {

class AzarReloj : public Azar {
public:
    AzarReloj();
    double siguiente() override;
    void resembrar() override;

private:
    std::mt19937_64 gen_;
    std::uniform_real_distribution<double> dist_{0.0, 1.0};
};

}  // namespace quindor
