#include "vista/arte/ico.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "vista/arte/iconos.h"
#include "vista/arte/png.h"

namespace quindor::vista::arte {
namespace {

void u16(std::vector<std::uint8_t>& s, unsigned v) {
    s.push_back(static_cast<std::uint8_t>(v & 0xFF));
    s.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void u32(std::vector<std::uint8_t>& s, std::uint32_t v) {
    u16(s, v & 0xFFFF);
    u16(s, v >> 16);
}

// Bytes of one row of the AND mask: one bit a pixel, padded to 4 bytes.
std::size_t filaMascara(int lado) { return static_cast<std::size_t>((lado + 31) / 32 * 4); }

std::size_t bytesMapa(int lado) {
    const auto n = static_cast<std::size_t>(lado);
    return 40 + n * n * 4 + filaMascara(lado) * n;
}

// The largest size Windows takes an icon's picture at; stored as PNG.
constexpr int LadoPng = 256;

// One channel of a premultiplied pixel back to straight alpha.
std::uint8_t directo(std::uint32_t px, int corrimiento) {
    const std::uint32_t a = px >> 24;
    const std::uint32_t c = (px >> corrimiento) & 0xFF;
    if (a == 0) return 0;
    return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
}

}  // namespace

std::vector<Imagen> imagenesIco() {
    std::vector<Imagen> v;
    for (const int lado : TamanosIco) v.push_back(icono(lado / static_cast<double>(TamIcono)));
    return v;
}

std::vector<std::uint8_t> codificarIco(const std::vector<Imagen>& imagenes) {
    if (imagenes.empty() || imagenes.size() > 0xFFFF)
        throw std::invalid_argument("codificarIco: between 1 and 65535 pictures");
    for (const Imagen& im : imagenes)
        if (im.ancho != im.alto || im.ancho < 1 || im.ancho > 256 ||
            im.px.size() != static_cast<std::size_t>(im.ancho) * static_cast<std::size_t>(im.alto))
            throw std::invalid_argument("codificarIco: square pictures of 1..256 px");
    // The PNG pictures are made first: the directory gives their sizes.
    std::vector<std::vector<std::uint8_t>> pngs(imagenes.size());
    for (std::size_t i = 0; i < imagenes.size(); ++i)
        if (imagenes[i].ancho == LadoPng) pngs[i] = png(imagenes[i]);
    const auto bytes = [&](std::size_t i) { return pngs[i].empty() ? bytesMapa(imagenes[i].ancho) : pngs[i].size(); };

    std::vector<std::uint8_t> s;
    // ICONDIR: reserved, type 1 (icon), count.
    u16(s, 0);
    u16(s, 1);
    u16(s, static_cast<unsigned>(imagenes.size()));
    // One ICONDIRENTRY each; 256 is written as 0.
    std::size_t desplazamiento = 6 + 16 * imagenes.size();
    for (std::size_t i = 0; i < imagenes.size(); ++i) {
        const Imagen& im = imagenes[i];
        s.push_back(static_cast<std::uint8_t>(im.ancho & 0xFF));
        s.push_back(static_cast<std::uint8_t>(im.alto & 0xFF));
        s.push_back(0);  // no palette
        s.push_back(0);  // reserved
        u16(s, 1);       // colour planes
        u16(s, 32);      // bits per pixel
        u32(s, static_cast<std::uint32_t>(bytes(i)));
        u32(s, static_cast<std::uint32_t>(desplazamiento));
        desplazamiento += bytes(i);
    }
    for (std::size_t i = 0; i < imagenes.size(); ++i) {
        if (!pngs[i].empty()) {
            s.insert(s.end(), pngs[i].begin(), pngs[i].end());
            continue;
        }
        const Imagen& im = imagenes[i];
        const int lado = im.ancho;
        // BITMAPINFOHEADER; the height counts the colour rows and the mask's.
        u32(s, 40);
        u32(s, static_cast<std::uint32_t>(lado));
        u32(s, static_cast<std::uint32_t>(2 * lado));
        u16(s, 1);
        u16(s, 32);
        u32(s, 0);  // BI_RGB
        u32(s, static_cast<std::uint32_t>(bytesMapa(lado) - 40));
        u32(s, 0);
        u32(s, 0);
        u32(s, 0);
        u32(s, 0);
        for (int y = lado - 1; y >= 0; --y)
            for (int x = 0; x < lado; ++x) {
                const std::uint32_t px = im.at(x, y);
                s.push_back(directo(px, 0));
                s.push_back(directo(px, 8));
                s.push_back(directo(px, 16));
                s.push_back(static_cast<std::uint8_t>(px >> 24));
            }
        for (int y = lado - 1; y >= 0; --y) {
            std::vector<std::uint8_t> fila(filaMascara(lado), 0);
            for (int x = 0; x < lado; ++x)
                if ((im.at(x, y) >> 24) == 0)
                    fila[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            s.insert(s.end(), fila.begin(), fila.end());
        }
    }
    return s;
}

}  // namespace quindor::vista::arte
