// Writes what the installed page takes from the layer, at build time: the
// icons as PNG files from the layer's picture of the game's icon, and its
// colours in the page's files. quindor_iconos_web DIR, where DIR holds the
// site's index.html, quindor.css and manifest.webmanifest, writes
// DIR/icono-32.png, -192, -512 and icono-recortable-512.png (the maskable
// one), and fills in those files' @TEMA@ (the cloth: a browser's bar over
// the page) and @FONDO@ (the colour around the window, the installed app's
// splash). Run under node at
// build time (scripts/web); never part of the page.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "vista/arte/colores.h"
#include "vista/arte/iconos.h"
#include "vista/arte/png.h"

namespace {

namespace colores = quindor::vista::colores;

bool escribir(const std::string& ruta, std::string_view bytes) {
    std::ofstream f(ruta, std::ios::binary);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    f.close();
    if (f) return true;
    std::fprintf(stderr, "cannot write %s\n", ruta.c_str());
    return false;
}

bool escribirPng(const std::string& ruta, const quindor::vista::Imagen& im) {
    const std::vector<std::uint8_t> png = quindor::vista::arte::png(im);
    return escribir(ruta, {reinterpret_cast<const char*>(png.data()), png.size()});
}

std::string hex(quindor::vista::Color c) {
    char s[8];
    std::snprintf(s, sizeof s, "#%02x%02x%02x", c.r, c.g, c.b);
    return s;
}

void reemplazar(std::string& s, std::string_view marca, const std::string& por) {
    for (std::size_t i = s.find(marca); i != std::string::npos; i = s.find(marca, i + por.size()))
        s.replace(i, marca.size(), por);
}

// Fills in the colours of the file at ruta, which must name one of them.
bool colorear(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::string s{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    if (!f || (s.find("@TEMA@") == std::string::npos && s.find("@FONDO@") == std::string::npos)) {
        std::fprintf(stderr, "%s: no colour to fill in\n", ruta.c_str());
        return false;
    }
    reemplazar(s, "@TEMA@", hex(colores::Tapete));
    reemplazar(s, "@FONDO@", hex(colores::Mesa));
    return escribir(ruta, s);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quindor_iconos_web DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    namespace arte = quindor::vista::arte;
    for (const int tam : {32, 192, 512})
        if (!escribirPng(dir + "/icono-" + std::to_string(tam) + ".png", arte::icono(tam / double{arte::TamIcono})))
            return 1;
    if (!escribirPng(dir + "/icono-recortable-512.png", arte::iconoRecortable(512))) return 1;
    for (const char* f : {"/index.html", "/quindor.css", "/manifest.webmanifest"})
        if (!colorear(dir + f)) return 1;
    return 0;
}
