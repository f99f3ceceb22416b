/*
 * Turns paths into per-pixel coverage and blends paint through it onto the canvas's picture.
 * rellenar flattens a path through the transform t_ into device-pixel polygons for cobertura,
 * while trazar first swaps them for the stroke's pieces from contorno. componer blends each
 * covered pixel source-over. Every call reads t_, so a change made through transformacion()
 * applies to all later drawing.
 */
#include "vista/arte/lienzo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quindor::vista::arte {
namespace {

// Sample rows per pixel row: 16 fully covered sub-rows, each adding 1/16, give coverage 1.
constexpr int SubFilas = 16;

// An edge with y0 < y1; dir is +1 when the polygon runs down along it.
struct Arista {
    double x0, y0, x1, y1;
    int dir;
};

// Adds peso to fila over [xa, xb), splitting the end pixels exactly.
void sumarTramo(float* fila, int ancho, double xa, double xb, float peso) {
    // Clipped to [0, ancho) first. With peso 1, xa 2.25 and xb 4.5 add 0.75 to pixel 2, 1 to pixel
    // 3 and 0.5 to pixel 4. When xb equals ancho, ib lies past the row and its share is zero.
    xa = std::max(xa, 0.0);
    xb = std::min(xb, static_cast<double>(ancho));
    if (xb <= xa) return;
    const int ia = static_cast<int>(xa);
    const int ib = static_cast<int>(xb);
    if (ia == ib) {
        fila[ia] += static_cast<float>(xb - xa) * peso;
        return;
    }
    fila[ia] += static_cast<float>(ia + 1 - xa) * peso;
    for (int i = ia + 1; i < ib; ++i) fila[i] += peso;
    if (ib < ancho) fila[ib] += static_cast<float>(xb - ib) * peso;
}

double areaConSigno(const std::vector<PuntoReal>& p) {
    double s = 0;
    for (std::size_t i = 0, n = p.size(); i < n; ++i) {
        const PuntoReal a = p[i];
        const PuntoReal b = p[(i + 1) % n];
        s += a.x * b.y - b.x * a.y;
    }
    return s / 2;
}

// Every piece of a stroke winds the same way, so that their non-zero union
// is exactly the stroke.
void agregarOrientado(std::vector<Poligono>& salida, std::vector<PuntoReal> p) {
    if (areaConSigno(p) < 0) std::reverse(p.begin(), p.end());
    salida.push_back({std::move(p), true});
}

std::vector<PuntoReal> circulo(PuntoReal c, double r) {
    constexpr double Tol = 0.01;
    int n = 8;
    // Uses enough vertices that each chord strays at most Tol from the arc, since r(1 - cos(pi/n))
    // <= Tol. Example: r = 4 gives acos(0.9975) of about 0.0707, so n = 45. Radii up to Tol keep
    // 8.
    if (r > Tol) n = static_cast<int>(std::ceil(std::numbers::pi / std::acos(1 - Tol / r)));
    n = std::clamp(n, 8, 256);
    std::vector<PuntoReal> p;
    p.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        p.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return p;
}

PuntoReal unitario(PuntoReal d) {
    const double l = std::hypot(d.x, d.y);
    return {d.x / l, d.y / l};
}

PuntoReal perpendicular(PuntoReal d) { return {-d.y, d.x}; }

}  // namespace

