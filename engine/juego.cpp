#include "engine/juego.h"

#include <algorithm>
#include <cassert>

#include "engine/entrada.h"
#include "engine/textos.h"

namespace quindor {

namespace {
// Order in which the opening tile is sought: doubles from 6-6 down, then the
// other tiles by higher value, then lower value, both falling.
constexpr std::array<std::array<std::uint8_t, 2>, 28> OrdenApertura = [] {
    std::array<std::array<std::uint8_t, 2>, 28> orden{};
    int i = 0;
    for (int d = 6; d >= 0; --d) orden[i++] = {std::uint8_t(d), std::uint8_t(d)};
    for (int alto = 6; alto >= 1; --alto)
        for (int bajo = alto - 1; bajo >= 0; --bajo)
            orden[i++] = {std::uint8_t(bajo), std::uint8_t(alto)};
    return orden;
}();

int columna(int k) { return k <= 10 ? k : k - 10; }
}  // namespace

int leftMano(int k) { return 50 * columna(k) - 42; }
int topMano(int k) { return k <= 10 ? 239 : 270; }
int topManoCom(int k) { return k <= 10 ? 16 : 47; }

Juego::Juego(ajustes::Almacen& almacen, Azar& azar, Pantalla& pantalla)
    : almacen_(almacen), azar_(azar), pantalla_(pantalla) {
    e_.Quedan.fill(true);
}

void Juego::iniciar() {
    Entrada entrada(*this);
    e_.hoja = HojaPuntaje{};
    for (auto& e : e_.Image2) e.reset();
    for (auto& e : e_.Com) e.reset();
    for (auto& e : e_.Image6) e.reset();
    Reiniciar();
}

void Juego::Reiniciar() {
    e_.Boton = textos::PedirFicha.en_idioma(ingles());
    e_.linea.reiniciar();
    e_.Quedan.fill(true);
    e_.Pedidas = 0;
    // A pass left over from an earlier hand must never block a fresh one.
    e_.Pasaron = 0;
    Repartir(e_.Fichas, e_.Mano, e_.Mano_Com, azar_);
    Command2();
}

void Juego::anotar(Suceso s) {
    // A lay is recorded before its tile leaves the hand, since leaving may
    // end the hand and record that: the count is the one after the lay.
    s.fichasCom = cuantas(e_.Mano_Com) - (s.hecho == Hecho::Puso && s.quien == Quien::Com ? 1 : 0);
    s.pozo = static_cast<int>(std::count(e_.Quedan.begin(), e_.Quedan.end(), true));
    e_.relato.anotar(s);
}

void Juego::crearMano(int k) {
    const int top = topMano(k);
    e_.Image2[2 * k - 1] = Elemento{leftMano(k), top, cara(e_.Mano[k].A), true};
    e_.Image2[2 * k] = Elemento{leftMano(k) + 20, top, cara(e_.Mano[k].B), true};
}

void Juego::crearCom(int k) { e_.Com[k - 1] = Elemento{leftMano(k), topManoCom(k), Pic::Dorso, true}; }

void Juego::Command2() {
    e_.Jugados.fill(0);
    const Quien abrio = Primera();
    const Pic izquierda = e_.linea.Jugada[0].Picture;
    ++e_.Jugados[valorDe(izquierda)];
    if (e_.linea.Jugada[1].Picture != izquierda) ++e_.Jugados[valorDe(e_.linea.Jugada[1].Picture)];
    e_.linea.Jugada[2].Picture = e_.linea.Jugada[4].Picture = Pic::Libre1;
    e_.linea.Jugada[3].Picture = e_.linea.Jugada[5].Picture = Pic::Libre2;
    for (int k = 1; k <= 7 && e_.Mano[k].A != Vacio; ++k) crearMano(k);
    for (int k = 1; k <= 7 && e_.Mano_Com[k].A != Vacio; ++k) crearCom(k);
    if (abrio == Quien::Jugador) Turno_Com();
}

Quien Juego::Primera() {
    for (const auto& [bajo, alto] : OrdenApertura) {
        for (int j = 1; j <= 7; ++j) {
            for (const Quien lado : {Quien::Jugador, Quien::Com}) {
                ManoFichas& mano = lado == Quien::Jugador ? e_.Mano : e_.Mano_Com;
                if (mano[j].A != bajo || mano[j].B != alto) continue;
                e_.linea.Jugada[0].Picture = cara(bajo);
                e_.linea.Jugada[1].Picture = cara(alto);
                e_.linea.Jugada[0].Tag = tagExtremo(bajo);
                e_.linea.Jugada[1].Tag = tagExtremo(alto);
                quitarDeMano(mano, j);
                anotar({.hecho = Hecho::ManoNueva, .quien = lado, .ficha = Ficha{bajo, alto, 1}});
                return lado;
            }
        }
    }
    // A full set always holds a double or a higher tile in one of the hands.
    assert(false && "no opening tile in either hand");
    return Quien::Com;
}

}  // namespace quindor
