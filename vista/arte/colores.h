// The colour every picture and window of the layer is made of, and the
// game's named colours, each defined here once, toolkit-neutral. The board's
// pictures are drawn with them and every front-end makes its own colour
// objects from them (ui/arte/colores.h), so the cloth of the board, its
// panels and the figures in the windows always match.
#pragma once

#include <cstdint>

namespace quindor::vista {

// Straight (not premultiplied) 8-bit channels; a is the opacity, opaque
// unless given.
struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    // As a pixel of vista::Imagen: premultiplied 0xAARRGGBB, each channel
    // v * a / 255 rounded to nearest (it is never halfway between two).
    constexpr std::uint32_t pixel() const {
        const auto canal = [this](std::uint8_t v) { return (std::uint32_t{v} * a + 127) / 255; };
        return (std::uint32_t{a} << 24) | (canal(r) << 16) | (canal(g) << 8) | canal(b);
    }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace quindor::vista

namespace quindor::vista::colores {

inline constexpr Color Negro{0, 0, 0};
inline constexpr Color Blanco{255, 255, 255};
// A tile's body and the dark edge of a face-down tile.
inline constexpr Color Gris{128, 128, 128};
// The small windows' background and a tile's lit edge.
inline constexpr Color GrisClaro{192, 192, 192};
// The cloth: the board and the two panels beside it.
inline constexpr Color Tapete{0, 192, 0};
// Around the window where the screen is larger than it (the page fitted
// to a browser's window, the installed app's splash).
inline constexpr Color Mesa{0, 64, 0};
// The outline of the panels on the cloth.
inline constexpr Color TapeteBorde{0, 96, 0};
// Inside a free slot, a shade apart from the cloth so the slot stands out.
inline constexpr Color Libre{0, 184, 32};
// The verdict at the end of a game, won or lost.
inline constexpr Color VerdeVeredicto{0, 128, 0};
// Headings: the players' names over the totals and the score sheet.
inline constexpr Color Azul{0, 0, 255};
// Figures and the title: totals, the score sheet's rows, the about window.
inline constexpr Color RojoOscuro{192, 0, 0};
// The no-entry sign on the refusing pointer.
inline constexpr Color RojoProhibido{214, 24, 24};

}  // namespace quindor::vista::colores
