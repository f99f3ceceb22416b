#include "win/sesion_win.h"

#include "vista/trazo/adornos.h"
#include "vista/trazo/iconos.h"

namespace quindor::win {

Dibujos dibujosDelJuego() {
    Dibujos d;
    d.burbuja = [](double e) { return vista::trazo::burbuja(e); };
    d.computadora = [](double e) { return vista::trazo::computadora(e); };
    d.caraGana = [](double e) { return vista::trazo::carita(true, e); };
    d.caraPierde = [](double e) { return vista::trazo::carita(false, e); };
    d.icono = [](double e) { return vista::trazo::icono(e); };
    // The logo's word needs the glyph outlines of a serif face, which the
    // About window does not pass yet: its tile alone.
    d.logo = [](double e) { return vista::trazo::logo(vista::trazo::Trazado{}, e); };
    return d;
}

SesionWin::SesionWin(ajustes::Almacen& almacen, Azar& azar)
    : pantalla_(PantallaWin::Conexion{ventana_.hwnd(), [this] { ventana_.refrescar(); },
                                      [this]() -> const HojaPuntaje& { return juego_.estado().hoja; }},
                almacen, dibujosDelJuego()),
      juego_(almacen, azar, pantalla_),
      mando_(juego_, [this] { ventana_.refrescar(); }) {
    ventana_.conectar(juego_, mando_, pantalla_);
}

SesionWin::~SesionWin() { ventana_.desconectar(); }

}  // namespace quindor::win
