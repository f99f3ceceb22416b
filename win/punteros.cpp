/*
 * Turns a vista image into a Windows pointer or icon through `hacer`. The pixels go into a 32-bit
 * DIB section with an alpha mask, un-premultiplied on the way. The section is paired with an
 * all-zero monochrome mask, and CreateIconIndirect makes the handle. `crearPuntero` and
 * `crearIcono` differ only in `fIcon` and the hot spot.
 */
#include "win/punteros.h"

#include <algorithm>
#include <cstdint>

namespace quindor::win {

namespace {

IconoPropio hacer(const vista::Imagen& im, bool icono, vista::arte::Punta punta) {
    if (im.ancho <= 0 || im.alto <= 0) return {};
    BITMAPV5HEADER bi{};
    bi.bV5Size = sizeof(bi);
    bi.bV5Width = im.ancho;
    // A negative height makes the rows top-down, so `px[i]` and `d[i]` index the same pixel with
    // no flipping.
    bi.bV5Height = -im.alto;
    bi.bV5Planes = 1;
    bi.bV5BitCount = 32;
    bi.bV5Compression = BI_BITFIELDS;
    bi.bV5RedMask = 0x00FF0000;
    bi.bV5GreenMask = 0x0000FF00;
    bi.bV5BlueMask = 0x000000FF;
    bi.bV5AlphaMask = 0xFF000000;
    void* bits = nullptr;
    const Mapa color(CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&bi), DIB_RGB_COLORS, &bits,
                                      nullptr, 0));
    if (!color || !bits) return {};
    // Pointers and icons take straight alpha; vista's pixels are premultiplied.
    auto* d = static_cast<std::uint32_t*>(bits);
    for (std::size_t i = 0; i < im.px.size(); ++i) {
        const std::uint32_t p = im.px[i];
        const std::uint32_t a = p >> 24;
        // Alpha 0 becomes all zeros and alpha 255 is copied as it is; only partial alpha needs the
        // division below.
        if (a == 0 || a == 255) {
            d[i] = a == 0 ? 0 : p;
            continue;
        }
        // Rounded division by alpha, clamped at 255. For example, a=128 and c=64 give
        // (16320+64)/128 = 128.
        const auto des = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
        d[i] = (a << 24) | (des((p >> 16) & 0xFF) << 16) | (des((p >> 8) & 0xFF) << 8) | des(p & 0xFF);
    }
    // Flushes GDI's pending batch before the section's bitmap is handed on.
    GdiFlush();
    // The mask is unused where the colour bitmap has alpha; all zeros.
    const Mapa mascara(CreateBitmap(im.ancho, im.alto, 1, 1, nullptr));
    if (!mascara) return {};
    ICONINFO info{};
    info.fIcon = icono ? TRUE : FALSE;
    info.xHotspot = static_cast<DWORD>(punta.x);
    info.yHotspot = static_cast<DWORD>(punta.y);
    info.hbmMask = mascara.get();
    info.hbmColor = color.get();
    // CreateIconIndirect copies both bitmaps: ours are freed on return.
    return IconoPropio(CreateIconIndirect(&info));
}

}  // namespace

IconoPropio crearPuntero(const vista::Imagen& imagen, vista::arte::Punta punta) { return hacer(imagen, false, punta); }

IconoPropio crearIcono(const vista::Imagen& imagen) { return hacer(imagen, true, {}); }

}  // namespace quindor::win
