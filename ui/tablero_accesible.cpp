#include "ui/tablero_accesible.h"

#include <QEvent>
#include <algorithm>
#include <memory>
#include <set>

#include "engine/juego.h"
#include "ui/paneles.h"
#include "ui/tablero.h"
#include "ui/teclado.h"
#include "ui/texto_qt.h"
#include "vista/anuncio.h"
#include "vista/texto.h"

namespace quindor {

namespace accesible {

namespace {

constexpr int AnchoFicha = 40;
constexpr int Medio = 20;

QString nombreExtremo(const Juego& juego, Lado lado, bool ingles) {
    const auto e = buscarExtremo(juego.estado().linea, lado);
    const auto& par = lado == Lado::Izquierdo ? textos::ExtremoIzquierdo : textos::ExtremoDerecho;
    return qs(par, ingles).arg(e ? QString::number(e->valor) : QString());
}

QString cuenta(const textos::Par& una, const textos::Par& varias, int n, bool ingles) {
    return n == 1 ? qs(una, ingles) : qs(varias, ingles).arg(n);
}

// The state kept per board: how far the game's record has been told, the
// last announcement, the names last sent for the fixed items, the tiles last
// in the hand with their descriptions, and the item the focus was last sent
// to. A child of the board, found by its name.
const QString NombreRelato = QStringLiteral("quindor-relato-accesible");

class Relato : public QObject {
public:
    explicit Relato(Tablero* tablero) : QObject(tablero) { setObjectName(NombreRelato); }
    std::uint64_t contado = 0;  // the record's events before this number are told
    QString anuncio;
    std::array<QString, TableroAccesible::Fijos> nombres;
    std::map<int, QString> fichas;  // set index -> description, for the tiles in hand
    QAccessible::Id foco = 0;
};

// The hand slot (1-based) holding the tile with set index k, or 0.
int slotDe(const Juego& juego, int k) {
    const auto& mano = juego.estado().Mano;
    for (int j = 1; j < SlotsMano && mano[j].A != Vacio; ++j)
        if (indiceCanonico(mano[j].A, mano[j].B) == k) return j;
    return 0;
}

Relato* buscarRelato(const Tablero& tablero) {
    return static_cast<Relato*>(tablero.findChild<QObject*>(NombreRelato, Qt::FindDirectChildrenOnly));
}

// One item of the board. It holds no state of its own: everything is read
// from the game when asked, so an item is never stale.
class Elemento : public QAccessibleInterface {
public:
    Elemento(Tablero* tablero, TableroAccesible::Tipo tipo, int k) : tablero_(tablero), tipo_(tipo), k_(k) {}

    // An item lives as long as its board, so that the removal of a tile's
    // item can still be told; a tile no longer in the hand reads empty.
    bool isValid() const override { return !tablero_.isNull(); }
    bool presente() const {
        if (!tablero_) return false;
        return tipo_ != TableroAccesible::Tipo::Ficha || slot() != 0;
    }
    // The hand slot of a tile's item, 0 when the tile is not in the hand.
    int slot() const { return slotDe(tablero_->juego(), k_); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return padre() ? padre()->window() : nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        if (tipo_ == TableroAccesible::Tipo::Ficha && tablero_)
            if (auto* t = tablero()) return t->elemento(TableroAccesible::Tipo::Mano);
        return padre();
    }
    // The hand's list holds the tiles in hand order.
    QAccessibleInterface* child(int i) const override {
        if (tipo_ != TableroAccesible::Tipo::Mano || !tablero_) return nullptr;
        auto* t = tablero();
        return t ? t->fichaEn(i + 1) : nullptr;
    }
    int childCount() const override {
        if (tipo_ != TableroAccesible::Tipo::Mano || !tablero_) return 0;
        return cuantas(tablero_->juego().estado().Mano);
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
        const bool en = j.ingles();
        using T = TableroAccesible::Tipo;
        if (t == QAccessible::Description && tipo_ == T::Ficha) {
            const auto [izquierda, derecha] = tablero_->teclado().encaja(slot());
            if (izquierda && derecha) return qs(textos::VaAmbos, en);
            if (izquierda) return qs(textos::VaIzquierda, en);
            if (derecha) return qs(textos::VaDerecha, en);
            return qs(textos::NoVa, en);
        }
        if (t != QAccessible::Name) return {};
        switch (tipo_) {
        case T::Ficha: return nombreFicha(j.estado().Mano[slot()].A, j.estado().Mano[slot()].B);
        case T::Mano: return qs(textos::ManoJugador, en);
        case T::ExtremoIzquierdo: return nombreExtremo(j, Lado::Izquierdo, en);
        case T::ExtremoDerecho: return nombreExtremo(j, Lado::Derecho, en);
        case T::Com: return cuenta(textos::ComUnaFicha, textos::ComFichas, cuantas(j.estado().Mano_Com), en);
        case T::Pozo:
            return cuenta(textos::PozoUnaFicha, textos::PozoFichas,
                          static_cast<int>(std::count(j.estado().Quedan.begin(), j.estado().Quedan.end(), true)), en);
        case T::Anuncio: return ultimoAnuncio(*tablero_);
        }
        return {};
    }

