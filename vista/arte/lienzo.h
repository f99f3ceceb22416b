// A small antialiased rasterizer into vista::Imagen: paths filled with exact
// coverage across each pixel row and 16 sub-rows down it, strokes turned into
// polygons, source-over compositing (nitido.h). Pictures draw in logical units through
// the canvas's transform, so one drawing serves every scale.
#pragma once

#include <utility>
#include <vector>

#include "vista/arte/imagen.h"
#include "vista/arte/nitido.h"
#include "vista/arte/pintura.h"
#include "vista/arte/trazado.h"
#include "vista/geometria.h"

namespace quindor::vista::arte {

enum class Regla { NoCero, ParImpar };
enum class Extremo { Plano, Cuadrado, Redondo };
enum class Union { Inglete, Bisel, Redonda };

// A pen: its width in logical units, the shape of open ends and of corners.
// A mitre longer than twice the width becomes a bevel.
struct Pluma {
    double ancho = 1;
    Extremo extremo = Extremo::Cuadrado;
    Union junta = Union::Inglete;
};

// The coverage of each pixel by a set of polygons (device pixels), 0..1.
// Horizontally exact; vertically sampled on 16 sub-rows per pixel, so a
// horizontal edge at any multiple of 1/16 px is exact too. Open polygons are
// filled as if closed.
std::vector<float> cobertura(const std::vector<Poligono>& poligonos, int ancho, int alto,
                             Regla regla = Regla::NoCero);

// The polygons whose non-zero union is the stroke of poligonos (device
// pixels) with half-width mitad (device pixels). Every polygon returned winds
// the same way, so overlapping pieces add up to one cover, never a hole.
std::vector<Poligono> contorno(const std::vector<Poligono>& poligonos, double mitad,
                               const Pluma& pluma);

class Lienzo {
public:
    // A transparent picture of ceil(w * escala) x ceil(h * escala) pixels,
    // drawn in logical units: the transform starts as a scale by escala.
    Lienzo(double w, double h, double escala);

    Transformacion& transformacion() { return t_; }
    const Imagen& imagen() const { return img_; }
    // For the sharp shapes of nitido.h, drawn through transformacion().
    Imagen& imagen() { return img_; }
    Imagen tomar() { return std::move(img_); }

    void rellenar(const Trazado& t, const Pintura& p, Regla regla = Regla::NoCero);
    void trazar(const Trazado& t, const Pluma& pluma, const Pintura& p);

    // Without antialiasing, on the pixel grid: fills the device pixels whose
    // centres lie in the logical rectangle (Bordes::Centros).
    // Precondition: transformacion().recta().
    void rellenarRecto(double x, double y, double w, double h, Color c);
    // Device pixels x, y, w, h, whatever the transform.
    void rellenarPixeles(int x, int y, int w, int h, Color c);

private:
    void componer(const std::vector<float>& cob, const Pintura& p);
    Imagen img_;
    Transformacion t_;
};

}  // namespace quindor::vista::arte
