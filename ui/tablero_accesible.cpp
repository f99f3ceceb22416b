#include "ui/tablero_accesible.h"

#include <QEvent>
#include <algorithm>
#include <memory>

#include "engine/juego.h"
#include "ui/tablero.h"
#include "ui/texto_qt.h"

namespace quindor {

namespace accesible {

namespace {

// The state kept per board: the narrator (how far the game's record has been
// told, the last announcement), the names last sent for the fixed items, the
// tiles last in the hand with their descriptions, and the item the focus was
// last sent to. A child of the board, found by its name.
const QString NombreApuntes = QStringLiteral("quindor-apuntes-accesibles");

class Apuntes : public QObject {
public:
    explicit Apuntes(Tablero* tablero) : QObject(tablero) { setObjectName(NombreApuntes); }
    vista::accesible::Observador observador;
    QAccessible::Id foco = 0;
};

Apuntes* buscarApuntes(const Tablero& tablero) {
    return static_cast<Apuntes*>(tablero.findChild<QObject*>(NombreApuntes, Qt::FindDirectChildrenOnly));
}

// One item of the board. It holds no state of its own: everything is read
// from the game and the board layer when asked, so an item is never stale.
class InterfazItem : public QAccessibleInterface {
public:
    InterfazItem(Tablero* tablero, vista::accesible::Item item) : tablero_(tablero), item_(item) {}

    // An item lives as long as its board, so that the removal of a tile's
    // item can still be told; a tile no longer in the hand reads empty.
    bool isValid() const override { return !tablero_.isNull(); }
    bool presente() const { return tablero_ && vista::accesible::presente(estado(), item_); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return padre() ? padre()->window() : nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        if (item_.tipo == Tipo::Ficha && tablero_)
            if (auto* t = tablero()) return t->interfaz(Tipo::Mano);
        return padre();
    }
    // The hand's list holds the tiles in hand order.
    QAccessibleInterface* child(int i) const override {
        if (item_.tipo != Tipo::Mano || !tablero_) return nullptr;
        auto* t = tablero();
        return t ? t->fichaEn(i + 1) : nullptr;
    }
    int childCount() const override {
        if (item_.tipo != Tipo::Mano || !tablero_) return 0;
        return cuantas(estado().Mano);
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        for (int i = 0; i < childCount(); ++i)
            if (child(i) == c) return i;
        return -1;
    }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        if (!presente()) return {};
        const Juego& j = tablero_->juego();
        if (t == QAccessible::Description)
            return QString::fromStdString(vista::accesible::descripcion(j, tablero_->seleccion(), item_));
        if (t != QAccessible::Name) return {};
        if (item_.tipo == Tipo::Anuncio) return ultimoAnuncio(*tablero_);
        return QString::fromStdString(vista::accesible::nombre(j, item_));
    }

    QRect rect() const override {
        if (!presente()) return {};
        const vista::Rect r = vista::accesible::lugar(estado(), item_);
        return QRect(tablero_->mapToGlobal(QPoint(r.x, r.y)), QSize(r.ancho, r.alto));
    }

    QAccessible::Role role() const override {
        switch (vista::accesible::papel(item_)) {
        case vista::accesible::Papel::Lista: return QAccessible::List;
        case vista::accesible::Papel::Opcion: return QAccessible::ListItem;
        // A screen reader speaks a notification when it is shown, focused or not.
        case vista::accesible::Papel::Aviso: return QAccessible::Notification;
        case vista::accesible::Papel::Texto: break;
        }
        return QAccessible::StaticText;
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!presente()) {
            s.invalid = true;
            return s;
        }
        const auto e = vista::accesible::estados(tablero_->juego(), tablero_->seleccion(), item_, tablero_->hasFocus());
        s.focusable = e.enfocable;
        s.focused = e.enfocado;
        s.selectable = e.seleccionable;
        s.selected = e.seleccionado;
        s.readOnly = e.soloLectura;
        return s;
    }

private:
    using Tipo = vista::accesible::Tipo;
    const Estado& estado() const { return tablero_->juego().estado(); }
    QAccessibleInterface* padre() const {
        return tablero_ ? QAccessible::queryAccessibleInterface(tablero_.data()) : nullptr;
    }
    TableroAccesible* tablero() const { return dynamic_cast<TableroAccesible*>(padre()); }

