/*
 * Interprets a closed window's report: the option states its description starts with, the update a
 * click on an option makes, the closing button's action and the options window's choice.
 * cerrarOpciones ties these together for the options flow.
 */
#include "vista/ventanas/cierre.h"

#include <cstddef>

#include "vista/ventanas/ventanas.h"

namespace quindor::vista::ventanas {

std::vector<bool> marcadosDe(const Ventana& v) {
    std::vector<bool> r;
    r.reserve(v.controles.size());
    for (const Control& c : v.controles) r.push_back(c.clase == Clase::Opcion && c.marcado);
    return r;
}

void marcar(const Ventana& v, std::vector<bool>& marcados, int i) {
    const auto n = v.controles.size();
    // An index outside the controls, or one that is not an option, leaves marcados untouched;
    // otherwise it is first grown to one entry per control.
    if (i < 0 || static_cast<std::size_t>(i) >= n || v.controles[static_cast<std::size_t>(i)].clase != Clase::Opcion) return;
    marcados.resize(n, false);
    const int grupo = v.controles[static_cast<std::size_t>(i)].dentro;
    for (std::size_t k = 0; k < n; ++k)
        if (v.controles[k].clase == Clase::Opcion && v.controles[k].dentro == grupo) marcados[k] = static_cast<int>(k) == i;
}

Accion accionDe(const Ventana& v, int boton) {
    if (boton < 0 || static_cast<std::size_t>(boton) >= v.controles.size()) return Accion::Ninguna;
    return v.controles[static_cast<std::size_t>(boton)].accion;
}

EleccionOpciones eleccionDe(const Ventana& v, const std::vector<bool>& marcados) {
    // The option buttons, in order, are the options window's Option1(0..4).
    BotonesOpciones b{};
    std::size_t k = 0;
    // Only the first b.size() option buttons count, and controls past the end of a shorter
    // marcados read as unselected.
    for (std::size_t i = 0; i < v.controles.size() && k < b.size(); ++i)
        if (v.controles[i].clase == Clase::Opcion) b[k++] = i < marcados.size() && marcados[i];
    return eleccionDe(b);
}

bool cerrarOpciones(Opciones& flujo, const Ventana& v, const Cierre& c) {
    // The click is reported first, whether or not the window closes accepted.
    if (c.tocada) flujo.pulsada();
    // aceptar is asked only when the closing button's action is Aceptar.
    return accionDe(v, c.boton) == Accion::Aceptar && flujo.aceptar(eleccionDe(v, c.marcados));
}

}  // namespace quindor::vista::ventanas
