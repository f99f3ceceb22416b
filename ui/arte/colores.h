// The game's named colours as Qt colours. Each is defined once, toolkit-
// neutral, in vista/arte/colores.h, so the board's pixels drawn there and the
// widgets painted here always match.
#pragma once

#include <QColor>

#include "vista/arte/colores.h"

namespace quindor::colores {

inline QColor qcolor(vista::Color c) { return QColor(c.r, c.g, c.b); }

inline const QColor Negro = qcolor(vista::colores::Negro);
inline const QColor Blanco = qcolor(vista::colores::Blanco);
inline const QColor Gris = qcolor(vista::colores::Gris);
inline const QColor GrisClaro = qcolor(vista::colores::GrisClaro);
inline const QColor Tapete = qcolor(vista::colores::Tapete);
inline const QColor TapeteBorde = qcolor(vista::colores::TapeteBorde);
inline const QColor Libre = qcolor(vista::colores::Libre);
inline const QColor VerdeVeredicto = qcolor(vista::colores::VerdeVeredicto);
inline const QColor Azul = qcolor(vista::colores::Azul);
inline const QColor RojoOscuro = qcolor(vista::colores::RojoOscuro);
inline const QColor RojoProhibido = qcolor(vista::colores::RojoProhibido);

}  // namespace quindor::colores
