// Writes the page's icons, from the layer's picture of the game's icon, as
// PNG files: quindor_iconos_web DIR writes DIR/icono-32.png, -192, -512. Run
// under node at build time (scripts/web); never part of the page.
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "vista/trazo/iconos.h"
#include "vista/trazo/png.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quindor_iconos_web DIR\n");
        return 2;
    }
    for (const int tam : {32, 192, 512}) {
        const quindor::vista::Imagen im = quindor::vista::trazo::icono(tam / double{quindor::vista::trazo::TamIcono});
        const std::vector<std::uint8_t> png = quindor::vista::trazo::png(im);
        const std::string ruta = std::string(argv[1]) + "/icono-" + std::to_string(tam) + ".png";
        std::FILE* f = std::fopen(ruta.c_str(), "wb");
        if (!f || std::fwrite(png.data(), 1, png.size(), f) != png.size() || std::fclose(f) != 0) {
            std::fprintf(stderr, "cannot write %s\n", ruta.c_str());
            return 1;
        }
    }
    return 0;
}
