// The game's named colours, each defined here once. The pictures and the
// widgets paint with these, so the cloth of the board, its panels and the
// figures in the windows always match.
#pragma once

#include <QColor>

namespace quindor::colores {

inline const QColor Negro(0, 0, 0);
inline const QColor Blanco(255, 255, 255);
// A tile's body and the dark edge of a face-down tile.
inline const QColor Gris(128, 128, 128);
// The small windows' background and a tile's lit edge.
inline const QColor GrisClaro(192, 192, 192);
// The cloth: the board and the two panels beside it.
inline const QColor Tapete(0, 192, 0);
// The outline of the panels on the cloth.
inline const QColor TapeteBorde(0, 96, 0);
// Inside a free slot, a shade apart from the cloth so the slot stands out.
inline const QColor Libre(0, 184, 32);
// The verdict at the end of a game, won or lost.
inline const QColor VerdeVeredicto(0, 128, 0);
// Headings: the players' names over the totals and the score sheet.
inline const QColor Azul(0, 0, 255);
// Figures and the title: totals, the score sheet's rows, the about window.
inline const QColor RojoOscuro(192, 0, 0);
// The no-entry sign on the refusing pointer.
inline const QColor RojoProhibido(214, 24, 24);

}  // namespace quindor::colores
