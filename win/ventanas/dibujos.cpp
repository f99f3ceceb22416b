#include "win/ventanas/dibujos.h"

#include "vista/trazo/adornos.h"
#include "vista/trazo/iconos.h"

namespace quindor::win {

namespace trazo = vista::trazo;

vista::Imagen burbujaDelJuego(double escala) { return trazo::burbuja(escala); }
vista::Imagen computadoraDelJuego(double escala) { return trazo::computadora(escala); }
vista::Imagen caraGanaDelJuego(double escala) { return trazo::carita(true, escala); }
vista::Imagen caraPierdeDelJuego(double escala) { return trazo::carita(false, escala); }
vista::Imagen iconoDelJuego(double escala) { return trazo::icono(escala); }

vista::Imagen logoDelJuego(double escala) { return trazo::logo(escala); }

}  // namespace quindor::win
