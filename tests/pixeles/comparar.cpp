// quindor_pixeles_comparar QT.ppm OTHER.ppm LIMIT: exits 0 when the two
// pictures (the Qt board's, and the Windows or the browser board's) have the
// same size and the same pixels left of column LIMIT (device pixels), 1 with
// the first differing pixel's place and both colours otherwise, 2 when a
// file cannot be read. A region of one colour is refused too: a board that
// painted nothing would match another that painted nothing.
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "pixeles/ppm.h"

using quindor::prueba::pixeles::leerPpm;
using quindor::prueba::pixeles::Rgb;

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s QT.ppm OTHER.ppm LIMIT\n", argv[0]);
        return 2;
    }
    Rgb a, b;
    for (auto [ruta, img] : {std::pair{argv[1], &a}, std::pair{argv[2], &b}})
        if (!leerPpm(ruta, *img)) {
            std::fprintf(stderr, "%s: not a picture this check writes\n", ruta);
            return 2;
        }
    if (a.ancho != b.ancho || a.alto != b.alto) {
        std::printf("%s is %d x %d, %s is %d x %d\n", argv[1], a.ancho, a.alto, argv[2], b.ancho, b.alto);
        return 1;
    }
    const int limite = std::atoi(argv[3]);
    if (limite <= 0 || limite > a.ancho) {
        std::fprintf(stderr, "limit %s outside the picture\n", argv[3]);
        return 2;
    }
    std::set<long> colores;
    for (int y = 0; y < a.alto; ++y)
        for (int x = 0; x < limite; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * a.ancho + x) * 3;
            const auto* p = &a.datos[i];
            const auto* q = &b.datos[i];
            if (p[0] != q[0] || p[1] != q[1] || p[2] != q[2]) {
                std::printf("first difference at device pixel (%d, %d): #%02x%02x%02x in %s, #%02x%02x%02x in %s\n",
                            x, y, p[0], p[1], p[2], argv[1], q[0], q[1], q[2], argv[2]);
                return 1;
            }
            colores.insert((long(p[0]) << 16) | (p[1] << 8) | p[2]);
        }
    if (colores.size() < 3) {
        std::printf("%s shows %zu colour(s) left of %d: nothing painted\n", argv[1], colores.size(), limite);
        return 1;
    }
    return 0;
}
