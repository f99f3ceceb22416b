#include "vista/arrastre.h"

namespace quindor::vista {

namespace {
constexpr int Medio = 20;  // a half tile
}

Rect lugarQuedan(int i) {
    const int x = i <= 6 ? 8 : 56;
    const int y = i <= 6 ? 16 + 24 * i : i <= 11 ? 16 + 24 * (i - 7) : i == 13 ? 136 : 160;
    return {LugarPozo.x + x, LugarPozo.y + y, 40, 20};
}

bool tapado(const Estado& e, int x, int y) {
    for (int i = 0; i < 2; ++i)
        if (e.linea.Command3[i] && LugarFlecha[i].contiene(x, y)) return true;
    return LugarPozo.contiene(x, y) || LugarTotales.contiene(x, y);
}

int slotEn(const Estado& e, int x, int y) {
    if (tapado(e, x, y)) return -1;
    const auto& j = e.linea.Jugada;
    for (int s = 0; s < static_cast<int>(j.size()); ++s)
        if (j[s].Visible && Rect{j[s].Left, j[s].Top, Medio, Medio}.contiene(x, y)) return s;
    return -1;
}

int elementoEn(const Estado& e, int x, int y) {
    for (int i = 1; i < static_cast<int>(e.Image2.size()); ++i) {
        const auto& el = e.Image2[i];
        if (el && el->Visible && Rect{el->Left, el->Top, Medio, Medio}.contiene(x, y)) return i;
    }
    return 0;
}

bool Arrastre::presionar(const Juego& juego, int x, int y) {
    cancelar();
    if (!juego.aceptaJugador()) return false;
    const int i = elementoEn(juego.estado(), x, y);
    if (i == 0) return false;
    manoSlot_ = (i + 1) / 2;
    const Ficha& f = juego.estado().Mano[manoSlot_];
    ficha_ = indiceCanonico(f.A, f.B);
    icono_ = Puntero::Ficha;
    slotActual_ = -1;
    sobreSlot(juego, slotEn(juego.estado(), x, y));
    return true;
}

void Arrastre::mover(const Juego& juego, int x, int y) {
    if (activo()) sobreSlot(juego, slotEn(juego.estado(), x, y));
}

void Arrastre::sobreSlot(const Juego& juego, int s) {
    if (s == slotActual_) return;
    if (slotActual_ >= 0) icono_ = buff_;  // leaving: put back the kept icon
    slotActual_ = s;
    if (s >= 0) {
        buff_ = icono_;
        icono_ = juego.retro(manoSlot_, s) == Retro::Aceptar ? Puntero::Aceptar : Puntero::Rechazar;
    }
}

std::optional<Arrastre::Suelta> Arrastre::soltar(const Juego& juego, int x, int y) {
    if (!activo()) return std::nullopt;
    const int k = manoSlot_;
    const int s = slotEn(juego.estado(), x, y);
    cancelar();
    if (s < 0) return std::nullopt;
    return Suelta{k, s};
}

void Arrastre::cancelar() {
    manoSlot_ = 0;
    ficha_ = 0;
    slotActual_ = -1;
    icono_ = buff_ = Puntero::Normal;
}

}  // namespace quindor::vista
