// The player's turn: drag feedback, the drop, the pass and the hand-off.
#include "engine/juego.h"
#include "engine/textos.h"

namespace quindor {

namespace {
bool muestra(const Ficha& f, int valor) { return f.A == valor || f.B == valor; }

bool manoSlotValido(const ManoFichas& mano, int k) {
    return k >= 1 && k < SlotsMano && mano[k].A != Vacio;
}
}  // namespace

Retro Juego::retro(int manoSlot, int s) const {
    if (s < 0 || s > e_.linea.UltJugada || !manoSlotValido(e_.Mano, manoSlot)) return Retro::Rechazar;
    if (e_.linea.Jugada[s].Tag != Libres) return Retro::Rechazar;
    const auto fin = buscarExtremo(e_.linea, e_.linea.ladoDe(s));
    return fin && muestra(e_.Mano[manoSlot], fin->valor) ? Retro::Aceptar : Retro::Rechazar;
}

bool Juego::soltar(int manoSlot, int s) {
    if (!aceptaJugador() || retro(manoSlot, s) != Retro::Aceptar) return false;
    const Lado lado = e_.linea.ladoDe(s);
    colocar(e_.linea, lado, e_.Mano[manoSlot], e_.Pasaron);
    std::int16_t out = 0;
    Eliminar(manoSlot, out);
    if (out == -1) return true;  // the hand is over and the next one has started
    mostrarFlechas(e_.linea, lado == Lado::Izquierdo, lado == Lado::Derecho);
    pantalla_.cursorEspera(true);
    e_.Timer1 = true;
    pantalla_.iniciarTimer1();
    return true;
}

void Juego::Eliminar(int pi, std::int16_t& out) {
    out = 0;
    ++e_.Jugados[e_.Mano[pi].A];
    if (e_.Mano[pi].B != e_.Mano[pi].A) ++e_.Jugados[e_.Mano[pi].B];
    const int n = cuantas(e_.Mano);
    for (int j = pi; j < n; ++j) {
        e_.Image2[2 * j - 1]->Picture = e_.Image2[2 * j + 1]->Picture;
        e_.Image2[2 * j]->Picture = e_.Image2[2 * j + 2]->Picture;
        e_.Mano[j].A = e_.Mano[j + 1].A;
        e_.Mano[j].B = e_.Mano[j + 1].B;
    }
    e_.Mano[n].A = e_.Mano[n].B = Vacio;
    e_.Image2[2 * n - 1].reset();
    e_.Image2[2 * n].reset();
    if (n == 1) {
        SumarPuntos(0);
        out = -1;
    }
}

void Juego::pasar() {
    if (!aceptaJugador()) return;
    // The two open values: the first two tags that end in a digit.
    int valores[2] = {-1, -1};
    int hallados = 0;
    for (int s = 0; s <= e_.linea.UltJugada && hallados < 2; ++s) {
        const std::string& tag = e_.linea.Jugada[s].Tag;
        if (!tag.empty() && tag.back() >= '0' && tag.back() <= '9') valores[hallados++] = tag.back() - '0';
    }
    for (int k = 1; k <= SlotsMano && e_.Mano[k].A != Vacio; ++k) {
        if (muestra(e_.Mano[k], valores[0]) || muestra(e_.Mano[k], valores[1])) {
            pantalla_.caja(textos::TieneFichas.en_idioma(ingles()), Caja::OkExclamacion);
            return;
        }
    }
    if (e_.Pasaron == -1) {
        pantalla_.Msg(textos::AvisoAhogado.en_idioma(ingles()));
        SumarPuntos(0);
        return;
    }
    e_.Pasaron = -1;
    pantalla_.cursorEspera(true);
    Turno_Com();
}

void Juego::Timer1_Timer() {
    if (!e_.Timer1) return;
    e_.Timer1 = false;
    Turno_Com();
}

}  // namespace quindor
