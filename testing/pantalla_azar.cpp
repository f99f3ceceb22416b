#include "testing/pantalla_azar.h"

#include <utility>

namespace quindor::prueba {

PantallaAzar::PantallaAzar(std::mt19937_64& gen, std::function<void(Ventana)> modal)
    : gen_(gen), modal_(std::move(modal)) {}

void PantallaAzar::Msg(std::string_view) {
    ++avisos;
    modal_(Ventana::Aviso);
}

Respuesta PantallaAzar::caja(std::string_view, Caja tipo) {
    ++cajas;
    modal_(Ventana::Caja);
    // Yes and OK one time in four: the questions the engine asks end the
    // game (new game, new settings), and a run wants games that last.
    const bool primero = gen_() % 4 == 0;
    switch (tipo) {
    case Caja::SiNoPregunta: return primero ? Respuesta::Si : Respuesta::No;
    case Caja::OkCancelarExclamacion: return primero ? Respuesta::Ok : Respuesta::Cancelar;
    case Caja::OkExclamacion: break;
    }
    return Respuesta::Ok;
}

void PantallaAzar::mostrarHoja() {
    ++hojas;
    modal_(Ventana::Hoja);
}

void PantallaAzar::mostrarResultado(bool, std::string_view) {
    ++resultados;
    modal_(Ventana::Resultado);
}

}  // namespace quindor::prueba
