/*
 * Builds the session's parts in their declared order and joins the window to them once all exist.
 */
#include "win/sesion_win.h"

namespace quindor::win {

// `pantalla_` can read `ventana_.hwnd()` because `ventana_` is declared first. The lambdas capture
// `this` and only run later.
SesionWin::SesionWin(ajustes::Almacen& almacen, Azar& azar)
    : pantalla_(PantallaWin::Conexion{ventana_.hwnd(), [this] { ventana_.refrescar(); },
                                      [this]() -> const HojaPuntaje& { return juego_.estado().hoja; },
                                      [this] { ventana_.retenerAnuncios(); }, [this] { ventana_.soltarAnuncios(); }},
                almacen, Dibujos{}),
      juego_(almacen, azar, pantalla_),
      mando_(juego_, [this] { ventana_.refrescar(); }) {
    ventana_.conectar(juego_, mando_, pantalla_, almacen);
}

SesionWin::~SesionWin() { ventana_.desconectar(); }

}  // namespace quindor::win
