// The engine's screen on Qt: notices, boxes, the score sheet and the result
// window as modal windows over the main window; the pointer; the hand-off.
#pragma once

#include "engine/puertos.h"

namespace quindor {

class VentanaPrincipal;

class PantallaQt : public Pantalla {
public:
    // Every call goes to ventana, which must be built before the first call
    // and outlive the last (see ui/sesion.h).
    explicit PantallaQt(VentanaPrincipal& ventana) : ventana_(ventana) {}

    void Msg(std::string_view que) override;
    Respuesta caja(std::string_view texto, Caja tipo) override;
    void mostrarHoja() override;
    void mostrarResultado(bool gano, std::string_view marcador) override;
    void cursorEspera(bool espera) override;
    void iniciarTimer1() override;

private:
    VentanaPrincipal& ventana_;
};

}  // namespace quindor
