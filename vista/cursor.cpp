/*
 * Turns a drag's pointer into a cursor description, and a cursor back into its picture. cursorDe
 * gives each custom icon a fixed key, and imagenDe maps that key to its art at the device's scale.
 */
#include "vista/cursor.h"

#include "vista/arte/iconos.h"

namespace quindor::vista {

namespace {
// The keys: the two drop icons, then each tile's drag icon by its place in
// the set.
constexpr int ClaveAceptar = 1, ClaveRechazar = 2, ClaveFicha = 100;
}  // namespace

Cursor cursorDe(const PunteroArrastre& icono, bool espera) {
    // The fallback for Normal and for tiles outside the set: the hourglass while espera, else the
    // arrow, with key 0 and no hot spot.
    const Cursor espera_{espera ? FormaCursor::Espera : FormaCursor::Flecha, 0, {}};
    const Punto punta = puntoCaliente(icono.puntero);
    switch (icono.puntero) {
    case Puntero::Ficha:
        if (icono.ficha < 1 || icono.ficha > 28) return espera_;
        return {FormaCursor::Propia, ClaveFicha + icono.ficha, punta};
    case Puntero::Aceptar: return {FormaCursor::Propia, ClaveAceptar, punta};
    case Puntero::Rechazar: return {FormaCursor::Propia, ClaveRechazar, punta};
    case Puntero::Normal: break;
    }
    return espera_;
}

Imagen imagenDe(const Cursor& cursor, double escala) {
    if (cursor.forma != FormaCursor::Propia) return {};
    switch (cursor.clave) {
    case ClaveAceptar: return arte::aceptar(escala);
    case ClaveRechazar: return arte::rechazar(escala);
    // Any other key is a tile's, so subtracting ClaveFicha recovers its place: key 107 gives tile
    // 7.
    default: return arte::ficPicIndice(cursor.clave - ClaveFicha, escala);
    }
}

}  // namespace quindor::vista
