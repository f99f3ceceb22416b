// The boneyard: both sides draw from the one stock, 12 draws a hand at most.
#include "engine/entrada.h"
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
    e_.Quedan[e_.Pedidas] = false;
    const int k = primeraLibre(mano);
    mano[k] = tomarAlAzar(e_.Fichas, azar_);
    return k;
}

void Juego::pedirJugador() {
    if (e_.Pedidas >= PedidasMax) return;  // the button passes by then
    const int k = sacarDelPozo(e_.Mano);
    crearMano(k);
    contarPedida(e_.Pedidas, e_.Boton, ingles());
    anotar({.hecho = Hecho::Pidio, .quien = Quien::Jugador, .ficha = e_.Mano[k]});
}

bool Juego::Pedir_Com() {
    if (e_.Pedidas >= PedidasMax) return false;
    crearCom(sacarDelPozo(e_.Mano_Com));
    contarPedida(e_.Pedidas, e_.Boton, ingles());
    anotar({.hecho = Hecho::Pidio, .quien = Quien::Com});
    return true;
}

bool Juego::botonPide() const {
    return e_.Boton == textos::PedirFicha.es || e_.Boton == textos::PedirFicha.en;
}

void Juego::Command1_Click() {
    Entrada entrada(*this);
    if (!aceptaJugador()) return;
    if (botonPide())
        pedirJugador();
    else
        pasar();
}

void Juego::traducirBoton(bool aIngles) {
    Entrada entrada(*this);
    // The mode is read from the caption in either language: the store may
    // have been changed behind this window's back.
    e_.Boton = (botonPide() ? textos::PedirFicha : textos::Paso).en_idioma(aIngles);
}

}  // namespace quindor
