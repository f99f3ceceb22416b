// The board as a screen reader sees it: the player's tiles as focusable
// items, the two open ends, the computer's tile count, the boneyard count and
// a live item that announces what the computer just did. All texts are read
// in the game's current language each time they are asked for.
#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <QString>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/linea.h"

namespace quindor {

class Juego;

class Tablero;

namespace accesible {

// Gives a new board its interface and keeps the state its announcements
// compare; called once by each board.
void seguir(Tablero& tablero);

// After every change of position: sends the changes of the board's items and
// announces what the computer did since the last call.
void posicionCambio(Tablero& tablero, const Juego& juego);

// Every event the boards send goes to this observer too, when one is set: Qt
// passes events on only while a platform bridge is listening, which an
// offscreen run never has. Null removes it.
using Observador = void (*)(QAccessibleEvent*);
void observar(Observador observador);

// The last announcement made for this board, empty before the first.
QString ultimoAnuncio(const Tablero& tablero);

// What the announcements compare: the line, the player's hand, the
// computer's hand size and the counters.
struct Foto {
    struct Casilla {
        Pic pic;
        bool libre;
    };
    std::vector<Casilla> casillas;  // slots 0..UltJugada; empty before a deal
    std::array<std::optional<ParLibre>, 2> libres;  // left, right
    std::vector<std::pair<int, int>> fichas;  // the player's hand
    int mano = 0;
    int com = 0;
    int pedidas = 0;
    int pasaron = 0;
};
Foto foto(const Juego& juego);

// What the computer did between two positions, in one language: the tiles it
// drew, the tile it laid and where, its pass; on a new hand, who opened with
// what. Empty when the computer did nothing there.
QString anunciar(const Foto& antes, const Foto& despues, bool ingles);

// A tile as the screen reader names it, low value first: "3-5".
QString nombreFicha(int a, int b);

// The board's interface. Its own items come first, then the widgets on it.
class TableroAccesible : public QAccessibleWidget {
public:
    enum class Tipo { Ficha, ExtremoIzquierdo, ExtremoDerecho, Com, Pozo, Anuncio };
    static constexpr int Fijos = 5;  // the items after the tiles

    explicit TableroAccesible(Tablero* tablero);
    ~TableroAccesible() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    Tablero* tablero() const;
    int fichas() const;
    // The item for a tile's hand slot (k >= 1) or a fixed item (k ignored).
    QAccessibleInterface* elemento(Tipo tipo, int k = 0) const;

private:
    mutable std::map<std::pair<Tipo, int>, QAccessible::Id> ids_;
};

}  // namespace accesible

}  // namespace quindor
