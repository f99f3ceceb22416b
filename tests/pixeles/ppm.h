// Board pixels as binary PPM (P6: a text header, then RGB bytes, rows top
// down): written by both front-ends' test programs and read by the
// comparison, with nothing but the standard library on either system.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace quindor::prueba::pixeles {

struct Rgb {
    int ancho = 0;
    int alto = 0;
    std::vector<std::uint8_t> datos;  // ancho * alto * 3
};

inline bool escribirPpm(const std::string& ruta, const Rgb& img) {
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    if (!f) return false;
    const bool bien = std::fprintf(f, "P6\n%d %d\n255\n", img.ancho, img.alto) > 0 &&
                      std::fwrite(img.datos.data(), 1, img.datos.size(), f) == img.datos.size();
    return std::fclose(f) == 0 && bien;
}

// False when the file is not a P6 of 8-bit samples as escribirPpm writes.
inline bool leerPpm(const std::string& ruta, Rgb& img) {
    std::FILE* f = std::fopen(ruta.c_str(), "rb");
    if (!f) return false;
    int maximo = 0;
    bool bien = std::fscanf(f, "P6 %d %d %d", &img.ancho, &img.alto, &maximo) == 3 && maximo == 255 &&
                img.ancho > 0 && img.alto > 0 && std::fgetc(f) == '\n';
    if (bien) {
        img.datos.resize(static_cast<std::size_t>(img.ancho) * img.alto * 3);
        bien = std::fread(img.datos.data(), 1, img.datos.size(), f) == img.datos.size() && std::fgetc(f) == EOF;
    }
    std::fclose(f);
    return bien;
}

}  // namespace quindor::prueba::pixeles
