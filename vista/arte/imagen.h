// A picture as pixels: what the board layer draws and every front-end only
// copies to the screen, so that both systems show the same pixels.
#pragma once

#include <cstdint>
#include <vector>

namespace quindor::vista {

// Premultiplied 0xAARRGGBB per pixel, rows top to bottom, no padding: the
// layout of QImage::Format_ARGB32_Premultiplied and of a top-down 32-bit
// Windows DIB section (BGRA bytes in memory on a little-endian machine).
struct Imagen {
    int ancho = 0;
    int alto = 0;
    std::vector<std::uint32_t> px;

    Imagen() = default;
    Imagen(int w, int h, std::uint32_t relleno = 0)
        : ancho(w), alto(h), px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), relleno) {}

    std::uint32_t& at(int x, int y) { return px[static_cast<std::size_t>(y) * ancho + x]; }
    std::uint32_t at(int x, int y) const { return px[static_cast<std::size_t>(y) * ancho + x]; }
    bool operator==(const Imagen&) const = default;
};

}  // namespace quindor::vista
