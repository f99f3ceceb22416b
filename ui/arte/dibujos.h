// The window icon on Qt: the board layer's (vista/arte), drawn at the
// screen's device pixel ratio. The windows' pictures are the layer's
// vista::ventanas::dibujo.
#pragma once

#include <QIcon>


namespace quindor::arte {

// The window icon at whatever size is asked for, drawn when it is asked for.
QIcon iconoVentana();

}  // namespace quindor::arte
