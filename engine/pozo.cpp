// The boneyard: both sides draw from the one stock, 12 draws a hand at most.
#include "engine/juego.h"
#include "engine/textos.h"

namespace quindor {

namespace {
void contarPedida(std::uint8_t& pedidas, std::string& boton, bool ingles) {
    ++pedidas;
    if (pedidas == PedidasMax) boton = textos::Paso.en_idioma(ingles);
}
}  // namespace

int Juego::sacarDelPozo(ManoFichas& mano) {
    Quedan[Pedidas] = false;
    const int k = primeraLibre(mano);
    mano[k] = tomarAlAzar(Fichas, azar_);
    return k;
}

void Juego::pedirJugador() {
    if (Pedidas >= PedidasMax) return;  // the button passes by then
    crearMano(sacarDelPozo(Mano));
    contarPedida(Pedidas, Boton, ingles());
}

void Juego::Pedir_Com(std::uint8_t& resultado) {
    resultado = 0;
    if (Pedidas >= PedidasMax) {
        resultado = 1;
        return;
    }
    crearCom(sacarDelPozo(Mano_Com));
    contarPedida(Pedidas, Boton, ingles());
}

bool Juego::botonPide() const {
    return Boton == textos::PedirFicha.es || Boton == textos::PedirFicha.en;
}

void Juego::Command1_Click() {
    if (!aceptaJugador()) return;
    if (botonPide())
        pedirJugador();
    else
        pasar();
}

void Juego::traducirBoton(bool aIngles) {
    // The mode is read from the caption in either language: the store may
    // have been changed behind this window's back.
    Boton = (botonPide() ? textos::PedirFicha : textos::Paso).en_idioma(aIngles);
}

}  // namespace quindor
