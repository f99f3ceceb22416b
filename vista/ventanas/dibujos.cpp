/*
 * Maps each Dibujo of a window description to the picture the art layer draws at the given scale.
 */
#include "vista/ventanas/dibujos.h"

#include "vista/arte/adornos.h"
#include "vista/arte/iconos.h"

namespace quindor::vista::ventanas {

Imagen dibujo(Dibujo d, double escala) {
    switch (d) {
    case Dibujo::Ninguno: break;
    case Dibujo::Burbuja: return arte::burbuja(escala);
    case Dibujo::Computadora: return arte::computadora(escala);
    case Dibujo::CaraFeliz: return arte::carita(true, escala);
    case Dibujo::CaraTriste: return arte::carita(false, escala);
    case Dibujo::Icono: return arte::icono(escala);
    case Dibujo::Logo: return arte::logo(escala);
    }
    // Reached by Dibujo::Ninguno, which breaks out of the switch, and by any value the switch does
    // not name.
    return {};
}

}  // namespace quindor::vista::ventanas
