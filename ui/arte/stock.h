// The pictures the board repaints all the time, painted once per device pixel
// ratio on first use.
#pragma once

#include <QPixmap>

#include <array>
#include <map>

#include "engine/ficha.h"

namespace quindor::art {

// A returned reference stays valid for the life of the Stock. Needs a running
// QGuiApplication; arguments out of range throw std::out_of_range.
class Stock {
public:
    const QPixmap& cara(int valor, qreal dpr);
    const QPixmap& dorso(qreal dpr);
    const QPixmap& libre(int mitad, qreal dpr);
    // The drag pointer of a tile, by its place in the set, 1..28, as
    // quindor::indiceCanonico gives it; the lower value is on top.
    const QPixmap& ficPic(int indice, qreal dpr);
    const QPixmap& aceptar(qreal dpr);
    const QPixmap& rechazar(qreal dpr);

private:
    // Every picture at one ratio; a null pixmap is not painted yet.
    struct Pinturas {
        std::array<QPixmap, 7> caras;
        QPixmap dorso;
        std::array<QPixmap, 2> libres;
        std::array<QPixmap, TotalFichas> fichas;  // fichas[0] is tile 1, 0-0
        QPixmap acepta;
        QPixmap rechaza;
    };
    std::map<qreal, Pinturas> porRatio_;
};

}  // namespace quindor::art
