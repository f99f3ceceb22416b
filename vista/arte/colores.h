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

// The system's own look, where a front-end draws it itself (the page; Qt and
// Win32 take the system's): its menus, title bars, message boxes and frames.
// The face of the system's windows and controls: the menu bar and its
// lists, the message boxes, the title of an option group.
inline constexpr Color CaraSistema{240, 240, 240};
// The line under the menu bar and between a list's items.
inline constexpr Color Separador{160, 160, 160};
// The outline of an open menu's list.
inline constexpr Color BordeLista{128, 128, 128};
// The chosen menu item or title under the keys or the pointer, its text in
// TextoResaltado.
inline constexpr Color Resalte{0, 96, 192};
inline constexpr Color TextoResaltado = Blanco;
// A menu's title, and a window's Raya (a drawn line).
inline constexpr Color Texto = Negro;
// The title bar of a window, its text in TextoResaltado.
inline constexpr Color BarraTitulo{0, 80, 160};
// The outline of a window over the board.
inline constexpr Color BordeVentana{64, 64, 64};
// The light side of an etched groove (an option group, a frame).
inline constexpr Color Surco{224, 224, 224};
// Shadows, black at their opacity: under an open menu's list and under a
// window; the veil over the board while a window is up.
inline constexpr Color SombraLista{0, 0, 0, 77};
inline constexpr Color SombraVentana{0, 0, 0, 102};
inline constexpr Color Velo{0, 0, 0, 13};
// The message boxes' signs: the question's disc, the warning's square; the
// mark on them in Blanco.
inline constexpr Color AzulPregunta{32, 96, 208};
inline constexpr Color AmbarAviso{224, 160, 0};

}  // namespace quindor::vista::colores
