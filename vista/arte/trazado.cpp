/*
 * Stores a path as a list of steps (move, line, quadratic, cubic, close) added through chained
 * calls, and the shape helpers emit fixed runs of those same steps. aplanar walks the steps once
 * and maps each point through the transformation before it splits curves, so the tolerance is in
 * device pixels. limites reuses aplanar to find the path's box.
 */
#include "vista/arte/trazado.h"

#include <algorithm>
#include <cmath>

namespace quindor::vista::arte {
namespace {

// How far a cubic's control points sit along the tangent for a quarter
// circle of radius 1.
constexpr double Kappa = 0.5522847498307936;

double largo(PuntoReal p) { return std::hypot(p.x, p.y); }

// Segments enough that the chords stay within tol of a curve whose second
// derivative is at most d2: the chord error of n segments is d2 / (8 n^2).
int segmentos(double d2, double tol) {
    // Solves d2 / (8 n²) <= tol for n: d2 8 at tol 0.01 gives sqrt(100) = 10 segments. The clamp
    // keeps a flat curve (d2 0) at one segment and caps the count at 1000.
    const double n = std::ceil(std::sqrt(d2 / (8 * tol)));
    return std::clamp(static_cast<int>(n), 1, 1000);
}

}  // namespace

// Each builder appends one step, and its unused point slots stay zero.
Trazado& Trazado::moverA(PuntoReal p) {
    ordenes_.push_back({Orden::Mover, {p, {}, {}}});
    return *this;
}
Trazado& Trazado::lineaA(PuntoReal p) {
    ordenes_.push_back({Orden::Linea, {p, {}, {}}});
    return *this;
}
Trazado& Trazado::cuadraticaA(PuntoReal control, PuntoReal fin) {
    ordenes_.push_back({Orden::Cuadratica, {control, fin, {}}});
    return *this;
}
Trazado& Trazado::cubicaA(PuntoReal c1, PuntoReal c2, PuntoReal fin) {
    ordenes_.push_back({Orden::Cubica, {c1, c2, fin}});
    return *this;
}
Trazado& Trazado::cerrar() {
    ordenes_.push_back({Orden::Cerrar, {}});
    return *this;
}

Trazado& Trazado::rectangulo(double x, double y, double w, double h) {
    return poligono({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

// Four quarter arcs, each a cubic whose handles sit Kappa times the radius along the tangent. It
// goes from the +x point through the +y, -x and -y points, and ends exactly at its start.
Trazado& Trazado::elipse(PuntoReal c, double rx, double ry) {
    const double kx = rx * Kappa;
    const double ky = ry * Kappa;
    moverA({c.x + rx, c.y});
    cubicaA({c.x + rx, c.y + ky}, {c.x + kx, c.y + ry}, {c.x, c.y + ry});
    cubicaA({c.x - kx, c.y + ry}, {c.x - rx, c.y + ky}, {c.x - rx, c.y});
    cubicaA({c.x - rx, c.y - ky}, {c.x - kx, c.y - ry}, {c.x, c.y - ry});
    cubicaA({c.x + kx, c.y - ry}, {c.x + rx, c.y - ky}, {c.x + rx, c.y});
    return cerrar();
}

Trazado& Trazado::rectRedondeado(double x, double y, double w, double h, double rx, double ry) {
    // Clamping to half the side keeps opposite corners from crossing: w 4 with rx 3 becomes rx 2.
    rx = std::min(rx, w / 2);
    ry = std::min(ry, h / 2);
    const double kx = rx * Kappa;
    const double ky = ry * Kappa;
    const double x1 = x + w;
    const double y1 = y + h;
    // Starts just past the corner at (x, y), runs along the y edge, down the x1 side, back along
    // y1 and up the x side, turning each corner with a quarter ellipse.
    moverA({x + rx, y});
    lineaA({x1 - rx, y});
    cubicaA({x1 - rx + kx, y}, {x1, y + ry - ky}, {x1, y + ry});
    lineaA({x1, y1 - ry});
    cubicaA({x1, y1 - ry + ky}, {x1 - rx + kx, y1}, {x1 - rx, y1});
    lineaA({x + rx, y1});
    cubicaA({x + rx - kx, y1}, {x, y1 - ry + ky}, {x, y1 - ry});
    lineaA({x, y + ry});
    cubicaA({x, y + ry - ky}, {x + rx - kx, y}, {x + rx, y});
    return cerrar();
}

Trazado& Trazado::poligono(const std::vector<PuntoReal>& puntos) {
    // A single point adds a subpath that aplanar drops, since it has fewer than two points.
    if (puntos.empty()) return *this;
    moverA(puntos.front());
    for (std::size_t i = 1; i < puntos.size(); ++i) lineaA(puntos[i]);
    return cerrar();
}

Trazado& Trazado::agregar(const Trazado& otro, const Transformacion& t) {
    // Each step is copied and all three slots mapped, used or not. Curves stay curves, so they are
    // split later at the final transformation.
    for (Paso p : otro.ordenes_) {
        for (PuntoReal& q : p.p) q = t.aplicar(q);
        ordenes_.push_back(p);
    }
    return *this;
}

std::vector<Poligono> Trazado::aplanar(const Transformacion& t, double tol) const {
    std::vector<Poligono> salida;
    Poligono actual;
    PuntoReal inicio{};
    PuntoReal ultimo{};
    // A subpath of fewer than two points, such as a bare move, is dropped; actual is reset either
    // way.
    auto terminar = [&](bool cerrado) {
        if (actual.puntos.size() >= 2) {
            actual.cerrado = cerrado;
            salida.push_back(std::move(actual));
        }
        actual = {};
    };
    // The current point opens a subpath only when its first segment arrives, so a move followed by
    // another move leaves nothing.
    auto agregarPunto = [&](PuntoReal p) {
        if (actual.puntos.empty()) actual.puntos.push_back(ultimo);
        actual.puntos.push_back(p);
        ultimo = p;
    };
    for (const Paso& paso : ordenes_) {
        switch (paso.orden) {
        case Orden::Mover:
            terminar(false);
            inicio = ultimo = t.aplicar(paso.p[0]);
            break;
        case Orden::Linea:
            agregarPunto(t.aplicar(paso.p[0]));
            break;
        case Orden::Cuadratica: {
            const PuntoReal p0 = ultimo;
            const PuntoReal p1 = t.aplicar(paso.p[0]);
            const PuntoReal p2 = t.aplicar(paso.p[1]);
            // A quadratic's second derivative is the constant 2(p0 - 2p1 + p2).
            const int n = segmentos(2 * largo(p0 - p1 * 2 + p2), tol);
            for (int i = 1; i <= n; ++i) {
                const double u = static_cast<double>(i) / n;
                const double v = 1 - u;
                // i starts at 1 because the start point is already in the polygon; i = n gives
                // exactly p2.
                agregarPunto(p0 * (v * v) + p1 * (2 * u * v) + p2 * (u * u));
            }
            break;
        }
        case Orden::Cubica: {
            const PuntoReal p0 = ultimo;
            const PuntoReal p1 = t.aplicar(paso.p[0]);
            const PuntoReal p2 = t.aplicar(paso.p[1]);
            const PuntoReal p3 = t.aplicar(paso.p[2]);
            // A cubic's second derivative changes linearly along u, so its largest size is at one
            // end: 6 times the larger of the two second differences.
            const double d2 = 6 * std::max(largo(p0 - p1 * 2 + p2), largo(p1 - p2 * 2 + p3));
            const int n = segmentos(d2, tol);
            for (int i = 1; i <= n; ++i) {
                const double u = static_cast<double>(i) / n;
                const double v = 1 - u;
                agregarPunto(p0 * (v * v * v) + p1 * (3 * u * v * v) + p2 * (3 * u * u * v) +
                             p3 * (u * u * u));
            }
            break;
        }
        case Orden::Cerrar:
            // A closing point equal to the first adds nothing.
            if (actual.puntos.size() > 2 && actual.puntos.back() == actual.puntos.front())
                actual.puntos.pop_back();
            // Since the closing point is compared exactly, an ellipse, whose last curve ends on
            // its start point, loses that repeated point.
            terminar(true);
            // After a close, the current point goes back to the subpath's start, so a line drawn
            // right after cerrar begins there.
            ultimo = inicio;
            break;
        }
    }
    // A subpath still open at the end is kept as an open polygon.
    terminar(false);
    return salida;
}

Trazado::Limites Trazado::limites() const {
    Limites c;
    bool primero = true;
    // Working from the flattened points means the box follows where curves actually bend, not
    // their control points; an empty path leaves c all zero.
    for (const Poligono& p : aplanar({}, 0.01))
        for (const PuntoReal q : p.puntos) {
            // The first point starts the box, so coordinates all below zero are not held back by
            // the zero start values.
            if (primero) {
                c = {q.x, q.y, q.x, q.y};
                primero = false;
            }
            c.x0 = std::min(c.x0, q.x);
            c.y0 = std::min(c.y0, q.y);
            c.x1 = std::max(c.x1, q.x);
            c.y1 = std::max(c.y1, q.y);
        }
    return c;
}

}  // namespace quindor::vista::arte
