/*
 * Builds the options dialog as a Dialogo over a description made by the board layer's options
 * flow, and hands its buttons to that flow. Both public constructors funnel into one that either
 * owns a fresh flow or borrows the caller's, and that one into a constructor taking the
 * description already built from that flow. Each option button's click tells the flow; OK asks the
 * flow whether to accept. mostrarOpciones builds one on the stack and runs it modally.
 */
#include "ui/ventanas/opciones.h"

#include <QRadioButton>

#include <utility>

#include "engine/puertos.h"
#include "vista/ventanas/cierre.h"
#include "vista/ventanas/ventanas.h"

namespace quindor {

namespace vv = vista::ventanas;

namespace {

// The dialog as the store has it: the flow loads the stored choice, which
// the description selects.
vv::Ventana cargada(vista::Opciones& flujo) {
    vv::Ventana v;
    // The description is built inside the flow's callback, from the stored choice and the flow's
    // language, and copied out to be returned.
    flujo.cargar([&](const vista::EleccionOpciones& e) { v = vv::opciones(e, flujo.ingles()); });
    return v;
}

}  // namespace

VentanaOpciones::VentanaOpciones(vista::Opciones& flujo, QWidget* parent) : VentanaOpciones(nullptr, &flujo, parent) {}

VentanaOpciones::VentanaOpciones(ajustes::Almacen& almacen, Pantalla& pantalla, std::function<void()> alConfirmar,
                                 QWidget* parent)
    : VentanaOpciones(std::make_unique<vista::Opciones>(almacen, pantalla, std::move(alConfirmar)), nullptr, parent) {}

VentanaOpciones::VentanaOpciones(std::unique_ptr<vista::Opciones> propio, vista::Opciones* flujo, QWidget* parent)
    : VentanaOpciones(cargada(propio ? *propio : *flujo), std::move(propio), flujo, parent) {}

// propio by reference: the description is read from it in the same call,
// before it moves into the member.
VentanaOpciones::VentanaOpciones(vv::Ventana v, std::unique_ptr<vista::Opciones>&& propio, vista::Opciones* flujo,
                                 QWidget* parent)
    : Dialogo(v, parent), ventana_(std::move(v)), propio_(std::move(propio)), flujo_(propio_ ? *propio_ : *flujo) {
    // Only the controls that are radio buttons get a connection; every click on one, even on the
    // button already checked, is reported to the flow.
    for (std::size_t i = 0; i < ventana_.controles.size(); ++i)
        if (auto* b = qobject_cast<QRadioButton*>(controlEn(i)))
            connect(b, &QRadioButton::clicked, this, [this] { flujo_.pulsada(); });
}

// The live buttons' checked states are read against the description the dialog was built from.
vista::EleccionOpciones VentanaOpciones::eleccion() const { return vv::eleccionDe(ventana_, marcados()); }

void VentanaOpciones::accion(vv::Accion a) {
    // Every action but OK keeps the base dialog's handling.
    if (a != vv::Accion::Aceptar) {
        Dialogo::accion(a);
        return;
    }
    // The flow decides, asking the player if it needs to; either answer closes the dialog, true as
    // accepted and false as rejected.
    if (flujo_.aceptar(eleccion()))
        accept();
    else
        reject();
}

void mostrarOpciones(vista::Opciones& flujo, QWidget* parent) {
    // A stack window per call, so each opening loads the store again.
    VentanaOpciones ventana(flujo, parent);
    ventana.exec();
}

void mostrarOpciones(ajustes::Almacen& almacen, Pantalla& pantalla, QWidget* parent,
                     const std::function<void()>& alConfirmar) {
    // The flow is local to this call and so outlives the window made in the overload below, as
    // that window requires.
    vista::Opciones flujo(almacen, pantalla, alConfirmar);
    mostrarOpciones(flujo, parent);
}

}  // namespace quindor
