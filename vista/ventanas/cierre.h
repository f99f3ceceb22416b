// How a window closed, reported the same way by every front-end: which push
// button closed it and the state of each of its controls, in the order of
// its description. The layer reads what that means; no front-end knows
// which window it was or what its option buttons stand for.
#pragma once

#include <vector>

#include "vista/opciones.h"
#include "vista/ventanas/descripcion.h"

namespace quindor::vista::ventanas {

struct Cierre {
    // The index in Ventana::controles of the push button that closed the
    // window; -1 when it closed without one (Escape, the close box).
    int boton = -1;
    // Per control: an option button selected. False for every other control.
    std::vector<bool> marcados;
    // An option button was clicked while the window was open, even the one
    // already selected.
    bool tocada = false;
};

// The states v's description asks its controls to start in.
std::vector<bool> marcadosDe(const Ventana& v);
// A click on control i, an option button: it is selected and the other
// option buttons of its group (the same parent) are cleared. Any other
// control changes nothing.
void marcar(const Ventana& v, std::vector<bool>& marcados, int i);

// The action of the push button that closed v; Ninguna without one.
Accion accionDe(const Ventana& v, int boton);

// The options window's choice, as its option buttons (control states by
// description order) show it.
EleccionOpciones eleccionDe(const Ventana& v, const std::vector<bool>& marcados);

// The options window closed as c says, on the flow it was opened with: a
// click on an option counts, and the OK button accepts the choice shown.
// Returns whether it closed accepted (see Opciones::aceptar).
bool cerrarOpciones(Opciones& flujo, const Ventana& v, const Cierre& c);

}  // namespace quindor::vista::ventanas
