// The game's pictures, all painted at run time. Every function paints at the
// painter's origin in logical pixels, so a picture stays crisp at any device
// pixel ratio and under any scale the caller sets on the painter.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QSize>

#include <array>
#include <functional>
#include <map>

class QPainter;

namespace art {

// Logical sizes of the pictures below.
inline constexpr QSize TamCara{20, 20};
inline constexpr QSize TamDorso{40, 20};
inline constexpr QSize TamLibre{20, 20};
inline constexpr QSize TamPuntero{32, 32};  // ficPic, aceptar, rechazar
inline constexpr QSize TamIcono{32, 32};
inline constexpr QSize TamBurbuja{145, 51};
inline constexpr QSize TamCaja{32, 32};  // computadora, carita
inline constexpr QSize TamLogo{100, 32};

// One half of a face-up tile: grey, bevelled, with 0..6 round white pips.
void cara(QPainter& p, int valor);
// A face-down tile, 40x20.
void dorso(QPainter& p);
// Half of a free slot on the board: mitad 1 is the left half, 2 the right.
// The dashed outline runs on the outer three sides only, so two halves side
// by side read as one open slot.
void libre(QPainter& p, int mitad);
// Drag pointer: tile a-b standing upright, a on top, transparent around.
// Its middle (16, 16) is the natural hot spot.
void ficPic(QPainter& p, int a, int b);
// Pointer over a place that takes the dragged tile: an arrow onto a tile.
// Hot spot: the arrow's tip, (16, 19).
void aceptar(QPainter& p);
// Pointer over a place that refuses it: a no-entry sign over a tile.
// Hot spot: the middle, (16, 16).
void rechazar(QPainter& p);
// The window icon, 32x32: tiles toppling one onto the next. Plain shapes and
// strong outlines so it still reads when the caller scales it to 16 px.
void icono(QPainter& p);
// A speech bubble, 145x51, tail at the lower left. Text goes in
// burbujaTexto().
void burbuja(QPainter& p);
QRect burbujaTexto();
// The opponent's picture: a desktop computer.
void computadora(QPainter& p);
// A yellow face, smiling or frowning.
void carita(QPainter& p, bool sonrie);
// The game's name with a small tile beside it, 100x32.
void logo(QPainter& p);

// A transparent pixmap of logico * dpr device pixels, tagged with dpr, that
// pinta fills in logical coordinates.
QPixmap pixmap(QSize logico, qreal dpr, const std::function<void(QPainter&)>& pinta);

// The window icon at the usual sizes from 16 to 256 px.
QIcon iconoVentana();

// Place of tile a-b (a <= b) in the order 0-0, 0-1 .. 0-6, 1-1 .. 6-6: 0..27.
constexpr int indiceCanonico(int a, int b) { return a * 7 - a * (a - 1) / 2 + (b - a); }

// The pictures the board repaints all the time, painted once per device pixel
// ratio on first use. A returned reference stays valid for the life of the
// Stock. Needs a running QGuiApplication; arguments out of range throw
// std::out_of_range.
class Stock {
public:
    const QPixmap& cara(int valor, qreal dpr);
    const QPixmap& dorso(qreal dpr);
    const QPixmap& libre(int mitad, qreal dpr);
    // indice as given by indiceCanonico; the lower value is on top.
    const QPixmap& ficPic(int indice, qreal dpr);
    const QPixmap& aceptar(qreal dpr);
    const QPixmap& rechazar(qreal dpr);

private:
    struct Juego {
        std::array<QPixmap, 7> caras;
        QPixmap dorso;
        std::array<QPixmap, 2> libres;
        std::array<QPixmap, 28> fichas;
        QPixmap acepta;
        QPixmap rechaza;
    };
    std::map<qreal, Juego> juegos_;
};

}  // namespace art
