#include "ui/tablero_accesible.h"

#include <QStringList>
#include <algorithm>
#include <memory>

#include "engine/juego.h"
#include "ui/paneles.h"
#include "ui/tablero.h"
#include "ui/teclado.h"
#include "ui/texto_qt.h"

namespace quindor {

namespace accesible {

namespace {

constexpr int AnchoFicha = 40;
constexpr int Medio = 20;

bool mismaMano(const Foto& antes, const Foto& despues) {
    // Within a hand slots are only added and laid slots never change, the
    // draws only grow, and the player's hand gains only the tiles drawn.
    if (antes.casillas.empty() || despues.casillas.size() < antes.casillas.size()) return false;
    if (despues.pedidas < antes.pedidas) return false;
    for (std::size_t i = 0; i < antes.casillas.size(); ++i)
        if (!antes.casillas[i].libre && antes.casillas[i].pic != despues.casillas[i].pic) return false;
    const auto nuevas = std::count_if(despues.fichas.begin(), despues.fichas.end(), [&](const auto& f) {
        return std::find(antes.fichas.begin(), antes.fichas.end(), f) == antes.fichas.end();
    });
    return nuevas <= despues.pedidas - antes.pedidas;
}

// The position of a fresh hand after its opening tile, before any reply.
Foto apertura(const Foto& despues, bool comAbrio) {
    Foto f;
    f.casillas.assign(despues.casillas.begin(), despues.casillas.begin() + 2);
    f.casillas.push_back({Pic::Libre1, true});
    f.casillas.push_back({Pic::Libre2, true});
    f.casillas.push_back({Pic::Libre1, true});
    f.casillas.push_back({Pic::Libre2, true});
    f.libres[0] = ParLibre{3, 2};
    f.libres[1] = ParLibre{4, 5};
    f.mano = despues.mano;
    f.com = 7 - (comAbrio ? 1 : 0);
    return f;
}

QString nombreExtremo(const Juego& juego, Lado lado, bool ingles) {
    const auto e = buscarExtremo(juego.estado().linea, lado);
    const auto& par = lado == Lado::Izquierdo ? textos::ExtremoIzquierdo : textos::ExtremoDerecho;
    return qs(par, ingles).arg(e ? QString::number(e->valor) : QString());
}

QString cuenta(const textos::Par& una, const textos::Par& varias, int n, bool ingles) {
    return n == 1 ? qs(una, ingles) : qs(varias, ingles).arg(n);
}

// The state kept per board: the last position compared, the announcement,
// and the names last sent for the fixed items. A child of the board, found
// by its name.
const QString NombreRelato = QStringLiteral("quindor-relato-accesible");

class Relato : public QObject {
public:
    explicit Relato(Tablero* tablero) : QObject(tablero) { setObjectName(NombreRelato); }
    Foto foto;
    QString anuncio;
    std::array<QString, TableroAccesible::Fijos> nombres;
    std::vector<std::pair<QString, QString>> fichas;  // name and description per hand slot
};

Relato* buscarRelato(const Tablero& tablero) {
    return static_cast<Relato*>(tablero.findChild<QObject*>(NombreRelato, Qt::FindDirectChildrenOnly));
}

// One item of the board. It holds no state of its own: everything is read
// from the game when asked, so an item is never stale.
class Elemento : public QAccessibleInterface {
public:
    Elemento(Tablero* tablero, TableroAccesible::Tipo tipo, int k) : tablero_(tablero), tipo_(tipo), k_(k) {}

