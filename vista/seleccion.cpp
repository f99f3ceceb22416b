#include "vista/seleccion.h"

#include <algorithm>

namespace quindor::vista {

namespace {
constexpr int AnchoFicha = 40;
constexpr int Medio = 20;

Pedido hecho() { return {Pedido::Que::Hecho}; }
Pedido pitido() { return {Pedido::Que::Pitido}; }
}  // namespace

int Seleccion::seleccion(const Juego& juego) const {
    const int n = cuantas(juego.estado().Mano);
    return n == 0 ? 0 : std::clamp(sel_, 1, n);
}

std::pair<bool, bool> Seleccion::encaja(const Juego& juego, int k) {
    auto en = [&](Lado lado) {
        const auto par = buscarLibres(juego.estado().linea, lado);
        return par && juego.retro(k, par->interior) == Retro::Aceptar;
    };
    return {en(Lado::Izquierdo), en(Lado::Derecho)};
}

void Seleccion::ajustar(const Juego& juego) {
    levantada_.reset();
    sel_ = std::max(1, seleccion(juego));
}

Pedido Seleccion::tecla(const Juego& juego, Tecla t) {
    const bool oculta = !visible_;
    switch (t) {
    case Tecla::RePag: return {Pedido::Que::Flecha, 0, 0, 0};
    case Tecla::AvPag: return {Pedido::Que::Flecha, 0, 0, 1};
    case Tecla::Escape:
        if (!levantada_) return {};
        levantada_.reset();
        return hecho();
    default: visible_ = true;
    }

    if (levantada_) {
        if (t == Tecla::Izquierda || t == Tecla::Derecha) {
            levantada_ = t == Tecla::Izquierda ? Lado::Izquierdo : Lado::Derecho;
            return hecho();
        }
        if (t == Tecla::Intro || t == Tecla::Espacio) return colocar(juego, *levantada_);
        return hecho();
    }

    const int n = cuantas(juego.estado().Mano);
    const int k = seleccion(juego);
    int destino = k;
    switch (t) {
    case Tecla::Izquierda: destino = k - 1; break;
    case Tecla::Derecha: destino = k + 1; break;
    case Tecla::Inicio: destino = 1; break;
    case Tecla::Fin: destino = n; break;
    default:
        // A lay key that only brought the selection up lays nothing: the
        // player has not seen which tile it would be.
        return oculta ? hecho() : poner(juego);
    }
    if (n > 0 && destino >= 1 && destino <= n) sel_ = destino;
    return hecho();
}

Pedido Seleccion::poner(const Juego& juego) {
    const int k = seleccion(juego);
    if (k == 0 || !juego.aceptaJugador()) return pitido();
    const auto [izquierda, derecha] = encaja(juego, k);
    if (izquierda && derecha) {
        levantada_ = Lado::Izquierdo;
        return hecho();
    }
    if (izquierda || derecha) return colocar(juego, izquierda ? Lado::Izquierdo : Lado::Derecho);
    return pitido();
}

Pedido Seleccion::colocar(const Juego& juego, Lado lado) {
    const auto par = buscarLibres(juego.estado().linea, lado);
    levantada_.reset();
    if (!par) return pitido();
    return {Pedido::Que::Soltar, seleccion(juego), par->interior, 0};
}

std::vector<arte::Relleno> Seleccion::anillos(const Juego& juego, double escala) const {
    std::vector<arte::Relleno> r;
    const int k = seleccion(juego);
    if (!visible_ || k == 0) return r;
    auto agregar = [&](const arte::Caja& caja, int blanco, bool fuera) {
        const auto a = arte::anillo(caja, escala, blanco, fuera);
        r.insert(r.end(), a.begin(), a.end());
    };
    const Estado& e = juego.estado();
    if (const auto& el = e.Image2[2 * k - 1]; el && el->Visible) agregar({el->Left, el->Top, AnchoFicha, Medio}, 2, true);
    const auto [izquierda, derecha] = encaja(juego, k);
    for (Lado lado : {Lado::Izquierdo, Lado::Derecho}) {
        if (!(lado == Lado::Izquierdo ? izquierda : derecha)) continue;
        const auto par = buscarLibres(e.linea, lado);
        if (!par) continue;
        // The lower-numbered slot of a pair is the one further left.
        const Slot& a = e.linea.Jugada[std::min(par->interior, par->exterior)];
        const Slot& b = e.linea.Jugada[std::max(par->interior, par->exterior)];
        if (!a.Visible && !b.Visible) continue;
        arte::Caja caja{a.Left, a.Top, b.Left + Medio - a.Left, Medio};
        if (!(a.Visible && b.Visible)) caja = {a.Visible ? a.Left : b.Left, a.Top, Medio, Medio};
        // The end the tile would go to gets the thick ring; the other end a
        // tile that fits both could take, a thin one.
        const bool elegida = levantada_ ? *levantada_ == lado : !(izquierda && derecha);
        agregar(caja, elegida ? 3 : 1, false);
    }
    return r;
}

}  // namespace quindor::vista