    QRect rect() const override {
        if (!presente()) return {};
        return QRect(tablero_->mapToGlobal(local().topLeft()), local().size());
    }

    QAccessible::Role role() const override {
        switch (tipo_) {
        case TableroAccesible::Tipo::Ficha: return QAccessible::ListItem;
        case TableroAccesible::Tipo::Mano: return QAccessible::List;
        // A screen reader speaks a notification when it is shown, focused or not.
        case TableroAccesible::Tipo::Anuncio: return QAccessible::Notification;
        default: return QAccessible::StaticText;
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!presente()) {
            s.invalid = true;
            return s;
        }
        const Teclado& t = tablero_->teclado();
        const bool foco = tablero_->hasFocus();
        switch (tipo_) {
        case TableroAccesible::Tipo::Ficha:
            s.focusable = s.selectable = true;
            s.selected = slot() == t.seleccion();
            s.focused = s.selected && foco && !t.levantada();
            break;
        case TableroAccesible::Tipo::ExtremoIzquierdo:
        case TableroAccesible::Tipo::ExtremoDerecho: {
            const Lado lado = tipo_ == TableroAccesible::Tipo::ExtremoIzquierdo ? Lado::Izquierdo : Lado::Derecho;
            s.readOnly = true;
            s.focusable = t.levantada().has_value();
            s.focused = foco && t.levantada() == lado;
            break;
        }
        default: s.readOnly = true;
        }
        return s;
    }

private:
    QAccessibleInterface* padre() const {
        return tablero_ ? QAccessible::queryAccessibleInterface(tablero_.data()) : nullptr;
    }
    TableroAccesible* tablero() const { return dynamic_cast<TableroAccesible*>(padre()); }

    // The item's box on the board.
    QRect local() const {
        const Juego& j = tablero_->juego();
        switch (tipo_) {
        case TableroAccesible::Tipo::Ficha:
            if (const auto& e = j.estado().Image2[2 * slot() - 1]) return QRect(e->Left, e->Top, AnchoFicha, Medio);
            return {};
        case TableroAccesible::Tipo::Mano: return QRect(8, 239, 490, 51);
        case TableroAccesible::Tipo::ExtremoIzquierdo:
        case TableroAccesible::Tipo::ExtremoDerecho: {
            const auto e = buscarExtremo(j.estado().linea, tipo_ == TableroAccesible::Tipo::ExtremoIzquierdo
                                                      ? Lado::Izquierdo : Lado::Derecho);
            if (!e) return {};
            const Slot& s = j.estado().linea.Jugada[e->slot];
            return QRect(s.Left, s.Top, Medio, Medio);
        }
        case TableroAccesible::Tipo::Com: return QRect(8, 16, 490, 51);
        case TableroAccesible::Tipo::Pozo: return QRect(512, 8, 105, 180);
        case TableroAccesible::Tipo::Anuncio: return QRect(0, 0, Tablero::Ancho, Tablero::Alto);
        }
        return {};
    }

