#include "ui/ventanas/opciones.h"

#include <QRadioButton>

#include <string>
#include <utility>

#include "engine/puertos.h"
#include "vista/ventanas/ventanas.h"

namespace quindor {

namespace vv = vista::ventanas;

namespace {

std::string idOpcion(int i) { return "Option1(" + std::to_string(i) + ")"; }

// The dialog as the store has it: the flow loads the stored choice, which
// the description selects.
vv::Ventana cargada(vista::Opciones& flujo) {
    vv::Ventana v;
    flujo.cargar([&](const vista::EleccionOpciones& e) { v = vv::opciones(e, flujo.ingles()); });
    return v;
}

}  // namespace

VentanaOpciones::VentanaOpciones(vista::Opciones& flujo, QWidget* parent) : VentanaOpciones(nullptr, &flujo, parent) {}

VentanaOpciones::VentanaOpciones(ajustes::Almacen& almacen, Pantalla& pantalla, std::function<void()> alConfirmar,
                                 QWidget* parent)
    : VentanaOpciones(std::make_unique<vista::Opciones>(almacen, pantalla, std::move(alConfirmar)), nullptr, parent) {}

VentanaOpciones::VentanaOpciones(std::unique_ptr<vista::Opciones> propio, vista::Opciones* flujo, QWidget* parent)
    : Dialogo(cargada(propio ? *propio : *flujo), parent), propio_(std::move(propio)), flujo_(propio_ ? *propio_ : *flujo) {
    for (int i = 0; i < vv::NumOpciones; ++i)
        if (auto* b = control<QRadioButton>(idOpcion(i)))
            connect(b, &QRadioButton::clicked, this, [this] { flujo_.pulsada(); });
}

vista::EleccionOpciones VentanaOpciones::eleccion() const {
    vv::BotonesOpciones b{};
    for (int i = 0; i < vv::NumOpciones; ++i)
        if (auto* o = control<QRadioButton>(idOpcion(i))) b[static_cast<std::size_t>(i)] = o->isChecked();
    return vv::eleccionDe(b);
}

void VentanaOpciones::accion(vv::Accion a) {
    if (a != vv::Accion::Aceptar) {
        Dialogo::accion(a);
        return;
    }
    if (flujo_.aceptar(eleccion()))
        accept();
    else
        reject();
}

void mostrarOpciones(vista::Opciones& flujo, QWidget* parent) {
    VentanaOpciones ventana(flujo, parent);
    ventana.exec();
}

void mostrarOpciones(ajustes::Almacen& almacen, Pantalla& pantalla, QWidget* parent,
                     const std::function<void()>& alConfirmar) {
    vista::Opciones flujo(almacen, pantalla, alConfirmar);
    mostrarOpciones(flujo, parent);
}

}  // namespace quindor
