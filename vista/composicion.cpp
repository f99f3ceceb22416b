#include "vista/composicion.h"

#include <cmath>

#include "engine/juego.h"
#include "vista/arte/pinturas.h"
#include "vista/disposicion.h"
#include "vista/tablero.h"

namespace quindor::vista {

namespace {

// The board's stock pictures at one scale, drawn once per composition.
struct Existencias {
    explicit Existencias(double escala) : dorso(arte::dorso(escala)) {
        for (int v = 0; v < 7; ++v) caras[static_cast<std::size_t>(v)] = arte::cara(v, escala);
        libres[0] = arte::libre(1, escala);
        libres[1] = arte::libre(2, escala);
    }
    const Imagen& de(Pic p) const {
        if (p == Pic::Dorso) return dorso;
        if (esCara(p)) return caras[static_cast<std::size_t>(valorDe(p))];
        return libres[p == Pic::Libre1 ? 0 : 1];
    }
    std::array<Imagen, 7> caras;
    Imagen dorso;
    std::array<Imagen, 2> libres;
};

// Copies pic with its top-left at device (x, y), over what is there: the
// pictures' pixels are transparent or opaque, never in between, but blend
// anyway so a future soft edge stays right.
void copiar(Imagen& destino, const Imagen& pic, int x, int y) {
    for (int j = 0; j < pic.alto; ++j) {
        const int dy = y + j;
        if (dy < 0 || dy >= destino.alto) continue;
        for (int i = 0; i < pic.ancho; ++i) {
            const int dx = x + i;
            if (dx < 0 || dx >= destino.ancho) continue;
            const std::uint32_t s = pic.at(i, j);
            const std::uint32_t a = s >> 24;
            if (a == 0) continue;
            std::uint32_t& d = destino.at(dx, dy);
            if (a == 255) {
                d = s;
                continue;
            }
            std::uint32_t r = 0;
            for (int c = 0; c < 32; c += 8) {
                const std::uint32_t sc = (s >> c) & 0xFF, dc = (d >> c) & 0xFF;
                r |= ((sc + (dc * (255 - a) + 127) / 255) & 0xFF) << c;
            }
            d = r;
        }
    }
}

}  // namespace

int aDispositivo(int logico, double escala) { return static_cast<int>(std::floor(logico * escala + 0.5)); }

Imagen componerTablero(const Estado& e, const std::vector<Marco>& marcos, double escala) {
    const Transformacion plano{escala, 0, 0, escala, 0, 0};
    Imagen im(arte::enDispositivo(AnchoTablero, escala), arte::enDispositivo(AltoTablero, escala),
              colores::Tapete.pixel());
    const Existencias stock(escala);
    const auto pinta = [&](int left, int top, Pic p, bool visible) {
        if (visible) copiar(im, stock.de(p), aDispositivo(left, escala), aDispositivo(top, escala));
    };
    // In the order the elements were made: later ones lie over earlier ones.
    for (const Slot& s : e.linea.Jugada) pinta(s.Left, s.Top, s.Picture, s.Visible);
    for (const auto& el : e.Image2)
        if (el) pinta(el->Left, el->Top, el->Picture, el->Visible);
    for (const auto& el : e.Com)
        if (el) pinta(el->Left, el->Top, el->Picture, el->Visible);
    for (const auto& el : e.Image6)
        if (el) pinta(el->Left, el->Top, el->Picture, el->Visible);

    // The panels: a one-pixel outline on the cloth; the boneyard's tiles.
    const auto borde = [&](Rect r) { arte::rellenar(im, plano, r, colores::TapeteBorde, arte::Bordes::Cercanos); };
    for (const Rect& r : {LugarPozo, LugarTotales}) {
        borde({r.x, r.y, r.ancho, 1});
        borde({r.x, r.y + r.alto - 1, r.ancho, 1});
        borde({r.x, r.y, 1, r.alto});
        borde({r.x + r.ancho - 1, r.y, 1, r.alto});
    }
    for (int i = 0; i < static_cast<int>(e.Quedan.size()); ++i)
        if (e.Quedan[static_cast<std::size_t>(i)]) {
            const Rect r = lugarQuedan(i);
            pinta(r.x, r.y, Pic::Dorso, true);
        }

    for (const Marco& m : marcos) arte::rellenar(im, arte::anillo(m.lugar, escala, m.grosor, m.fuera));
    return im;
}

}  // namespace quindor::vista
