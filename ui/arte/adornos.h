// The pictures around the game: the window icon, the notice's speech bubble,
// the opponent's computer, the faces of the verdict and the logo. Every
// function paints at the painter's origin in logical pixels, so a picture
// stays crisp at any device pixel ratio and under any scale the caller sets
// on the painter.
#pragma once

#include <QIcon>
#include <QSize>

class QPainter;

namespace quindor::art {

// Logical sizes of the pictures below.
inline constexpr QSize TamIcono{32, 32};
inline constexpr QSize TamBurbuja{145, 51};
inline constexpr QSize TamCaja{32, 32};  // computadora, carita
inline constexpr QSize TamLogo{100, 32};

// The window icon, 32x32: tiles toppling one onto the next. Plain shapes and
// strong outlines so it still reads when the caller scales it to 16 px.
void icono(QPainter& p);
// The window icon at the usual sizes from 16 to 256 px.
QIcon iconoVentana();
// A white speech bubble, 145x51, tail at the lower left.
void burbuja(QPainter& p);
// The opponent's picture: a desktop computer.
void computadora(QPainter& p);
// A yellow face, smiling or frowning.
void carita(QPainter& p, bool sonrie);
// The game's name with a small tile beside it, 100x32.
void logo(QPainter& p);

}  // namespace quindor::art
