/*
 * Keeps a bounded window of numbered events that readers page through by number.
 */
#include "engine/relato.h"

namespace quindor {

std::vector<Suceso> Relato::desde(std::uint64_t n) const {
    // A number older than the oldest kept event starts at the oldest; for example, primero_ = 10
    // and n = 4 give index 0.
    const std::uint64_t inicio = n < primero_ ? 0 : n - primero_;
    if (inicio >= sucesos_.size()) return {};
    return {sucesos_.begin() + static_cast<std::ptrdiff_t>(inicio), sucesos_.end()};
}

void Relato::anotar(const Suceso& s) {
    sucesos_.push_back(s);
    if (sucesos_.size() > Capacidad) {
        sucesos_.pop_front();
        ++primero_;
    }
}

}  // namespace quindor
