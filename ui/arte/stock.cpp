/*
 * Each accessor paints its picture once per device pixel ratio and caches it. It finds or creates
 * that ratio's Pinturas in porRatio_, picks the slot, and paints it only while the slot is still
 * null. Later calls return the same pixmap. Board pictures come from the board layer's pixels; the
 * drag pointers are painted by the art routines.
 */
#include "ui/arte/stock.h"

#include <QPainter>

#include "ui/arte/fichas.h"
#include "ui/arte/trazos.h"
#include "vista/arte/pinturas.h"

namespace quindor::art {
namespace {

// Tile indice (1..28) of the set, in the order the engine deals it from.
Ficha fichaDeIndice(int indice) {
    // Built once, on the first call, and shared by every later call.
    static const SetFichas set = [] {
        SetFichas s{};
        construirSet(s);
        return s;
    }();
    return set.at(static_cast<std::size_t>(indice));
}

}  // namespace

const QPixmap& Stock::cara(int valor, qreal dpr) {
    // operator[] adds an empty Pinturas the first time a ratio is seen. std::map never moves its
    // nodes, so earlier references stay valid.
    QPixmap& pm = porRatio_[dpr].caras.at(static_cast<std::size_t>(valor));
    if (pm.isNull()) pm = pixmap(vista::arte::cara(valor, dpr), dpr);
    return pm;
}

const QPixmap& Stock::dorso(qreal dpr) {
    QPixmap& pm = porRatio_[dpr].dorso;
    if (pm.isNull()) pm = pixmap(vista::arte::dorso(dpr), dpr);
    return pm;
}

const QPixmap& Stock::libre(int mitad, qreal dpr) {
    // mitad counts from 1, so mitad 1 uses libres[0]; any value other than 1 or 2 makes at()
    // throw.
    QPixmap& pm = porRatio_[dpr].libres.at(static_cast<std::size_t>(mitad - 1));
    if (pm.isNull()) pm = pixmap(vista::arte::libre(mitad, dpr), dpr);
    return pm;
}

const QPixmap& Stock::ficPic(int indice, qreal dpr) {
    // The one place where the set's count from 1 meets the array's from 0.
    QPixmap& pm = porRatio_[dpr].fichas.at(static_cast<std::size_t>(indice - 1));
    if (pm.isNull()) {
        const Ficha f = fichaDeIndice(indice);
        const int a = f.A;
        const int b = f.B;
        // The lambda captures the two values, not the tile.
        pm = pixmap(TamPuntero, dpr, [a, b](QPainter& p) { art::ficPic(p, a, b); });
    }
    return pm;
}

const QPixmap& Stock::aceptar(qreal dpr) {
    QPixmap& pm = porRatio_[dpr].acepta;
    if (pm.isNull()) pm = pixmap(TamPuntero, dpr, [](QPainter& p) { art::aceptar(p); });
    return pm;
}

const QPixmap& Stock::rechazar(qreal dpr) {
    QPixmap& pm = porRatio_[dpr].rechaza;
    if (pm.isNull()) pm = pixmap(TamPuntero, dpr, [](QPainter& p) { art::rechazar(p); });
    return pm;
}

}  // namespace quindor::art
