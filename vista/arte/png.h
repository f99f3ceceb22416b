// A picture as a PNG file (8-bit RGBA, straight alpha), compressed with a
// small deflate of fixed Huffman codes: enough for the flat colours of the
// game's icons.
#pragma once

#include <cstdint>
#include <vector>

#include "vista/arte/imagen.h"

namespace quindor::vista::arte {

std::vector<std::uint8_t> png(const vista::Imagen& im);

}  // namespace quindor::vista::arte
