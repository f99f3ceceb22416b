// A vista::Imagen on a Win32 screen: its premultiplied ARGB pixels copied
// into a 32-bit top-down DIB section and blended onto a device context.
#pragma once

#include <windows.h>

#include "vista/arte/imagen.h"
#include "win/manijas.h"

namespace quindor::win {

// The header of a top-down 32-bit DIB holding imagen's pixels as they are:
// 0xAARRGGBB is the DIB's own B, G, R, A byte order.
BITMAPINFO infoDe(const vista::Imagen& imagen);

class MapaDib {
public:
    MapaDib() = default;
    // An empty picture makes an empty map, which paints nothing.
    explicit MapaDib(const vista::Imagen& imagen);

    bool vacio() const { return !mapa_; }
    int ancho() const { return ancho_; }
    int alto() const { return alto_; }
    HBITMAP mapa() const { return mapa_.get(); }

    // Blends the whole picture into destino (device pixels), stretched to fit;
    // the picture's alpha lets what is under it show through.
    void pintar(HDC dc, RECT destino) const;

private:
    Mapa mapa_;
    int ancho_ = 0;
    int alto_ = 0;
};

}  // namespace quindor::win
