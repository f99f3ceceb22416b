// The board as a screen reader sees it: the player's hand as a list of
// focusable tiles, the two open ends, the computer's tile count, the boneyard
// count and a notification item that announces what happened (the game's
// record of moves, told by vista/anuncio.h). All texts are read in the game's
// current language each time they are asked for.
#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <QString>
#include <map>
#include <utility>

#include "vista/accesible.h"

namespace quindor {

class Juego;

class Tablero;

namespace accesible {

// Gives a new board its interface and keeps what its announcements have told
// so far; called once for each board, by its window, before the board is
// shown. From then on the board's signals drive what follows.
void seguir(Tablero& tablero);

// After every change of position (the board's posicionCambiada): sends the
// changes of the board's items and announces what the game recorded since
// the last call.
void posicionCambio(Tablero& tablero, const Juego& juego);

// A window is opening over the board: its announcements wait until soltar(),
// so that the window's own words and focus do not cut them off.
void retener(Tablero& tablero);
// What waited is announced now, once; nothing when nothing waited.
void soltar(Tablero& tablero);

// Every event the boards send goes to this observer too, when one is set: Qt
// passes events on only while a platform bridge is listening, which an
// offscreen run never has. Null removes it.
using Oyente = void (*)(QAccessibleEvent*);
void escuchar(Oyente oyente);

// The last announcement made for this board, empty before the first.
QString ultimoAnuncio(const Tablero& tablero);

// The board's interface: the items of vista/accesible.h, then the widgets on
// the board. The hand is a list whose items are the tiles in hand order, so
// "where am I" counts the hand alone.
class TableroAccesible : public QAccessibleWidget {
public:
    using Tipo = vista::accesible::Tipo;
    static constexpr int Fijos = vista::accesible::CuantosFijos;  // the board's own items, the hand's list first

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
    // A fixed item, or the item of the tile with set index k (1..28).
    QAccessibleInterface* interfaz(Tipo tipo, int k = 0) const;
    // The item of the tile at hand slot k (1-based), or null past the hand.
    QAccessibleInterface* fichaEn(int k) const;

private:
    mutable std::map<std::pair<Tipo, int>, QAccessible::Id> ids_;
};

}  // namespace accesible

}  // namespace quindor
