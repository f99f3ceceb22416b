// A game wired to in-memory ports, with a scripted deal.
#pragma once

#include <utility>
#include <vector>

#include "testing/azar_guion.h"
#include "engine/juego.h"
#include "testing/armado.h"
#include "testing/pantalla_sin_ventanas.h"
#include "testing/almacen_memoria.h"

namespace quindor::prueba {

using Par = std::pair<int, int>;  // a tile, low value first

// Scripts a deal: seven tiles each, drawn alternately.
inline void guion(AzarGuion& azar, const std::vector<Par>& jugador, const std::vector<Par>& com) {
    for (std::size_t i = 0; i < 7; ++i) {
        azar.agregarFicha(indiceCanonico(jugador[i].first, jugador[i].second));
        azar.agregarFicha(indiceCanonico(com[i].first, com[i].second));
    }
}

// Replaces a hand with the given tiles (pictures follow), for positions that
// a deal cannot reach directly. Tiles stay marked in the set.
inline void ponerMano(Juego& juego, const std::vector<Par>& fichas) {
    for (auto& e : armar(juego).Image2) e.reset();
    for (int k = 1; k <= SlotsMano; ++k) armar(juego).Mano[k] = Ficha{};
    for (std::size_t i = 0; i < fichas.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        armar(juego).Mano[k] = Ficha{std::uint8_t(fichas[i].first), std::uint8_t(fichas[i].second), 1};
        armar(juego).Image2[2 * k - 1] = Elemento{leftMano(k), topMano(k), cara(fichas[i].first), true};
        armar(juego).Image2[2 * k] = Elemento{leftMano(k) + 20, topMano(k), cara(fichas[i].second), true};
    }
}

inline void ponerManoCom(Juego& juego, const std::vector<Par>& fichas) {
    for (auto& e : armar(juego).Com) e.reset();
    for (int k = 1; k <= SlotsMano; ++k) armar(juego).Mano_Com[k] = Ficha{};
    for (std::size_t i = 0; i < fichas.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        armar(juego).Mano_Com[k] = Ficha{std::uint8_t(fichas[i].first), std::uint8_t(fichas[i].second), 1};
        armar(juego).Com[k - 1] = Elemento{leftMano(k), topManoCom(k), Pic::Dorso, true};
    }
}

// Sets the open values of the two ends of a freshly opened line.
inline void ponerExtremos(Juego& juego, int izquierdo, int derecho) {
    auto& j = armar(juego).linea.Jugada;
    j[0].Picture = cara(izquierdo);
    j[0].Tag = std::string(Ultimo) + char('0' + izquierdo);
    j[1].Picture = cara(derecho);
    j[1].Tag = std::string(Ultimo) + char('0' + derecho);
}

struct Mesa {
    ajustes::AlmacenMemoria almacen;
    AzarGuion azar;
    PantallaSinVentanas pantalla;
    Juego juego{almacen, azar, pantalla};

    void guion(const std::vector<Par>& jugador, const std::vector<Par>& com) { prueba::guion(azar, jugador, com); }
    // Scripts the next tile drawn from the boneyard.
    void pedira(Par f) { azar.agregarFicha(indiceCanonico(f.first, f.second)); }
    void ponerMano(const std::vector<Par>& fichas) { prueba::ponerMano(juego, fichas); }
    void ponerManoCom(const std::vector<Par>& fichas) { prueba::ponerManoCom(juego, fichas); }
    void ponerExtremos(int izquierdo, int derecho) { prueba::ponerExtremos(juego, izquierdo, derecho); }
};

// A deal in which the computer holds 6-6 and so opens; the player moves next.
inline const std::vector<Par> JugadorSinDobles{{0, 1}, {0, 2}, {1, 3}, {2, 4}, {3, 5}, {0, 4}, {1, 5}};
inline const std::vector<Par> ComConSeisDoble{{6, 6}, {0, 3}, {1, 4}, {2, 5}, {3, 6}, {0, 5}, {1, 6}};

}  // namespace quindor::prueba
