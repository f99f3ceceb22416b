// quindor_dibujos SCALE: one line for each picture the board layer draws for
// the pointers and the windows (the drag icons, the drop pointers, the icon,
// the notice's bubble and figure, the verdict's faces, the logo, the page's
// message-box signs) at that scale: its name, its size in device pixels and
// a 64-bit FNV-1a of its premultiplied pixels. The same program built for Linux, for Windows and
// for the browser must print the same lines, byte for byte: every front-end
// shows these pixels as they come (scripts/check-board-pixels, the browser
// pass of scripts/test). No toolkit, no test framework.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/ficha.h"
#include "vista/arte/adornos.h"
#include "vista/arte/iconos.h"
#include "vista/arte/imagen.h"
#include "vista/arte/signos.h"

namespace {

std::uint64_t fnv1a(const quindor::vista::Imagen& im) {
    std::uint64_t h = 14695981039346656037ull;
    for (const std::uint32_t px : im.px)
        for (int b = 0; b < 32; b += 8) {
            h ^= (px >> b) & 0xff;
            h *= 1099511628211ull;
        }
    return h;
}

}  // namespace

int main(int argc, char** argv) {
    namespace arte = quindor::vista::arte;
    const double escala = argc == 2 ? std::strtod(argv[1], nullptr) : 0;
    if (escala <= 0 || escala > 8) {
        std::fprintf(stderr, "usage: %s SCALE (a device-pixel ratio, 1 or 2)\n", argv[0]);
        return 2;
    }
    struct Dibujo {
        std::string nombre;
        std::function<quindor::vista::Imagen(double)> hacer;
    };
    std::vector<Dibujo> dibujos{
        {"aceptar", arte::aceptar},
        {"rechazar", arte::rechazar},
        {"icono", arte::icono},
        {"burbuja", arte::burbuja},
        {"computadora", arte::computadora},
        {"cara-gana", [](double e) { return arte::carita(true, e); }},
        {"cara-pierde", [](double e) { return arte::carita(false, e); }},
        {"logo", [](double e) { return arte::logo(e); }},
        {"signo-pregunta", [](double e) { return arte::signo(quindor::vista::ventanas::IconoCaja::Pregunta, e); }},
        {"signo-exclamacion",
         [](double e) { return arte::signo(quindor::vista::ventanas::IconoCaja::Exclamacion, e); }},
    };
    for (int k = 1; k <= quindor::TotalFichas; ++k)
        dibujos.push_back({"ficha-" + std::to_string(k), [k](double e) { return arte::ficPicIndice(k, e); }});
    for (const Dibujo& d : dibujos) {
        const quindor::vista::Imagen im = d.hacer(escala);
        if (im.px.empty()) {
            std::fprintf(stderr, "%s: nothing drawn\n", d.nombre.c_str());
            return 1;
        }
        std::printf("%s %dx%d %016llx\n", d.nombre.c_str(), im.ancho, im.alto,
                    static_cast<unsigned long long>(fnv1a(im)));
    }
    return 0;
}
