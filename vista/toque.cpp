#include "vista/toque.h"

#include <algorithm>
#include <limits>

#include "engine/juego.h"
#include "vista/disposicion.h"
#include "vista/tablero.h"

namespace quindor::vista {

namespace {

// How far p lies from r, in whole pixels along the further axis: a box grown
// by n holds the points n away, so the areas stay rectangular where nothing
// else competes.
int distancia(Punto p, const Rect& r) {
    const int dx = p.x < r.x ? r.x - p.x : p.x >= r.x + r.ancho ? p.x - (r.x + r.ancho - 1) : 0;
    const int dy = p.y < r.y ? r.y - p.y : p.y >= r.y + r.alto ? p.y - (r.y + r.alto - 1) : 0;
    return std::max(dx, dy);
}

// Where a finger's target may reach: the felt left of the panels, or, for
// the draw/pass button, its own panel.
Rect campo(const Objetivo& o) {
    if (o.tipo == Objetivo::Tipo::Boton) return LugarPozo;
    return {0, 0, LugarPozo.x, AltoTablero};
}

// Whether a shown arrow covers the middle of a line slot.
bool bajoFlecha(const Estado& e, const Rect& r) {
    const Punto centro{r.x + r.ancho / 2, r.y + r.alto / 2};
    for (int i = 0; i < 2; ++i)
        if (e.linea.Command3[static_cast<std::size_t>(i)] && LugarFlecha[i].contiene(centro)) return true;
    return false;
}

}  // namespace

std::vector<std::pair<Objetivo, Rect>> objetivos(const Estado& e) {
    using T = Objetivo::Tipo;
    std::vector<std::pair<Objetivo, Rect>> r;
    // The arrows first: they lie over the line, and a press on one is its.
    for (int i = 0; i < 2; ++i)
        if (e.linea.Command3[static_cast<std::size_t>(i)]) r.push_back({{T::Flecha, i}, LugarFlecha[i]});
    for (Lado lado : {Lado::Izquierdo, Lado::Derecho}) {
        const auto par = buscarLibres(e.linea, lado);
        if (!par) continue;
        const Slot& a = e.linea.Jugada[static_cast<std::size_t>(par->interior)];
        const Slot& b = e.linea.Jugada[static_cast<std::size_t>(par->exterior)];
        const Rect ra{a.Left, a.Top, Medio, Medio}, rb{b.Left, b.Top, Medio, Medio};
        // A half under an arrow is the arrow's, as it is for the mouse.
        const bool va = a.Visible && !bajoFlecha(e, ra), vb = b.Visible && !bajoFlecha(e, rb);
        if (!va && !vb) continue;
        const Rect caja = va && vb ? ra.unido(rb) : va ? ra : rb;
        r.push_back({{T::Extremo, lado == Lado::Izquierdo ? 0 : 1}, caja});
    }
    for (int k = 1; k < SlotsMano; ++k) {
        const auto& f = e.Image2[static_cast<std::size_t>(2 * k - 1)];
        if (!f || !f->Visible || e.Mano[static_cast<std::size_t>(k)].A == Vacio) continue;
        r.push_back({{T::Ficha, k}, {f->Left, f->Top, AnchoFicha, Medio}});
    }
    r.push_back({{T::Boton, 0}, LugarBoton});
    return r;
}

Objetivo objetivoEn(const Estado& e, Punto p, Dispositivo d) { return objetivoEn(objetivos(e), p, d); }

Objetivo objetivoEn(const std::vector<std::pair<Objetivo, Rect>>& todos, Punto p, Dispositivo d) {
    Objetivo mejor;
    int menor = std::numeric_limits<int>::max();
    const int alcance = d == Dispositivo::Dedo ? AlcanceDedo : 0;
    // The nearest; between equals, the first listed.
    for (const auto& [o, caja] : todos) {
        const int lejos = distancia(p, caja);
        if (lejos > alcance || lejos >= menor) continue;
        if (lejos > 0 && !campo(o).contiene(p)) continue;
        mejor = o;
        menor = lejos;
    }
    return mejor;
}

}  // namespace quindor::vista
