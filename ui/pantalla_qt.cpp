#include "ui/pantalla_qt.h"

#include "ui/cajas.h"
#include "ui/texto_qt.h"
#include "ui/ventana_principal.h"
#include "ui/ventanas/aviso.h"
#include "ui/ventanas/hoja.h"
#include "ui/ventanas/resultado.h"

namespace quindor {

// Each window opens over an up-to-date board, so the player sees the position
// that the window speaks about.

void PantallaQt::Msg(std::string_view que) {
    ventana_.refrescar();
    mostrarAviso(&ventana_, qs(que), ventana_.windowTitle(), ventana_.ingles());
}

Respuesta PantallaQt::caja(std::string_view texto, Caja tipo) {
    ventana_.refrescar();
    return mostrarCaja(&ventana_, ventana_.windowTitle(), qs(texto), tipo, ventana_.ingles());
}

void PantallaQt::mostrarHoja() {
    ventana_.refrescar();
    ventana_.hoja().mostrar();
}

void PantallaQt::mostrarResultado(bool gano, std::string_view marcador) {
    ventana_.refrescar();
    quindor::mostrarResultado(&ventana_, gano, qs(marcador), ventana_.windowTitle(), ventana_.ingles());
}

void PantallaQt::cursorEspera(bool espera) { ventana_.espera(espera); }

void PantallaQt::iniciarTimer1() { ventana_.iniciarTimer1(); }

}  // namespace quindor