// For each pixel row, only the edges reaching into it are kept. At each sub-row centre their
// crossings are sorted by x and walked left to right, summing dir, and each span the rule puts
// inside adds its exact width. Spans of one sub-row never overlap, so only float rounding can push
// a value past 1.
std::vector<float> cobertura(const std::vector<Poligono>& poligonos, int ancho, int alto,
                             Regla regla) {
    std::vector<float> cob(static_cast<std::size_t>(ancho) * static_cast<std::size_t>(alto), 0);
    std::vector<Arista> aristas;
    double ymin = alto;
    double ymax = 0;
    for (const Poligono& pol : poligonos) {
        const std::size_t n = pol.puntos.size();
        for (std::size_t i = 0; i < n; ++i) {
            const PuntoReal p = pol.puntos[i];
            const PuntoReal q = pol.puntos[(i + 1) % n];
            if (p.y == q.y) continue;
            if (p.y < q.y)
                aristas.push_back({p.x, p.y, q.x, q.y, 1});
            else
                aristas.push_back({q.x, q.y, p.x, p.y, -1});
            ymin = std::min({ymin, p.y, q.y});
            ymax = std::max({ymax, p.y, q.y});
        }
    }
    if (aristas.empty()) return cob;
    const int fila0 = std::max(0, static_cast<int>(std::floor(ymin)));
    const int fila1 = std::min(alto, static_cast<int>(std::ceil(ymax)));
    std::vector<const Arista*> enFila;
    std::vector<std::pair<double, int>> cruces;
    constexpr float Peso = 1.0f / SubFilas;
    for (int y = fila0; y < fila1; ++y) {
        enFila.clear();
        for (const Arista& a : aristas)
            if (a.y0 < y + 1 && a.y1 > y) enFila.push_back(&a);
        float* fila = cob.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(ancho);
        for (int s = 0; s < SubFilas; ++s) {
            const double sy = y + (s + 0.5) / SubFilas;
            cruces.clear();
            for (const Arista* a : enFila)
                if (sy >= a->y0 && sy < a->y1)
                    cruces.emplace_back(a->x0 + (sy - a->y0) * (a->x1 - a->x0) / (a->y1 - a->y0),
                                        a->dir);
            std::sort(cruces.begin(), cruces.end());
            int vueltas = 0;
            for (std::size_t k = 0; k + 1 < cruces.size(); ++k) {
                vueltas += cruces[k].second;
                // Two nested squares wound alike give 2 in the inner one: it is filled under
                // NoCero and left as a hole under ParImpar.
                const bool dentro = regla == Regla::NoCero ? vueltas != 0 : (vueltas & 1) != 0;
                if (dentro) sumarTramo(fila, ancho, cruces[k].first, cruces[k + 1].first, Peso);
            }
        }
    }
    for (float& c : cob) c = std::min(c, 1.0f);
    return cob;
}

// Each segment becomes a rectangle reaching mitad to either side. Square caps lengthen an open
// path's end segments by mitad, and round caps add a circle at each end. Each joint gets a circle,
// a bevel triangle or a mitre quad on the outer side of the turn.
std::vector<Poligono> contorno(const std::vector<Poligono>& poligonos, double mitad,
                               const Pluma& pluma) {
    std::vector<Poligono> salida;
    for (const Poligono& pol : poligonos) {
        std::vector<PuntoReal> p;
        // Dropping repeated points, and a closing point equal to the first, keeps every direction
        // computed below of non-zero length.
        for (const PuntoReal q : pol.puntos)
            if (p.empty() || std::hypot(q.x - p.back().x, q.y - p.back().y) > 1e-9)
                p.push_back(q);
        if (pol.cerrado && p.size() > 2 &&
            std::hypot(p.back().x - p.front().x, p.back().y - p.front().y) <= 1e-9)
            p.pop_back();
        const std::size_t n = p.size();
        if (n < 2) continue;
        // Two points enclose nothing, so such a path is stroked as an open one, with caps.
        const bool cerrado = pol.cerrado && n > 2;
        const std::size_t tramos = cerrado ? n : n - 1;
        for (std::size_t i = 0; i < tramos; ++i) {
            PuntoReal a = p[i];
            PuntoReal b = p[(i + 1) % n];
            const PuntoReal d = unitario(b - a);
            if (!cerrado && pluma.extremo == Extremo::Cuadrado) {
                if (i == 0) a = a - d * mitad;
                if (i + 1 == tramos) b = b + d * mitad;
            }
            const PuntoReal nn = perpendicular(d) * mitad;
            agregarOrientado(salida, {a + nn, b + nn, b - nn, a - nn});
        }
        if (!cerrado && pluma.extremo == Extremo::Redondo) {
            agregarOrientado(salida, circulo(p.front(), mitad));
            agregarOrientado(salida, circulo(p.back(), mitad));
        }
        for (std::size_t i = cerrado ? 0 : 1; i < (cerrado ? n : n - 1); ++i) {
            const PuntoReal v = p[i];
            if (pluma.junta == Union::Redonda) {
                agregarOrientado(salida, circulo(v, mitad));
                continue;
            }
            const PuntoReal d0 = unitario(v - p[(i + n - 1) % n]);
            const PuntoReal d1 = unitario(p[(i + 1) % n] - v);
            // Cross product of the two directions: its sign is the way the path turns, and near
            // zero the segments run along one line.
            const double giro = d0.x * d1.y - d0.y * d1.x;
            if (std::abs(giro) < 1e-12) continue;
            // The outer side of the turn is away from the way it turns.
            const double lado = giro > 0 ? -1 : 1;
            const PuntoReal n0 = perpendicular(d0) * (mitad * lado);
            const PuntoReal n1 = perpendicular(d1) * (mitad * lado);
            const double den = mitad * mitad + (n0.x * n1.x + n0.y * n1.y);
            // m is the mitre tip, mitad / cos(t/2) from v, where t is the angle between the
            // normals: a right-angle turn puts it about 1.41 mitad out. Past 4 mitad, which is
            // twice the pen width and is reached near a 151 degree turn, the joint becomes a
            // bevel.
            const PuntoReal m = den > 1e-12 ? v + (n0 + n1) * (mitad * mitad / den) : v;
            if (pluma.junta == Union::Inglete && den > 1e-12 &&
                std::hypot(m.x - v.x, m.y - v.y) <= 4 * mitad)
                agregarOrientado(salida, {v, v + n0, m, v + n1});
            else
                agregarOrientado(salida, {v, v + n0, v + n1});
        }
    }
    return salida;
}

