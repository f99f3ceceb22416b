// Qt widgets from the board layer's window descriptions
// (vista/ventanas/descripcion.h): a label, push button, option button, group
// box, frame, bar, picture or plain panel for each control, at its place, in
// its face and colour, named by its id. Every window of the Qt side is built here, so
// none holds a text, a place or a picture of its own.
#pragma once

#include <QWidget>

#include <vector>

#include "vista/ventanas/descripcion.h"

namespace quindor::construir {

// The widget for c, a child of padre at c.lugar (padre's coordinates): its
// object name is c.id. A label that its text overflows grows as
// vista::ventanas::ensanchar says, within padre's width. A push button only
// shows; what it does is its window's to connect.
QWidget* control(const vista::ventanas::Control& c, QWidget* padre);

// Every control of v: each a child of padre, or of the group or frame it
// sits in. The widgets come index for index with v.controles.
std::vector<QWidget*> controles(const vista::ventanas::Ventana& v, QWidget* padre);

// What changes of a built control as the game goes on: its text (a label
// keeps growing as it must), whether it shows, its accessible name. c
// describes the control w was built from, anew.
void actualizar(QWidget* w, const vista::ventanas::Control& c);
// The same for every control, index for index with ws.
void actualizar(const std::vector<QWidget*>& ws, const vista::ventanas::Ventana& v);

}  // namespace quindor::construir
