#include "win/ventanas/opciones.h"

#include <utility>

#include "vista/ventanas/cierre.h"
#include "vista/ventanas/ventanas.h"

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
      flujo_(propio_ ? *propio_ : *flujo) {}

void VentanaOpciones::creado() {
    flujo_.cargar([this](const vista::EleccionOpciones& e) { poner(vv::marcadosDe(vv::opciones(e, flujo_.ingles()))); });
}

std::vector<bool> VentanaOpciones::marcados() const {
    std::vector<bool> r;
    for (std::size_t i = 0; i < ventana().controles.size(); ++i)
        r.push_back(ventana().controles[i].clase == vv::Clase::Opcion &&
                    SendMessageW(control(static_cast<int>(i)), BM_GETCHECK, 0, 0) == BST_CHECKED);
    return r;
}

void VentanaOpciones::poner(const std::vector<bool>& marcados) {
    for (std::size_t i = 0; i < ventana().controles.size() && i < marcados.size(); ++i)
        if (ventana().controles[i].clase == vv::Clase::Opcion)
            SendMessageW(control(static_cast<int>(i)), BM_SETCHECK, marcados[i] ? BST_CHECKED : BST_UNCHECKED, 0);
}

void VentanaOpciones::pulsado(int indice) {
    if (ventana().controles[static_cast<std::size_t>(indice)].clase == vv::Clase::Opcion) {
        std::vector<bool> m = marcados();
        vv::marcar(ventana(), m, indice);
        poner(m);
        // Clicking the button that is already selected counts too.
        flujo_.pulsada();
        return;
    }
    switch (vv::accionDe(ventana(), indice)) {
    case vv::Accion::Aceptar: terminar(flujo_.aceptar(vv::eleccionDe(ventana(), marcados())) ? IDOK : IDCANCEL); break;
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