    QPointer<Tablero> tablero_;
    vista::accesible::Item item_;
};

QAccessibleInterface* fabrica(const QString&, QObject* objeto) {
    auto* t = qobject_cast<Tablero*>(objeto);
    // Returned to Qt's accessibility cache, which owns it from here on.
    return t ? std::make_unique<TableroAccesible>(t).release() : nullptr;
}

Oyente oyente = nullptr;

void enviar(QAccessibleInterface* item, QAccessible::Event tipo) {
    if (!item) return;
    QAccessibleEvent ev(item, tipo);
    if (oyente) oyente(&ev);
    QAccessible::updateAccessibility(&ev);
}

// Qt 6.4 has no announcement event, and a screen reader drops name changes
// of what it is not focused on: the notification item takes the new text
// (the observer's last) and is shown anew, which it speaks.
void anunciar(TableroAccesible& iface) {
    QAccessibleInterface* item = iface.interfaz(vista::accesible::Tipo::Anuncio);
    enviar(item, QAccessible::NameChanged);
    enviar(item, QAccessible::ObjectShow);
}

// Tells the screen reader where the focus is now, when it is on the board and
// on another item than the one last told (or always, when siempre).
void contarFoco(Tablero& tablero, Apuntes& r, bool siempre) {
    if (!tablero.hasFocus()) return;
    auto* iface = QAccessible::queryAccessibleInterface(&tablero);
    QAccessibleInterface* foco = iface ? iface->focusChild() : nullptr;
    if (!foco) return;
    const QAccessible::Id id = QAccessible::uniqueId(foco);
    if (!siempre && id == r.foco) return;
    r.foco = id;
    enviar(foco, QAccessible::Focus);
}

// Tells the selected tile once the board has taken the focus: the board's
// own focus event reaches the screen reader first, and names only the board.
class AlEnfocar : public QObject {
public:
    AlEnfocar(Tablero& tablero, Apuntes& r) : QObject(&r), tablero_(tablero), r_(r) {
        tablero.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (obj == &tablero_ && ev->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(this, [this] { contarFoco(tablero_, r_, true); }, Qt::QueuedConnection);
        return QObject::eventFilter(obj, ev);
    }

private:
    Tablero& tablero_;
    Apuntes& r_;
};

}  // namespace

void escuchar(Oyente o) { oyente = o; }

void seguir(Tablero& tablero) {
    static bool instalada = false;
    if (!instalada) {
        QAccessible::installFactory(fabrica);
        instalada = true;
    }
    auto* r = new Apuntes(&tablero);  // owned by the board
    new AlEnfocar(tablero, *r);      // owned by r
    // The screen reader's focus follows the selection and the picked end;
    // its items follow the position.
    QObject::connect(&tablero, &Tablero::seleccionMovida, r, [&tablero, r] { contarFoco(tablero, *r, true); });
    QObject::connect(&tablero, &Tablero::posicionCambiada, r,
                     [&tablero] { posicionCambio(tablero, tablero.juego()); });
}

QString ultimoAnuncio(const Tablero& tablero) {
    const Apuntes* r = buscarApuntes(tablero);
    return r ? QString::fromStdString(r->observador.ultimo()) : QString();
}

void retener(Tablero& tablero) {
    if (Apuntes* r = buscarApuntes(tablero)) r->observador.retener();
}

void soltar(Tablero& tablero) {
    Apuntes* r = buscarApuntes(tablero);
    if (!r || r->observador.soltar().empty()) return;
    if (auto* iface = dynamic_cast<TableroAccesible*>(QAccessible::queryAccessibleInterface(&tablero)))
        anunciar(*iface);
}

void posicionCambio(Tablero& tablero, const Juego& juego) {
    Apuntes* rp = buscarApuntes(tablero);
    if (!rp) return;
    Apuntes& r = *rp;
    // The focus is told apart (contarFoco), by the item Qt says has it.
    const vista::accesible::Cambios cambios = r.observador.mirar(juego, tablero.seleccion(), false);

    auto* iface = dynamic_cast<TableroAccesible*>(QAccessible::queryAccessibleInterface(&tablero));
    if (!iface) return;
    using T = TableroAccesible::Tipo;

    // A tile's item stands for the tile: tiles that left the hand are
    // removed, tiles that came are created, and the others may now fit
    // elsewhere.
    for (const int indice : cambios.quitadas) enviar(iface->interfaz(T::Ficha, indice), QAccessible::ObjectDestroyed);
    for (const int indice : cambios.nuevas) enviar(iface->interfaz(T::Ficha, indice), QAccessible::ObjectCreated);
    for (const int indice : cambios.descritas)
        enviar(iface->interfaz(T::Ficha, indice), QAccessible::DescriptionChanged);
    for (const auto& item : cambios.renombrados) enviar(iface->interfaz(item.tipo), QAccessible::NameChanged);
    if (!cambios.anuncio.empty()) anunciar(*iface);
    // Another tile now at the selected place: a new item has the focus.
    contarFoco(tablero, r, false);
}

TableroAccesible::TableroAccesible(Tablero* tablero) : QAccessibleWidget(tablero, QAccessible::Pane) {}

TableroAccesible::~TableroAccesible() {
    for (const auto& [clave, id] : ids_) QAccessible::deleteAccessibleInterface(id);
}

Tablero* TableroAccesible::tablero() const { return static_cast<Tablero*>(widget()); }

int TableroAccesible::fichas() const { return cuantas(tablero()->juego().estado().Mano); }

QAccessibleInterface* TableroAccesible::interfaz(Tipo tipo, int k) const {
    const auto clave = std::make_pair(tipo, tipo == Tipo::Ficha ? k : 0);
    if (const auto it = ids_.find(clave); it != ids_.end())
        if (QAccessibleInterface* i = QAccessible::accessibleInterface(it->second)) return i;
    auto item = std::make_unique<InterfazItem>(tablero(), vista::accesible::Item{tipo, clave.second});
    // Qt's accessibility cache owns a registered interface.
    ids_[clave] = QAccessible::registerAccessibleInterface(item.get());
    return item.release();
}

QAccessibleInterface* TableroAccesible::fichaEn(int k) const {
    const auto item = vista::accesible::fichaEn(tablero()->juego().estado(), k);
    return item ? interfaz(item->tipo, item->indice) : nullptr;
}

QString TableroAccesible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return QString::fromStdString(vista::accesible::nombreTablero(tablero()->juego()));
    return QAccessibleWidget::text(t);
}

