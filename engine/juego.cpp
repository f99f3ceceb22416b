#include "engine/juego.h"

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
    Quedan.fill(true);
}

void Juego::iniciar() {
    Boton = textos::PedirFicha.en_idioma(ingles());
    hoja.Ronda = 0;
    linea.UltJugada = 5;
    // A pass left over from an earlier hand must never block a fresh one.
    Pasaron = 0;
    Repartir(Fichas, Mano, Mano_Com, azar_);
    Command2();
}

void Juego::Reiniciar() {
    Boton = textos::PedirFicha.en_idioma(ingles());
    linea.reiniciar();
    Quedan.fill(true);
    Pedidas = 0;
    Pasaron = 0;
    Repartir(Fichas, Mano, Mano_Com, azar_);
    Command2();
}

void Juego::crearMano(int k) {
    const int top = topMano(k);
    Image2[2 * k - 1] = Elemento{leftMano(k), top, cara(Mano[k].A), true};
    Image2[2 * k] = Elemento{leftMano(k) + 20, top, cara(Mano[k].B), true};
}

void Juego::crearCom(int k) { Com[k - 1] = Elemento{leftMano(k), topManoCom(k), Pic::Dorso, true}; }

void Juego::Command2() {
    Jugados.fill(0);
    std::uint8_t out = 0;
    Primera(out);
    const Pic izquierda = linea.Jugada[0].Picture;
    ++Jugados[valorDe(izquierda)];
    if (linea.Jugada[1].Picture != izquierda) ++Jugados[valorDe(linea.Jugada[1].Picture)];
    linea.Jugada[2].Picture = linea.Jugada[4].Picture = Pic::Libre1;
    linea.Jugada[3].Picture = linea.Jugada[5].Picture = Pic::Libre2;
    for (int k = 1; k <= 7 && Mano[k].A != Vacio; ++k) crearMano(k);
    for (int k = 1; k <= 7 && Mano_Com[k].A != Vacio; ++k) crearCom(k);
    if (out == 0) Turno_Com();
}

void Juego::Primera(std::uint8_t& out) {
    out = 0;
    for (const auto& [bajo, alto] : OrdenApertura) {
        for (int j = 1; j <= 7; ++j) {
            for (int lado = 0; lado < 2; ++lado) {
                ManoFichas& mano = lado == 0 ? Mano : Mano_Com;
                if (mano[j].A != bajo || mano[j].B != alto) continue;
                linea.Jugada[0].Picture = cara(bajo);
                linea.Jugada[1].Picture = cara(alto);
                linea.Jugada[0].Tag = std::string(Ultimo) + char('0' + bajo);
                linea.Jugada[1].Tag = std::string(Ultimo) + char('0' + alto);
                for (int i = j; i < 7; ++i) mano[i] = mano[i + 1];
                mano[7].A = mano[7].B = Vacio;
                out = static_cast<std::uint8_t>(lado);
                return;
            }
        }
    }
}

}  // namespace quindor
