// The page's input goes to one session, the active one: web/exportes.cpp's
// exports call it, and do nothing before there is one.
#pragma once

namespace quindor::web {

class SesionWeb;

// s receives the page's input from now on; it must outlive the page.
void activar(SesionWeb& s);

}  // namespace quindor::web