int TableroAccesible::childCount() const { return Fijos + QAccessibleWidget::childCount(); }

QAccessibleInterface* TableroAccesible::child(int index) const {
    if (index < 0) return nullptr;
    if (index < Fijos) return interfaz(vista::accesible::Fijos[index]);
    return QAccessibleWidget::child(index - Fijos);
}

int TableroAccesible::indexOfChild(const QAccessibleInterface* c) const {
    for (int i = 0; i < Fijos; ++i)
        if (child(i) == c) return i;
    const int w = QAccessibleWidget::indexOfChild(c);
    return w < 0 ? -1 : w + Fijos;
}

QAccessibleInterface* TableroAccesible::focusChild() const {
    const Tablero* t = tablero();
    if (!t->hasFocus()) return QAccessibleWidget::focusChild();
    const auto item = vista::accesible::foco(t->juego(), t->seleccion());
    return item ? interfaz(item->tipo, item->indice) : nullptr;
}

QAccessibleInterface* TableroAccesible::childAt(int x, int y) const {
    if (QAccessibleInterface* w = QAccessibleWidget::childAt(x, y)) return w;
    for (int k = 1; k <= fichas(); ++k)
        if (QAccessibleInterface* c = fichaEn(k); c->rect().contains(x, y)) return c;
    for (int i = 1; i < Fijos - 1; ++i)  // the announcement covers the whole board
        if (QAccessibleInterface* c = child(i); c->rect().contains(x, y)) return c;
    return nullptr;
}

}  // namespace accesible

}  // namespace quindor
