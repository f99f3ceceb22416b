// A path of lines and curves in logical units, and its flattening into
// polygons in device pixels.
#pragma once

#include <vector>

#include "vista/geometria.h"

namespace quindor::vista::arte {

// A run of points in device pixels; a closed one joins its last point to its
// first.
struct Poligono {
    std::vector<PuntoReal> puntos;
    bool cerrado = false;
};

// Subpaths of straight lines, quadratic and cubic curves. The shape helpers
// each add one closed subpath.
class Trazado {
public:
    Trazado& moverA(PuntoReal p);
    Trazado& lineaA(PuntoReal p);
    Trazado& cuadraticaA(PuntoReal control, PuntoReal fin);
    Trazado& cubicaA(PuntoReal c1, PuntoReal c2, PuntoReal fin);
    Trazado& cerrar();

    Trazado& rectangulo(double x, double y, double w, double h);
    // The ellipse inscribed in the box of centre c and radii rx, ry.
    Trazado& elipse(PuntoReal c, double rx, double ry);
    // Corners are quarter ellipses of radii rx, ry (at most half the side).
    Trazado& rectRedondeado(double x, double y, double w, double h, double rx, double ry);
    Trazado& poligono(const std::vector<PuntoReal>& puntos);
    // Every subpath of otro, mapped through t.
    Trazado& agregar(const Trazado& otro, const Transformacion& t = {});

    bool vacio() const { return ordenes_.empty(); }
    // Curves become lines within tolerancia device pixels of them.
    std::vector<Poligono> aplanar(const Transformacion& t, double tolerancia = 0.01) const;
    // The box of the flattened path in its own units: {x0, y0, x1, y1}; all
    // zero for an empty path.
    struct Limites {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    Limites limites() const;

private:
    enum class Orden { Mover, Linea, Cuadratica, Cubica, Cerrar };
    struct Paso {
        Orden orden;
        PuntoReal p[3];
    };
    std::vector<Paso> ordenes_;
};

}  // namespace quindor::vista::arte
