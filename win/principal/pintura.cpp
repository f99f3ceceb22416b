// The board's picture: the board layer's one picture of the position at the
// window's scale, copied whole at every WM_PAINT.
#include "win/ventana_principal.h"

#include <vector>

#include "engine/juego.h"
#include "vista/composicion.h"
#include "win/dib.h"

namespace quindor::win {

void VentanaPrincipal::pintarEn(HDC dc) {
    if (!conectada()) {
        RECT c{};
        GetClientRect(tablero_, &c);
        FillRect(dc, &c, tapete_.get());
        return;
    }
    // The selection's frames only while the board has the focus.
    const std::vector<vista::Marco> marcos =
        GetFocus() == tablero_ ? capa_->seleccion().marcos() : std::vector<vista::Marco>{};
    const vista::Imagen im = vista::componerTablero(juego_->estado(), marcos, dpi_ / 96.0);
    const BITMAPINFO bi = infoDe(im);
    // Opaque, so a plain copy.
    SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(im.ancho), static_cast<DWORD>(im.alto), 0, 0, 0,
                      static_cast<UINT>(im.alto), im.px.data(), &bi, DIB_RGB_COLORS);
}

void VentanaPrincipal::repintar() { InvalidateRect(tablero_, nullptr, FALSE); }

}  // namespace quindor::win
