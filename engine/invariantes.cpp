/*
 * Collects every broken rule in a game's state as one text line each. The checks cover tile
 * conservation across the boneyard, both hands and the line; the line's slot layout and end tags;
 * the boneyard counters and the draw button; the hand pictures; and the score sheet totals. An
 * Informe gathers the failures, revisarMano and revisarLado supply the per-hand and per-side
 * checks, and invariantes runs all of them on a read-only Juego without stopping at the first
 * failure.
 */
#include "engine/invariantes.h"

#include <algorithm>
#include <array>

#include "engine/juego.h"
#include "engine/textos.h"

namespace quindor {

namespace {

struct Informe {
    std::vector<std::string> fallas;
    // The text is built only for a broken rule: the checks run after every
    // operation in Debug builds, almost always finding nothing.
    template <class Texto>
    void si(bool roto, Texto&& que) {
        if (roto) fallas.push_back(std::string(que()));
    }
};

// Slots 1..n must hold ordered tiles with A<=B<=6, and every slot after n must be empty. Only
// valid tiles are counted in lugares, so a malformed tile is also reported as "in 0 places".
void revisarMano(Informe& inf, const ManoFichas& mano, const char* nombre,
                 std::array<int, 29>& lugares) {
    const int n = cuantas(mano);
    inf.si(n > 19, [&] { return std::string(nombre) + ": more than 19 tiles"; });
    for (int k = 1; k <= SlotsMano; ++k) {
        const Ficha& f = mano[k];
        if (k <= n) {
            inf.si(f.A > f.B || f.B > 6, [&] { return std::string(nombre) + ": bad tile at slot " + std::to_string(k); });
            if (f.A <= f.B && f.B <= 6) ++lugares[indiceCanonico(f.A, f.B)];
        } else {
            inf.si(f.A != Vacio || f.B != Vacio, [&] { return std::string(nombre) + ": gap before slot " + std::to_string(k); });
        }
    }
}

// Each side of the line must hold exactly one end tag and exactly two free slots, and those two
// slots must be adjacent.
void revisarLado(Informe& inf, const Linea& l, Lado lado, const char* nombre) {
    int finales = 0, libres = 0, primerLibre = -1;
    for (int s = 0; s <= l.UltJugada; ++s) {
        if (l.ladoDe(s) != lado) continue;
        const std::string& t = l.Jugada[s].Tag;
        if (esExtremo(t)) ++finales;
        if (t == Libres) {
            if (primerLibre < 0) primerLibre = s;
            ++libres;
        }
    }
    inf.si(finales != 1, [&] { return std::string(nombre) + ": end tags " + std::to_string(finales); });
    inf.si(libres != 2, [&] { return std::string(nombre) + ": free slots " + std::to_string(libres); });
    // Adjacency is tested only when the count is right, so a wrong count is reported just once.
    inf.si(libres == 2 && !(primerLibre + 1 <= l.UltJugada && l.Jugada[primerLibre + 1].Tag == Libres), [&] { return std::string(nombre) + ": free pair not consecutive"; });
}

}  // namespace

std::vector<std::string> invariantes(const Juego& j) {
    Informe inf;
    const Linea& l = j.estado().linea;
    // lugares is indexed 1..TotalFichas. Every tile must be counted exactly once: in the boneyard
    // (Usada == 0), in a hand, or on the line.
    std::array<int, 29> lugares{};

    for (int k = 1; k <= TotalFichas; ++k)
        if (j.estado().Fichas[k].Usada == 0) ++lugares[k];
    revisarMano(inf, j.estado().Mano, "player's hand", lugares);
    revisarMano(inf, j.estado().Mano_Com, "computer's hand", lugares);

    inf.si(l.Jugada.size() != static_cast<std::size_t>(l.UltJugada) + 1, [&] { return "slot count differs from UltJugada"; });
    inf.si(l.X1 != l.X2, [&] { return "divider ends differ"; });
    std::array<int, 7> enLinea{};
    int fichasLinea = 0;
    // Slots go in pairs, (0,1), (2,3) and so on, with one tile per pair. A pair with a free half
    // holds no tile.
    for (std::size_t s = 0; s + 1 < l.Jugada.size(); s += 2) {
        const Slot& a = l.Jugada[s];
        const Slot& b = l.Jugada[s + 1];
        if (a.Tag == Libres || b.Tag == Libres) continue;
        if (!esCara(a.Picture) || !esCara(b.Picture)) {
            inf.si(true, [&] { return "laid slot " + std::to_string(s) + " shows no face"; });
            continue;
        }
        const int va = valorDe(a.Picture), vb = valorDe(b.Picture);
        // The line may show a tile either way round, so its two values are sorted before the
        // canonical lookup.
        ++lugares[indiceCanonico(std::min(va, vb), std::max(va, vb))];
        contarValores(enLinea, Ficha{static_cast<std::uint8_t>(va), static_cast<std::uint8_t>(vb)});
        ++fichasLinea;
    }
    for (int k = 1; k <= TotalFichas; ++k)
        inf.si(lugares[k] != 1, [&] { return "tile " + std::to_string(k) + " is in " + std::to_string(lugares[k]) + " places"; });
    for (int v = 0; v <= 6; ++v)
        inf.si(j.estado().Jugados[v] != enLinea[v], [&] { return "Jugados(" + std::to_string(v) + ") differs from the line"; });

    for (const Slot& s : l.Jugada) inf.si(s.Left == l.X1, [&] { return "a slot sits on the divider"; });
    revisarLado(inf, l, Lado::Izquierdo, "left side");
    revisarLado(inf, l, Lado::Derecho, "right side");
    // The opening tile plus two free pairs gives UltJugada 5, and each later tile adds two slots.
    // For example, three tiles on the line give 5+2*2=9.
    inf.si(l.UltJugada != 5 + 2 * (fichasLinea - 1), [&] { return "UltJugada does not match the tiles laid"; });
    // This limit allows at most 25 tiles on the line.
    inf.si(l.UltJugada > 53, [&] { return "UltJugada above 53"; });

    int ocultas = 0;
    // A false entry in Quedan is a hidden picture, and each draw must hide exactly one.
    for (bool q : j.estado().Quedan) ocultas += q ? 0 : 1;
    inf.si(j.estado().Pedidas > PedidasMax, [&] { return "more than 12 draws"; });
    inf.si(ocultas != j.estado().Pedidas, [&] { return "hidden boneyard pictures differ from draws"; });
    // With at most PedidasMax draws, pictures 12 and 13 must stay shown.
    inf.si(!j.estado().Quedan[12] || !j.estado().Quedan[13], [&] { return "a never-drawn boneyard picture is hidden"; });
    // The button must offer a draw exactly while draws remain.
    inf.si(j.botonPide() == (j.estado().Pedidas == PedidasMax), [&] { return "draw/pass button out of step with draws"; });

    // Hand slot k's halves are Image2[2k-1] and Image2[2k], and its computer back is Com[k-1].
    for (int k = 1; k <= 19; ++k) {
        const bool ocupado = j.estado().Mano[k].A != Vacio;
        inf.si(j.estado().Image2[2 * k - 1].has_value() != ocupado || j.estado().Image2[2 * k].has_value() != ocupado, [&] { return "player's pictures out of step at slot " + std::to_string(k); });
        if (ocupado && j.estado().Image2[2 * k - 1] && j.estado().Image2[2 * k])
            inf.si(j.estado().Image2[2 * k - 1]->Picture != cara(j.estado().Mano[k].A) ||
                       j.estado().Image2[2 * k]->Picture != cara(j.estado().Mano[k].B), [&] { return "player's pictures show another tile at slot " + std::to_string(k); });
        inf.si(j.estado().Com[k - 1].has_value() != (j.estado().Mano_Com[k].A != Vacio), [&] { return "computer's backs out of step at slot " + std::to_string(k); });
    }

    const auto& h = j.estado().hoja;
    if (h.Ronda == 0) {
        inf.si(h.Label4[0] != "0" || h.Label4[1] != "0", [&] { return "totals not zero at the start of a game"; });
    } else {
        // The newest row is Ronda-1 until the sheet scrolls, after which it is always row 9. For
        // example, Ronda 3 gives row 2, and Ronda 14 gives row 9.
        const int fila = h.Ronda >= HojaPuntaje::Filas ? HojaPuntaje::Filas - 1 : h.Ronda - 1;
        inf.si(h.Label4[0] != h.Label1[fila] || h.Label4[1] != h.Label2[fila], [&] { return "totals differ from the sheet's newest row"; });
    }
    return inf.fallas;
}

}  // namespace quindor
