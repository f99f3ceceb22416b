#include "win/ventanas/opciones.h"

#include <utility>

namespace quindor::win {

namespace vv = vista::ventanas;

VentanaOpciones::VentanaOpciones(vista::Opciones& flujo) : VentanaOpciones(nullptr, &flujo) {}

VentanaOpciones::VentanaOpciones(ajustes::Almacen& almacen, Pantalla& pantalla, std::function<void()> alConfirmar)
    : VentanaOpciones(std::make_unique<vista::Opciones>(almacen, pantalla, std::move(alConfirmar)), nullptr) {}

VentanaOpciones::VentanaOpciones(std::unique_ptr<vista::Opciones> propio, vista::Opciones* flujo)
    // The language comes from the flow, read before propio moves; the
    // selection is set from the store once the buttons are made (creado).
    : Dialogo(vv::opciones({}, (propio ? *propio : *flujo).ingles())),
      propio_(std::move(propio)),
      flujo_(propio_ ? *propio_ : *flujo) {
    // The option buttons in the description's order are Option1(0)..(4).
    int k = 0;
    for (std::size_t i = 0; i < ventana().controles.size() && k < vv::NumOpciones; ++i)
        if (ventana().controles[i].clase == vv::Clase::Opcion) opcion_[static_cast<std::size_t>(k++)] = static_cast<int>(i);
}

void VentanaOpciones::creado() {
    flujo_.cargar([this](const vista::EleccionOpciones& e) { poner(vv::botonesDe(e)); });
}

vv::BotonesOpciones VentanaOpciones::botones() const {
    vv::BotonesOpciones b{};
    for (std::size_t k = 0; k < b.size(); ++k)
        b[k] = SendMessageW(control(opcion_[k]), BM_GETCHECK, 0, 0) == BST_CHECKED;
    return b;
}

void VentanaOpciones::poner(const vv::BotonesOpciones& b) {
    for (std::size_t k = 0; k < b.size(); ++k)
        SendMessageW(control(opcion_[k]), BM_SETCHECK, b[k] ? BST_CHECKED : BST_UNCHECKED, 0);
}

void VentanaOpciones::pulsado(int indice) {
    for (int k = 0; k < vv::NumOpciones; ++k)
        if (opcion_[static_cast<std::size_t>(k)] == indice) {
            vv::BotonesOpciones b = botones();
            vv::seleccionar(b, k);
            poner(b);
            // Clicking the button that is already selected counts too.
            flujo_.pulsada();
            return;
        }
    switch (ventana().controles[static_cast<std::size_t>(indice)].accion) {
    case vv::Accion::Aceptar: terminar(flujo_.aceptar(vv::eleccionDe(botones())) ? IDOK : IDCANCEL); break;
    case vv::Accion::Cancelar: terminar(IDCANCEL); break;
    default: break;
    }
    // Escape does nothing here (the description's escapeCancela): a stray
    // Escape never drops the player's choices. The close box cancels.
}

void mostrarOpciones(HWND dueno, vista::Opciones& flujo) {
    VentanaOpciones ventana(flujo);
    ventana.ejecutar(dueno);
}

void mostrarOpciones(HWND dueno, ajustes::Almacen& almacen, Pantalla& pantalla,
                     const std::function<void()>& alConfirmar) {
    vista::Opciones flujo(almacen, pantalla, alConfirmar);
    mostrarOpciones(dueno, flujo);
}

}  // namespace quindor::win
