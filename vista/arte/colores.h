// The game's named colours, each defined here once, toolkit-neutral. The
// board's pictures are drawn with them and every front-end makes its own
// colour objects from them (ui/arte/colores.h), so the cloth of the board,
// its panels and the figures in the windows always match.
#pragma once

#include <cstdint>

namespace quindor::vista::colores {

// An opaque colour.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    // As a pixel of vista::Imagen: 0xAARRGGBB, fully opaque.
    constexpr std::uint32_t argb() const {
        return 0xFF000000u | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | std::uint32_t{b};
    }
    constexpr bool operator==(const Color&) const = default;
};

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
