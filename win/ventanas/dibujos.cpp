/*
 * Wraps each of the game's art routines as a function of the scale factor alone, the shape of a
 * Productor, so a window can ask for a picture at its own DPI.
 */
#include "win/ventanas/dibujos.h"

#include "vista/arte/adornos.h"
#include "vista/arte/iconos.h"

namespace quindor::win {


vista::Imagen burbujaDelJuego(double escala) { return vista::arte::burbuja(escala); }
vista::Imagen computadoraDelJuego(double escala) { return vista::arte::computadora(escala); }
// carita's flag picks the face: true for a win, false for a loss.
vista::Imagen caraGanaDelJuego(double escala) { return vista::arte::carita(true, escala); }
vista::Imagen caraPierdeDelJuego(double escala) { return vista::arte::carita(false, escala); }
vista::Imagen iconoDelJuego(double escala) { return vista::arte::icono(escala); }

vista::Imagen logoDelJuego(double escala) { return vista::arte::logo(escala); }

}  // namespace quindor::win