    QPointer<Tablero> tablero_;
    TableroAccesible::Tipo tipo_;
    int k_;
};

QAccessibleInterface* fabrica(const QString&, QObject* objeto) {
    auto* t = qobject_cast<Tablero*>(objeto);
    // Returned to Qt's accessibility cache, which owns it from here on.
    return t ? std::make_unique<TableroAccesible>(t).release() : nullptr;
}

Observador observador = nullptr;

void enviar(QAccessibleInterface* item, QAccessible::Event tipo) {
    if (!item) return;
    QAccessibleEvent ev(item, tipo);
    if (observador) observador(&ev);
    QAccessible::updateAccessibility(&ev);
}

// Tells the screen reader where the focus is now, when it is on the board and
// on another item than the one last told (or always, when siempre).
void contarFoco(Tablero& tablero, Relato& r, bool siempre) {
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
    AlEnfocar(Tablero& tablero, Relato& r) : QObject(&r), tablero_(tablero), r_(r) { tablero.installEventFilter(this); }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (obj == &tablero_ && ev->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(this, [this] { contarFoco(tablero_, r_, true); }, Qt::QueuedConnection);
        return QObject::eventFilter(obj, ev);
    }

private:
    Tablero& tablero_;
    Relato& r_;
};

}  // namespace

void observar(Observador o) { observador = o; }

QString nombreFicha(int a, int b) { return QString::fromStdString(vista::nombreFicha(a, b)); }

void seguir(Tablero& tablero) {
    static bool instalada = false;
    if (!instalada) {
        QAccessible::installFactory(fabrica);
        instalada = true;
    }
    auto* r = new Relato(&tablero);  // owned by the board
    new AlEnfocar(tablero, *r);      // owned by r
    // The screen reader's focus follows the selection and the picked end.
    QObject::connect(&tablero.teclado(), &Teclado::seleccionCambio, r, [&tablero, r] {
        contarFoco(tablero, *r, true);
    });
}

QString ultimoAnuncio(const Tablero& tablero) {
    const Relato* r = buscarRelato(tablero);
    return r ? r->anuncio : QString();
}

void posicionCambio(Tablero& tablero, const Juego& juego) {
    Relato* rp = buscarRelato(tablero);
    if (!rp) return;
    Relato& r = *rp;
    const quindor::Relato& relato = juego.estado().relato;
    const QString texto = QString::fromStdString(vista::anunciar(relato.desde(r.contado), juego.ingles()));
    r.contado = relato.fin();

    auto* iface = dynamic_cast<TableroAccesible*>(QAccessible::queryAccessibleInterface(&tablero));
    if (!iface) return;
    using T = TableroAccesible::Tipo;

    // A tile's item stands for the tile: tiles that left the hand are
    // removed, tiles that came are created, and the others may now fit
    // elsewhere.
    std::map<int, QString> ahora;
    const auto& mano = juego.estado().Mano;
    for (int k = 1; k <= iface->fichas(); ++k) {
        const int indice = indiceCanonico(mano[k].A, mano[k].B);
        ahora[indice] = iface->elemento(T::Ficha, indice)->text(QAccessible::Description);
    }
    for (const auto& [indice, descripcion] : r.fichas)
        if (!ahora.count(indice)) enviar(iface->elemento(T::Ficha, indice), QAccessible::ObjectDestroyed);
    for (const auto& [indice, descripcion] : ahora) {
        QAccessibleInterface* item = iface->elemento(T::Ficha, indice);
        const auto visto = r.fichas.find(indice);
        if (visto == r.fichas.end())
            enviar(item, QAccessible::ObjectCreated);
        else if (visto->second != descripcion)
            enviar(item, QAccessible::DescriptionChanged);
    }
    r.fichas = std::move(ahora);

    const T fijos[] = {T::ExtremoIzquierdo, T::ExtremoDerecho, T::Com, T::Pozo};
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* item = iface->elemento(fijos[i]);
        const QString nombre = item->text(QAccessible::Name);
        if (nombre == r.nombres[i]) continue;
        r.nombres[i] = nombre;
        enviar(item, QAccessible::NameChanged);
    }
    if (!texto.isEmpty()) {
        // Qt 6.4 has no announcement event, and a screen reader drops name
        // changes of what it is not focused on: the notification item takes
        // the new text and is shown anew, which it speaks.
        r.anuncio = texto;
        QAccessibleInterface* item = iface->elemento(T::Anuncio);
        enviar(item, QAccessible::NameChanged);
        enviar(item, QAccessible::ObjectShow);
    }
    // Another tile now at the selected place: a new item has the focus.
    contarFoco(tablero, r, false);
}

TableroAccesible::TableroAccesible(Tablero* tablero) : QAccessibleWidget(tablero, QAccessible::Pane) {}

TableroAccesible::~TableroAccesible() {
    for (const auto& [clave, id] : ids_) QAccessible::deleteAccessibleInterface(id);
}

Tablero* TableroAccesible::tablero() const { return static_cast<Tablero*>(widget()); }

int TableroAccesible::fichas() const { return cuantas(tablero()->juego().estado().Mano); }

QAccessibleInterface* TableroAccesible::elemento(Tipo tipo, int k) const {
    const auto clave = std::make_pair(tipo, tipo == Tipo::Ficha ? k : 0);
    if (const auto it = ids_.find(clave); it != ids_.end())
        if (QAccessibleInterface* i = QAccessible::accessibleInterface(it->second)) return i;
    auto item = std::make_unique<Elemento>(tablero(), tipo, clave.second);
    // Qt's accessibility cache owns a registered interface.
    ids_[clave] = QAccessible::registerAccessibleInterface(item.get());
    return item.release();
}

QAccessibleInterface* TableroAccesible::fichaEn(int k) const {
    if (k < 1 || k > fichas()) return nullptr;
    const Ficha& f = tablero()->juego().estado().Mano[k];
    return elemento(Tipo::Ficha, indiceCanonico(f.A, f.B));
}

QString TableroAccesible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return qs(textos::Tablero, tablero()->juego().ingles());
    return QAccessibleWidget::text(t);
}

int TableroAccesible::childCount() const { return Fijos + QAccessibleWidget::childCount(); }

QAccessibleInterface* TableroAccesible::child(int index) const {
    if (index < 0) return nullptr;
    static constexpr Tipo orden[Fijos] = {Tipo::Mano, Tipo::ExtremoIzquierdo, Tipo::ExtremoDerecho,
                                          Tipo::Com,  Tipo::Pozo,             Tipo::Anuncio};
    if (index < Fijos) return elemento(orden[index]);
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
    const Teclado& tec = t->teclado();
    if (const auto lado = tec.levantada())
        return elemento(*lado == Lado::Izquierdo ? Tipo::ExtremoIzquierdo : Tipo::ExtremoDerecho);
    return fichaEn(tec.seleccion());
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
