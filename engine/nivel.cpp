/*
 * Picks which playable tile the computer lays, as a 1-based position into jugables. The easy level
 * draws a position at random from Azar. The medium and hard levels first keep the positions whose
 * new open value the computer itself holds most often. Medium then takes the one with the most
 * pips. Hard takes the one whose value is most often known from the line and its own hand, and on
 * equal counts the one with fewer pips.
 */
#include "engine/nivel.h"

#include "engine/puertos.h"

namespace quindor {

namespace {

// Truncating n * r + 1 with r in [0, 1) gives 1..n; for example, n = 3 and r = 0.7 give 3.1, so
// position 3. The clamp keeps the result in that range.
int facil(std::size_t n, Azar& azar) {
    const int pos = static_cast<int>(static_cast<double>(n) * azar.siguiente() + 1);
    return pos < 1 ? 1 : (pos > static_cast<int>(n) ? static_cast<int>(n) : pos);
}

std::array<int, 7> cuentasPropias(const ManoFichas& mano) {
    std::array<int, 7> c{};
    // Stops at the first empty slot, so only tiles packed from slot 1 onward are counted.
    for (int k = 1; k <= SlotsMano && mano[k].A != Vacio; ++k) contarValores(c, mano[k]);
    return c;
}

int pips(const Ficha& f) { return f.A + f.B; }

// Positions (1-based) sharing the best own count of their new open value.
std::vector<int> empatados(const std::vector<int>& finales, const std::vector<int>& jugables,
                           const ManoFichas& mano, const std::array<int, 7>& propias) {
    std::vector<int> empate;
    // Starting at -1 lets the first position always set the best count; a strictly greater count
    // restarts the list.
    int mejor = -1;
    for (std::size_t p = 0; p < jugables.size(); ++p) {
        const int c = propias[nuevoValorAbierto(mano[jugables[p]], finales)];
        if (c == mejor) {
            empate.push_back(static_cast<int>(p + 1));
        } else if (c > mejor) {
            empate.assign(1, static_cast<int>(p + 1));
            mejor = c;
        }
    }
    return empate;
}

int medio(const std::vector<int>& finales, const std::vector<int>& jugables,
          const ManoFichas& mano) {
    const auto empate = empatados(finales, jugables, mano, cuentasPropias(mano));
    int eleccion = empate.front();
    // Only strictly more pips replaces the current pick, so among equal pip totals the earliest
    // tied position stays.
    for (std::size_t i = 1; i < empate.size(); ++i)
        if (pips(mano[jugables[empate[i] - 1]]) > pips(mano[jugables[eleccion - 1]]))
            eleccion = empate[i];
    return eleccion;
}

int dificil(const std::vector<int>& finales, const std::vector<int>& jugables,
            const ManoFichas& mano, const std::array<std::uint8_t, 7>& jugados) {
    const auto propias = cuentasPropias(mano);
    const auto empate = empatados(finales, jugables, mano, propias);
    if (empate.size() == 1) return empate.front();
    // Zero means nothing has been picked yet; if every known count is 0, nothing is picked and the
    // first tied position is returned.
    int eleccion = 0;
    int mejorConocida = 0;
    for (int pos : empate) {
        const Ficha& f = mano[jugables[pos - 1]];
        const int v = nuevoValorAbierto(f, finales);
        const int conocida = jugados[v] + propias[v];
        if (conocida > mejorConocida) {
            eleccion = pos;
            mejorConocida = conocida;
        } else if (conocida == mejorConocida && eleccion != 0 &&
                   pips(f) < pips(mano[jugables[eleccion - 1]])) {
            eleccion = pos;
        }
    }
    return eleccion != 0 ? eleccion : empate.front();
}

}  // namespace

int nuevoValorAbierto(const Ficha& ficha, const std::vector<int>& finales) {
    // Ends are tried in order; for ends {3, 5} and tile 5-3, the 3 matches B, so 5 is left open.
    for (int v : finales) {
        if (v == ficha.A) return ficha.B;
        if (v == ficha.B) return ficha.A;
    }
    return ficha.A;  // not playable; callers only pass fitting tiles
}

int elegirPosicion(std::string_view dificultad, const std::vector<int>& finales,
                   const std::vector<int>& jugables, const ManoFichas& manoCom,
                   const std::array<std::uint8_t, 7>& jugados, Azar& azar) {
    // An empty list returns 1 without consulting any level.
    if (jugables.empty()) return 1;
    if (dificultad == "2") return medio(finales, jugables, manoCom);
    if (dificultad == "3") return dificil(finales, jugables, manoCom, jugados);
    return facil(jugables.size(), azar);
}

}  // namespace quindor
