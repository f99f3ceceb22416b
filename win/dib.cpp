#include "win/dib.h"

#include <cstring>

namespace quindor::win {

BITMAPINFO infoDe(const vista::Imagen& imagen) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = imagen.ancho;
    bi.bmiHeader.biHeight = -imagen.alto;  // negative: rows top to bottom, as in Imagen
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    return bi;
}

MapaDib::MapaDib(const vista::Imagen& imagen) {
    const auto n = static_cast<std::size_t>(imagen.ancho) * static_cast<std::size_t>(imagen.alto);
    if (imagen.ancho <= 0 || imagen.alto <= 0 || imagen.px.size() != n) return;

    BITMAPINFO bi = infoDe(imagen);
    void* bits = nullptr;
    Mapa mapa(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!mapa || !bits) return;
    // 0xAARRGGBB in a little-endian word is B, G, R, A in memory: the DIB's
    // own byte order, and premultiplied as AlphaBlend wants. A plain copy.
    std::memcpy(bits, imagen.px.data(), n * sizeof(std::uint32_t));
    GdiFlush();
    mapa_ = std::move(mapa);
    ancho_ = imagen.ancho;
    alto_ = imagen.alto;
}

void MapaDib::pintar(HDC dc, RECT destino) const {
    if (vacio()) return;
    const DcMemoria memoria(CreateCompatibleDC(dc));
    if (!memoria) return;
    const ObjetoEnDc sel(memoria.get(), mapa_.get());
    BLENDFUNCTION mezcla{};
    mezcla.BlendOp = AC_SRC_OVER;
    mezcla.SourceConstantAlpha = 255;
    mezcla.AlphaFormat = AC_SRC_ALPHA;
    // gdi32's own, which msimg32's AlphaBlend only forwards to: one DLL
    // less for the start-up to load.
    GdiAlphaBlend(dc, destino.left, destino.top, destino.right - destino.left, destino.bottom - destino.top,
                  memoria.get(), 0, 0, ancho_, alto_, mezcla);
}

}  // namespace quindor::win