// The 1e-9 stops a product that float error lifts a hair above a whole number from adding a pixel
// row or column.
Lienzo::Lienzo(double w, double h, double escala)
    : img_(static_cast<int>(std::ceil(w * escala - 1e-9)),
           static_cast<int>(std::ceil(h * escala - 1e-9))),
      t_{escala, 0, 0, escala, 0, 0} {}

void Lienzo::rellenar(const Trazado& t, const Pintura& p, Regla regla) {
    componer(cobertura(t.aplanar(t_), img_.ancho, img_.alto, regla), p);
}

void Lienzo::trazar(const Trazado& t, const Pluma& pluma, const Pintura& p) {
    // The square root of the determinant maps the half-width to device pixels: a 1-unit pen at
    // escala 2 gets mitad 1, a 2-pixel stroke.
    const double mitad = pluma.ancho / 2 * std::sqrt(std::abs(t_.determinante()));
    componer(cobertura(contorno(t.aplanar(t_), mitad, pluma), img_.ancho, img_.alto), p);
}

void Lienzo::componer(const std::vector<float>& cob, const Pintura& p) {
    const Color solido = p.en({});
    // Only a non-solid paint needs the inverse, to read its colour at each pixel centre in logical
    // units.
    const Transformacion inv = p.solida() ? Transformacion{} : t_.inversa();
    for (int y = 0; y < img_.alto; ++y)
        for (int x = 0; x < img_.ancho; ++x) {
            const float c = cob[static_cast<std::size_t>(y) * static_cast<std::size_t>(img_.ancho) +
                                static_cast<std::size_t>(x)];
            if (c <= 0) continue;
            const Color color = p.solida() ? solido : p.en(inv.aplicar({x + 0.5, y + 0.5}));
            img_.at(x, y) = sobre(img_.at(x, y), color, c);
        }
}

void Lienzo::rellenarRecto(double x, double y, double w, double h, Color c) {
    arte::rellenar(img_, t_, x, y, w, h, c, Bordes::Centros);
}

void Lienzo::rellenarPixeles(int x, int y, int w, int h, Color c) { llenar(img_, x, y, x + w, y + h, c); }

}  // namespace quindor::vista::arte
