#include "vista/opciones.h"

#include <string>
#include <utility>

#include "engine/ajustes.h"
#include "engine/juego.h"
#include "engine/puertos.h"
#include "engine/textos.h"
#include "vista/mando.h"

namespace quindor::vista {

Opciones::Opciones(ajustes::Almacen& almacen, Pantalla& pantalla, std::function<void()> alConfirmar)
    : almacen_(almacen), pantalla_(pantalla), alConfirmar_(std::move(alConfirmar)) {}

bool Opciones::ingles() const { return ajustes::esIngles(almacen_); }

void Opciones::cargar(const std::function<void(const EleccionOpciones&)>& poner) {
    cargando_ = true;
    cambiado_ = false;
    const ajustes::Almacen& almacen = almacen_;
    EleccionOpciones e;
    // Read as a truth value: anything but "0" means per unit.
    e.porUnidad = almacen.leer(ajustes::Puntuacion, 0) != "0";
    // The store only hands back "1", "2" or "3".
    e.nivel = std::stoi(almacen.leer(ajustes::Dificultad, 1));
    poner(e);
    cargando_ = false;
}

void Opciones::pulsada() {
    if (!cargando_) cambiado_ = true;
}

bool Opciones::aceptar(const EleccionOpciones& eleccion) {
    if (cambiado_) {
        const bool en = ingles();
        const auto respuesta = pantalla_.caja(textos::SeraTerminado.en_idioma(en), Caja::OkCancelarExclamacion);
        if (respuesta != Respuesta::Ok) {
            // The choices are dropped. Writing back what the store holds
            // keeps every meaning and turns a missing key into its default.
            reescribirGuardados();
            return false;
        }
        // The game is thrown away only for settings that will hold: a store
        // that refuses writes keeps the game, and the player is told.
        if (!reescribirGuardados()) {
            pantalla_.caja(textos::OpcionesNoGuardadas.en_idioma(en), Caja::OkExclamacion);
            return false;
        }
        // The owner ends the game here, before the new settings are stored:
        // a reply the computer makes at once in the next hand is still played
        // at the old level.
        if (alConfirmar_) alConfirmar_();
    }
    escribir(eleccion);
    return true;
}

bool Opciones::reescribirGuardados() {
    auto& almacen = almacen_;
    const bool puntuacion = almacen.escribir(ajustes::Puntuacion, almacen.leer(ajustes::Puntuacion, 0));
    const bool dificultad = almacen.escribir(ajustes::Dificultad, almacen.leer(ajustes::Dificultad, 1));
    return puntuacion && dificultad;
}

void Opciones::escribir(const EleccionOpciones& eleccion) {
    // Per unit is stored as a true byte, all bits set.
    almacen_.escribir(ajustes::Puntuacion, eleccion.porUnidad ? "255" : "0");
    if (eleccion.nivel >= 1 && eleccion.nivel <= 3)
        almacen_.escribir(ajustes::Dificultad, std::to_string(eleccion.nivel));
}

void ordenOpciones(Mando& mando, ajustes::Almacen& almacen, Pantalla& pantalla,
                   const std::function<void(Opciones&)>& abrir) {
    mando.refrescar();
    mando.abrirDelJugador([&](Juego& juego) {
        // The dialog asks first and probes the store; only then is the hand
        // abandoned, before the new settings are written.
        Opciones flujo(almacen, pantalla, [&juego] { juego.abandonar(); });
        abrir(flujo);
        return true;
    });
}

bool cambiarIdioma(Juego& juego, ajustes::Almacen& almacen, bool ingles) {
    if (!almacen.escribir(ajustes::Idioma, ingles ? "1" : "0")) return false;
    juego.traducirBoton(ingles);
    return true;
}

bool elegirIdioma(Mando& mando, ajustes::Almacen& almacen, bool ingles, const std::function<void(bool)>& retitular) {
    if (mando.juego().ingles() == ingles) return false;
    bool hecho = false;
    mando.ejecutar([&](Juego& juego) {
        hecho = cambiarIdioma(juego, almacen, ingles);
        if (hecho && retitular) retitular(ingles);
        return hecho;
    });
    return hecho;
}

}  // namespace quindor::vista
