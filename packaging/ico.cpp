// Writes the Windows icon file of the game from the same drawing as the
// window icon, at every size Windows asks for. Run at build time, on the
// build machine:
//
//   quindor_ico <output file>
//
// Plain C++: needs no display and no toolkit.
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "vista/arte/ico.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quindor_ico <output .ico file>\n");
        return 2;
    }
    try {
        const auto datos = quindor::vista::arte::codificarIco(quindor::vista::arte::imagenesIco());
        const std::string ruta = argv[1];
        // Written beside the target and renamed over it, so that a failed run
        // never leaves a half-written icon for the build to embed.
        const std::string temporal = ruta + ".tmp";
        {
            std::ofstream f(temporal, std::ios::binary | std::ios::trunc);
            f.write(reinterpret_cast<const char*>(datos.data()),
                    static_cast<std::streamsize>(datos.size()));
            if (!f.flush()) {
                std::fprintf(stderr, "cannot write %s\n", temporal.c_str());
                return 1;
            }
        }
        if (std::rename(temporal.c_str(), ruta.c_str()) != 0) {
            std::fprintf(stderr, "cannot rename %s to %s\n", temporal.c_str(), ruta.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quindor_ico: %s\n", e.what());
        return 1;
    }
    return 0;
}
