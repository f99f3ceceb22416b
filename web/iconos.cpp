// Writes what the installed page takes from the layer, at build time: the
// icons as PNG files from the layer's picture of the game's icon, and its
// colours in the page's files. quindor_iconos_web DIR, where DIR holds the
// site's index.html, quindor.css and manifest.webmanifest, writes
// DIR/icono-32.png, -192, -512 and icono-recortable-512.png (the maskable
// one), and fills in those files' colours: each @NAME@ of the table below
// becomes the layer's colour of that name, so that the first paint already
// has them. A mark the table does not know fails the build. Run under node
// at build time (scripts/web); never part of the page.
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

// Every colour the page's files name, by its mark.
struct Marca {
    std::string_view marca;
    quindor::vista::Color color;
};
constexpr Marca Marcas[] = {
    {"@TEMA@", colores::Tapete},  // a browser's bar over the page
    {"@FONDO@", colores::Mesa},   // around the window; the installed app's splash
    {"@GRIS_CLARO@", colores::GrisClaro},
    {"@CARA_SISTEMA@", colores::CaraSistema},
    {"@SEPARADOR@", colores::Separador},
    {"@BORDE_LISTA@", colores::BordeLista},
    {"@RESALTE@", colores::Resalte},
    {"@TEXTO_RESALTADO@", colores::TextoResaltado},
    {"@TEXTO@", colores::Texto},
    {"@BARRA_TITULO@", colores::BarraTitulo},
    {"@BORDE_VENTANA@", colores::BordeVentana},
    {"@SURCO@", colores::Surco},
    {"@SOMBRA_LISTA@", colores::SombraLista},
    {"@SOMBRA_VENTANA@", colores::SombraVentana},
    {"@VELO@", colores::Velo},
};

// As CSS and the manifest take it: #rrggbb when opaque, else rgba() with
// the opacity to three places, which a browser's 8 bits read back exactly.
std::string css(quindor::vista::Color c) {
    char s[32];
    if (c.a == 255)
        std::snprintf(s, sizeof s, "#%02x%02x%02x", c.r, c.g, c.b);
    else
        std::snprintf(s, sizeof s, "rgba(%d,%d,%d,%.3f)", c.r, c.g, c.b, c.a / 255.0);
    return s;
}

void reemplazar(std::string& s, std::string_view marca, const std::string& por) {
    for (std::size_t i = s.find(marca); i != std::string::npos; i = s.find(marca, i + por.size()))
        s.replace(i, marca.size(), por);
}

// The first @NAME@ mark left in s (upper case, digits and '_'), if any.
std::string_view marcaRestante(std::string_view s) {
    for (std::size_t i = s.find('@'); i != std::string_view::npos; i = s.find('@', i + 1)) {
        std::size_t j = i + 1;
        while (j < s.size() && ((s[j] >= 'A' && s[j] <= 'Z') || (s[j] >= '0' && s[j] <= '9') || s[j] == '_')) ++j;
        if (j > i + 1 && j < s.size() && s[j] == '@') return s.substr(i, j + 1 - i);
    }
    return {};
}

// Fills in the colours of the file at ruta, which must name one of them.
bool colorear(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::string s{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    if (!f || marcaRestante(s).empty()) {
        std::fprintf(stderr, "%s: no colour to fill in\n", ruta.c_str());
        return false;
    }
    for (const Marca& m : Marcas) reemplazar(s, m.marca, css(m.color));
    if (const std::string_view m = marcaRestante(s); !m.empty()) {
        std::fprintf(stderr, "%s: no colour named %.*s\n", ruta.c_str(), static_cast<int>(m.size()), m.data());
        return false;
    }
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
