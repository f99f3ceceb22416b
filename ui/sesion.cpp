#include "ui/sesion.h"

namespace quindor {

Sesion::Sesion(ajustes::Almacen& almacen, Azar& azar)
    // The port only binds the window here; it is first used from an
    // operation of the game's, once the window is built.
    : pantalla_(ventana()),
      juego_(almacen, azar, pantalla_),
      mando_(juego_, [this] { ventana_.refrescar(); }),
      ventana_(juego_, mando_, almacen, pantalla_) {}

}  // namespace quindor
