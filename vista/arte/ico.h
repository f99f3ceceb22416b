// The Windows icon file (.ico) of the game's window icon, encoded in plain
// C++ so that a host tool can write it at build time.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "vista/arte/imagen.h"

namespace quindor::vista::arte {

// The sizes the icon file carries, in pixels, as Windows asks for them at
// the usual screen scales.
inline constexpr std::array<int, 8> TamanosIco{16, 20, 24, 32, 40, 48, 64, 256};

// The window icon drawn at every size of TamanosIco.
std::vector<Imagen> imagenesIco();

// An .ico file holding the pictures in the order given: a 256-px one as a
// PNG file (vista/arte/png.h), as Windows reads its largest icons, a
// fraction of the bitmap's size; each smaller one as a 32-bit BGRA bitmap
// (straight alpha, rows bottom up) with its 1-bit AND mask (set where the
// pixel is fully transparent), which every reader of icons takes. Pictures
// must be square, 1..256 px. Throws std::invalid_argument otherwise, or when
// there are none or more than 65535.
std::vector<std::uint8_t> codificarIco(const std::vector<Imagen>& imagenes);

}  // namespace quindor::vista::arte
