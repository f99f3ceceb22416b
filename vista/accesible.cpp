/*
 * Works out, from the game state and the selection, all a screen-reader front-end serves. A tile
 * item is keyed by its canonical set index and mapped back to a hand slot through slotDe, so a
 * tile's name, description, box and states go empty or absent once it leaves the hand. Narrador
 * counts the record entries already told and turns the rest into one announcement. Observador
 * wraps it, remembers the last descriptions, fixed-item names and focus, and on each mirar reports
 * what differs, holding announcements between retener and soltar.
 */
#include "vista/accesible.h"

#include <algorithm>
#include <utility>

#include "engine/juego.h"
#include "engine/textos.h"
#include "vista/anuncio.h"
#include "vista/disposicion.h"
#include "vista/seleccion.h"
#include "vista/tablero.h"
#include "vista/texto.h"

namespace quindor::vista::accesible {

namespace {

std::string cuenta(const textos::Par& una, const textos::Par& varias, int n, bool en) {
    // One takes the singular text; any other count, zero included, fills the plural text with the
    // number, so 6 puts "6" into it.
    return n == 1 ? std::string(una.en_idioma(en)) : llenar(varias.en_idioma(en), {std::to_string(n)});
}

std::string extremo(const Juego& juego, Lado lado, bool en) {
    const auto e = buscarExtremo(juego.estado().linea, lado);
    const auto& par = lado == Lado::Izquierdo ? textos::ExtremoIzquierdo : textos::ExtremoDerecho;
    // With no end found (nothing laid on that side), the number is filled with an empty string.
    return llenar(par.en_idioma(en), {e ? std::to_string(e->valor) : std::string()});
}

}  // namespace

int slotDe(const Estado& e, int indice) {
    // Scans from slot 1 and stops at the first empty slot or at SlotsMano, so the hand is read as
    // packed from slot 1; 0 therefore means not in hand.
    for (int j = 1; j < SlotsMano && e.Mano[j].A != Vacio; ++j)
        if (indiceCanonico(e.Mano[j].A, e.Mano[j].B) == indice) return j;
    return 0;
}

std::optional<Item> fichaEn(const Estado& e, int k) {
    // A slot outside 1..count gives nothing, so a selection slot of 0 has no tile.
    if (k < 1 || k > cuantas(e.Mano)) return std::nullopt;
    return Item{Tipo::Ficha, indiceCanonico(e.Mano[k].A, e.Mano[k].B)};
}

// Fixed items are always present; a tile only while slotDe finds it.
bool presente(const Estado& e, const Item& item) { return item.tipo != Tipo::Ficha || slotDe(e, item.indice) != 0; }

std::string nombre(const Juego& juego, const Item& item) {
    const Estado& e = juego.estado();
    const bool en = juego.ingles();
    switch (item.tipo) {
    case Tipo::Ficha: {
        const int k = slotDe(e, item.indice);
        // A tile no longer in hand gets an empty name.
        return k == 0 ? std::string() : nombreFicha(e.Mano[k].A, e.Mano[k].B);
    }
    case Tipo::Mano: return std::string(textos::ManoJugador.en_idioma(en));
    case Tipo::ExtremoIzquierdo: return extremo(juego, Lado::Izquierdo, en);
    case Tipo::ExtremoDerecho: return extremo(juego, Lado::Derecho, en);
    case Tipo::Com: return cuenta(textos::ComUnaFicha, textos::ComFichas, cuantas(e.Mano_Com), en);
    case Tipo::Pozo:
        return cuenta(textos::PozoUnaFicha, textos::PozoFichas,
                      static_cast<int>(std::count(e.Quedan.begin(), e.Quedan.end(), true)), en);
    case Tipo::Anuncio: return {};
    }
    return {};
}

std::string descripcion(const Juego& juego, const Seleccion& sel, const Item& item) {
    if (item.tipo != Tipo::Ficha) return {};
    const int k = slotDe(juego.estado(), item.indice);
    if (k == 0) return {};
    const bool en = juego.ingles();
    const auto [izquierda, derecha] = sel.encaja(k);
    if (izquierda && derecha) return std::string(textos::VaAmbos.en_idioma(en));
    if (izquierda) return std::string(textos::VaIzquierda.en_idioma(en));
    if (derecha) return std::string(textos::VaDerecha.en_idioma(en));
    return std::string(textos::NoVa.en_idioma(en));
}

Rect lugar(const Estado& e, const Item& item) {
    switch (item.tipo) {
    case Tipo::Ficha: {
        const int k = slotDe(e, item.indice);
        if (k == 0) return {};
        // Slot k's box comes from its image entry at 2k-1 (slot 3 reads Image2[5]), AnchoFicha
        // wide and Medio high; with no image there the box is empty.
        if (const auto& el = e.Image2[2 * k - 1]) return {el->Left, el->Top, AnchoFicha, Medio};
        return {};
    }
    case Tipo::ExtremoIzquierdo:
    case Tipo::ExtremoDerecho: {
        const auto x = buscarExtremo(e.linea, item.tipo == Tipo::ExtremoIzquierdo ? Lado::Izquierdo : Lado::Derecho);
        if (!x) return {};
        const Slot& s = e.linea.Jugada[x->slot];
        return {s.Left, s.Top, Medio, Medio};
    }
    // The hands' two rows of ten tiles, and the boneyard's panel down to its
    // last row of face-down tiles.
    case Tipo::Mano:
        // From slot 1's corner to the right edge of slot 10 and the bottom of slot 11, so the box
        // covers both rows of ten.
        return {leftMano(1), topMano(1), leftMano(10) + AnchoFicha - leftMano(1), topMano(11) + Medio - topMano(1)};
    case Tipo::Com:
        return {leftMano(1), topManoCom(1), leftMano(10) + AnchoFicha - leftMano(1),
                topManoCom(11) + Medio - topManoCom(1)};
    case Tipo::Pozo: {
        const Rect ultimo = lugarQuedan(6);
        // The height runs from the panel's top to the bottom of the sixth boneyard place.
        return {LugarPozo.x, LugarPozo.y, LugarPozo.ancho, ultimo.y + ultimo.alto - LugarPozo.y};
    }
    case Tipo::Anuncio: return {0, 0, AnchoTablero, AltoTablero};
    }
    return {};
}

Papel papel(const Item& item) {
    switch (item.tipo) {
    case Tipo::Mano: return Papel::Lista;
    case Tipo::Ficha: return Papel::Opcion;
    case Tipo::Anuncio: return Papel::Aviso;
    default: return Papel::Texto;
    }
}

Estados estados(const Juego& juego, const Seleccion& sel, const Item& item, bool tieneFoco) {
    Estados s;
    // An absent item reports every state false.
    if (!presente(juego.estado(), item)) return s;
    s.presente = true;
    // Focused only while the board holds the keyboard focus and this item is the current focus.
    const bool enFoco = tieneFoco && foco(juego, sel) == item;
    switch (item.tipo) {
    case Tipo::Ficha:
        s.enfocable = s.seleccionable = true;
        // Selected when the tile's slot is the selection's slot.
        s.seleccionado = slotDe(juego.estado(), item.indice) == sel.manoSlot();
        s.enfocado = enFoco;
        break;
    case Tipo::ExtremoIzquierdo:
    case Tipo::ExtremoDerecho:
        s.soloLectura = true;
        // An end takes the focus only while a tile is lifted.
        s.enfocable = sel.levantada().has_value();
        s.enfocado = enFoco;
        break;
    default: s.soloLectura = true;
    }
    return s;
}

std::string clave(const Item& item) {
    switch (item.tipo) {
    case Tipo::Mano: return "mano";
    case Tipo::ExtremoIzquierdo: return "extremo-izquierdo";
    case Tipo::ExtremoDerecho: return "extremo-derecho";
    case Tipo::Com: return "com";
    case Tipo::Pozo: return "pozo";
    case Tipo::Anuncio: return "anuncio";
    // The set index keeps a tile's key the same wherever it moves in the hand.
    case Tipo::Ficha: return "ficha-" + std::to_string(item.indice);
    }
    return {};
}

std::optional<Item> foco(const Juego& juego, const Seleccion& sel) {
    // A lifted tile's picked end wins over the hand; fixed items always carry index 0.
    if (const auto lado = sel.levantada())
        return Item{*lado == Lado::Izquierdo ? Tipo::ExtremoIzquierdo : Tipo::ExtremoDerecho, 0};
    return fichaEn(juego.estado(), sel.manoSlot());
}

std::string Narrador::nuevo(const Juego& juego) {
    const Relato& relato = juego.estado().relato;
    // Only entries past the count are told, and the count jumps to the record's end, so none is
    // told twice; an empty text leaves the last announcement as it was.
    std::string texto = anunciar(relato.desde(contado_), juego.ingles());
    contado_ = relato.fin();
    if (!texto.empty()) ultimo_ = texto;
    return texto;
}

std::string nombreTablero(const Juego& juego) { return std::string(textos::Tablero.en_idioma(juego.ingles())); }

Cambios Observador::mirar(const Juego& juego, const Seleccion& sel, bool tieneFoco) {
    Cambios c;
    c.anuncio = narrador_.nuevo(juego);
    // While held, the text joins the pending one after ". " and is cleared here, so nothing is
    // spoken now.
    if (retenido_ && !c.anuncio.empty()) {
        if (!pendiente_.empty()) pendiente_ += ". ";
        pendiente_ += c.anuncio;
        c.anuncio.clear();
    }
    if (!c.anuncio.empty()) ultimo_ = c.anuncio;
    const Estado& e = juego.estado();

    // A tile's item stands for the tile: tiles that left the hand are
    // removed, tiles that came are added, the others may now fit elsewhere.
    std::map<int, std::string> ahora;
    // Keyed by set index, so a tile that only changed slots is neither removed nor added.
    for (int k = 1; k <= cuantas(e.Mano); ++k) {
        const Item f = *fichaEn(e, k);
        ahora[f.indice] = descripcion(juego, sel, f);
    }
    for (const auto& [indice, d] : descripciones_)
        if (!ahora.count(indice)) c.quitadas.push_back(indice);
    // A tile in both looks is reported only if its description changed; on the first look the map
    // is empty, so every tile is new.
    for (const auto& [indice, d] : ahora) {
        const auto visto = descripciones_.find(indice);
        if (visto == descripciones_.end())
            c.nuevas.push_back(indice);
        else if (visto->second != d)
            c.descritas.push_back(indice);
    }
    c.manoReordenada = !c.quitadas.empty() || !c.nuevas.empty();
    descripciones_ = std::move(ahora);

    // The board's name follows the language; the ends and the counts follow
    // the game. The announcement's name is the announcement itself.
    if (std::string n = nombreTablero(juego); n != nombreTablero_) {
        nombreTablero_ = std::move(n);
        c.tableroRenombrado = true;
    }
    // nombres_ follows the order of Fijos; the announcement's entry is skipped and never updated.
    for (std::size_t i = 0; i < nombres_.size(); ++i) {
        const Item item{Fijos[i], 0};
        if (item.tipo == Tipo::Anuncio) continue;
        std::string n = nombre(juego, item);
        if (n == nombres_[i]) continue;
        nombres_[i] = std::move(n);
        c.renombrados.push_back(item);
    }

    // Only a present focus that differs is reported; while the board lacks the focus nothing is,
    // and foco_ keeps its old item.
    if (const auto f = tieneFoco ? foco(juego, sel) : std::nullopt; f && f != foco_) {
        foco_ = f;
        c.foco = f;
    }
    return c;
}

std::string Observador::soltar() {
    retenido_ = false;
    if (!pendiente_.empty()) ultimo_ = pendiente_;
    // The held text is handed out once and the pending text emptied.
    return std::exchange(pendiente_, {});
}

std::optional<Item> Observador::focoEntra(const Juego& juego, const Seleccion& sel) {
    // Remembered, so the next mirar does not report this focus again.
    foco_ = foco(juego, sel);
    return foco_;
}

}  // namespace quindor::vista::accesible