    // An item lives as long as its board, so that the removal of a tile's
    // item can still be told; a tile item beyond the hand reads empty.
    bool isValid() const override { return !tablero_.isNull(); }
    bool presente() const {
        if (!tablero_) return false;
        return tipo_ != TableroAccesible::Tipo::Ficha || k_ <= cuantas(tablero_->juego().estado().Mano);
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return padre() ? padre()->window() : nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return padre(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        if (!presente()) return {};
        const Juego& j = tablero_->juego();
        const bool en = j.ingles();
        using T = TableroAccesible::Tipo;
        if (t == QAccessible::Description && tipo_ == T::Ficha) {
            const auto [izquierda, derecha] = tablero_->teclado().encaja(k_);
            if (izquierda && derecha) return qs(textos::VaAmbos, en);
            if (izquierda) return qs(textos::VaIzquierda, en);
            if (derecha) return qs(textos::VaDerecha, en);
            return qs(textos::NoVa, en);
        }
        if (t != QAccessible::Name) return {};
        switch (tipo_) {
        case T::Ficha: return nombreFicha(j.estado().Mano[k_].A, j.estado().Mano[k_].B);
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
        case TableroAccesible::Tipo::Anuncio: return QAccessible::AlertMessage;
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
            s.selected = k_ == t.seleccion();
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

    // The item's box on the board.
    QRect local() const {
        const Juego& j = tablero_->juego();
        switch (tipo_) {
        case TableroAccesible::Tipo::Ficha:
            if (const auto& e = j.estado().Image2[2 * k_ - 1]) return QRect(e->Left, e->Top, AnchoFicha, Medio);
            return {};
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

}  // namespace

void observar(Observador o) { observador = o; }

QString nombreFicha(int a, int b) { return QStringLiteral("%1-%2").arg(std::min(a, b)).arg(std::max(a, b)); }

Foto foto(const Juego& juego) {
    Foto f;
    const auto& j = juego.estado().linea.Jugada;
    const int n = std::min<int>(juego.estado().linea.UltJugada + 1, static_cast<int>(j.size()));
    for (int s = 0; s < n; ++s) f.casillas.push_back({j[s].Picture, j[s].Tag == Libres});
    f.libres[0] = buscarLibres(juego.estado().linea, Lado::Izquierdo);
    f.libres[1] = buscarLibres(juego.estado().linea, Lado::Derecho);
    f.mano = cuantas(juego.estado().Mano);
    for (int k = 1; k <= f.mano; ++k) f.fichas.emplace_back(juego.estado().Mano[k].A, juego.estado().Mano[k].B);
    f.com = cuantas(juego.estado().Mano_Com);
    f.pedidas = juego.estado().Pedidas;
    f.pasaron = juego.estado().Pasaron;
    return f;
}

QString anunciar(const Foto& antes, const Foto& despues, bool ingles) {
    QStringList partes;
    Foto base = antes;
    if (!mismaMano(antes, despues)) {
        if (despues.casillas.size() < 6) return {};
        // At a hand's first position the player has not moved: holding all
        // seven tiles means the computer had the opening tile.
        const bool comAbrio = despues.mano == 7;
        const QString apertura_ = nombreFicha(valorDe(despues.casillas[0].pic), valorDe(despues.casillas[1].pic));
        partes << qs(comAbrio ? textos::ManoNuevaCom : textos::ManoNuevaJugador, ingles).arg(apertura_);
        base = apertura(despues, comAbrio);
    }

    // A free pair filled since: a tile was laid there. It is the computer's
    // unless the player's hand shrank (the player's lay that ended a hand).
    std::optional<Lado> puso;
    QString ficha;
    for (Lado lado : {Lado::Izquierdo, Lado::Derecho}) {
        const auto& par = base.libres[static_cast<int>(lado)];
        if (!par || par->interior >= static_cast<int>(despues.casillas.size())) continue;
        if (despues.casillas[par->interior].libre) continue;
        puso = lado;
        ficha = nombreFicha(valorDe(despues.casillas[par->interior].pic), valorDe(despues.casillas[par->exterior].pic));
    }
    if (puso && despues.mano < base.mano) puso.reset();

    const int pidio = despues.com - base.com + (puso ? 1 : 0);
    for (int i = 0; i < pidio; ++i) partes << qs(textos::ComPidio, ingles);
    if (puso)
        partes << qs(*puso == Lado::Izquierdo ? textos::ComPusoIzquierda : textos::ComPusoDerecha, ingles).arg(ficha);
    else if (pidio <= 0 && base.pasaron == 0 && despues.pasaron == -1 && despues.mano == base.mano)
        partes << qs(textos::ComPaso, ingles);
    return partes.join(QStringLiteral(". "));
}

void seguir(Tablero& tablero) {
    static bool instalada = false;
    if (!instalada) {
        QAccessible::installFactory(fabrica);
        instalada = true;
    }
    auto* r = new Relato(&tablero);  // owned by the board
    // The screen reader's focus follows the selection and the picked end.
    QObject::connect(&tablero.teclado(), &Teclado::seleccionCambio, r, [&tablero] {
        if (!tablero.hasFocus()) return;
        if (auto* iface = QAccessible::queryAccessibleInterface(&tablero))
            enviar(iface->focusChild(), QAccessible::Focus);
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
    Foto ahora = foto(juego);
    const QString texto = anunciar(r.foto, ahora, juego.ingles());
    r.foto = std::move(ahora);

    auto* iface = dynamic_cast<TableroAccesible*>(QAccessible::queryAccessibleInterface(&tablero));
    if (!iface) return;
    using T = TableroAccesible::Tipo;

    // A tile item stands for a hand slot: when tiles come and go, the items
    // past the end are created or removed, and the others may read anew.
    const int n = iface->fichas();
    const int antes = static_cast<int>(r.fichas.size());
    for (int k = n + 1; k <= antes; ++k) enviar(iface->elemento(T::Ficha, k), QAccessible::ObjectDestroyed);
    r.fichas.resize(n);
    for (int k = 1; k <= n; ++k) {
        QAccessibleInterface* item = iface->elemento(T::Ficha, k);
        const std::pair<QString, QString> ahora{item->text(QAccessible::Name), item->text(QAccessible::Description)};
        auto& visto = r.fichas[k - 1];
        if (k > antes) {
            enviar(item, QAccessible::ObjectCreated);
        } else {
            if (ahora.first != visto.first) enviar(item, QAccessible::NameChanged);
            if (ahora.second != visto.second) enviar(item, QAccessible::DescriptionChanged);
        }
        visto = ahora;
    }
    const T fijos[] = {T::ExtremoIzquierdo, T::ExtremoDerecho, T::Com, T::Pozo};
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* item = iface->elemento(fijos[i]);
        const QString nombre = item->text(QAccessible::Name);
        if (nombre == r.nombres[i]) continue;
        r.nombres[i] = nombre;
        enviar(item, QAccessible::NameChanged);
    }
    if (!texto.isEmpty()) {
        // Qt 6.4 has no announcement event: the live item's new name, sent
        // as a name change and an alert, is what a screen reader speaks.
        r.anuncio = texto;
        QAccessibleInterface* item = iface->elemento(T::Anuncio);
        enviar(item, QAccessible::NameChanged);
        enviar(item, QAccessible::Alert);
    }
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

QString TableroAccesible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return qs(textos::Tablero, tablero()->juego().ingles());
    return QAccessibleWidget::text(t);
}

int TableroAccesible::childCount() const { return fichas() + Fijos + QAccessibleWidget::childCount(); }

QAccessibleInterface* TableroAccesible::child(int index) const {
    const int n = fichas();
    if (index < 0) return nullptr;
    if (index < n) return elemento(Tipo::Ficha, index + 1);
    static constexpr Tipo orden[Fijos] = {Tipo::ExtremoIzquierdo, Tipo::ExtremoDerecho, Tipo::Com, Tipo::Pozo,
                                          Tipo::Anuncio};
    if (index < n + Fijos) return elemento(orden[index - n]);
    return QAccessibleWidget::child(index - n - Fijos);
}

int TableroAccesible::indexOfChild(const QAccessibleInterface* c) const {
    for (int i = 0; i < fichas() + Fijos; ++i)
        if (child(i) == c) return i;
    const int w = QAccessibleWidget::indexOfChild(c);
    return w < 0 ? -1 : w + fichas() + Fijos;
}

QAccessibleInterface* TableroAccesible::focusChild() const {
    const Tablero* t = tablero();
    if (!t->hasFocus()) return QAccessibleWidget::focusChild();
    const Teclado& tec = t->teclado();
    if (const auto lado = tec.levantada())
        return elemento(*lado == Lado::Izquierdo ? Tipo::ExtremoIzquierdo : Tipo::ExtremoDerecho);
    const int k = tec.seleccion();
    return k > 0 ? elemento(Tipo::Ficha, k) : nullptr;
}

QAccessibleInterface* TableroAccesible::childAt(int x, int y) const {
    if (QAccessibleInterface* w = QAccessibleWidget::childAt(x, y)) return w;
    for (int i = 0; i < fichas() + Fijos - 1; ++i)  // the live item covers the whole board
        if (QAccessibleInterface* c = child(i); c->rect().contains(x, y)) return c;
    return nullptr;
}

}  // namespace accesible

}  // namespace quindor
