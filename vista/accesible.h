// The board as a screen reader sees it, for any front-end: its items (the
// hand as a list of tiles, the two open ends, the computer's tile count, the
// boneyard count, the announcement), what each is called, where it is, which
// one has the focus, and what to announce after a move. The Qt front-end
// serves these through QAccessible, the Win32 one through Active
// Accessibility; neither decides a name or a text of its own. Every text is
// read in the game's current language each time it is asked for.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "vista/geometria.h"

namespace quindor {
class Juego;
struct Estado;
}  // namespace quindor

namespace quindor::vista {

class Seleccion;

namespace accesible {

// The board's own items, in the order a screen reader lists them, and the
// tiles of the hand's list.
enum class Tipo { Mano, ExtremoIzquierdo, ExtremoDerecho, Com, Pozo, Anuncio, Ficha };
inline constexpr Tipo Fijos[] = {Tipo::Mano, Tipo::ExtremoIzquierdo, Tipo::ExtremoDerecho,
                                 Tipo::Com,  Tipo::Pozo,             Tipo::Anuncio};
inline constexpr int CuantosFijos = 6;

// An item: a fixed one, or the tile with set index `indice` (1..28). A tile's
// item stands for the tile wherever it sits in the hand, so when a lay puts
// another tile at the selected place the focus moves to another item, which
// a screen reader speaks.
struct Item {
    Tipo tipo = Tipo::Mano;
    int indice = 0;
    bool operator==(const Item&) const = default;
};

// The hand slot (1-based) of the tile with set index k, or 0 when the tile is
// not in the player's hand.
int slotDe(const Estado& e, int indice);
// The item of the tile at hand slot k (1-based); nothing past the hand.
std::optional<Item> fichaEn(const Estado& e, int k);
// True while the item stands for something on the board (a tile in hand).
bool presente(const Estado& e, const Item& item);

// The name: "3-5", "extremo izquierdo 6", "La computadora tiene 6 fichas" ...
// The announcement's name is given by the caller (the last one made).
std::string nombre(const Juego& juego, const Item& item);
// A tile's description: where it fits ("va a la derecha"); empty otherwise.
std::string descripcion(const Juego& juego, const Seleccion& sel, const Item& item);
// The item's box on the board, in logical pixels; empty when not present.
Rect lugar(const Estado& e, const Item& item);

// The item with the focus while the board has it: the end picked for a
// lifted tile, else the selected tile; nothing with an empty hand.
std::optional<Item> foco(const Juego& juego, const Seleccion& sel);

// What an item is to a screen reader, which each front-end names in its own
// terms: the hand is a list of its tiles, the announcement a notice read as
// it is raised, the ends and the counts texts.
enum class Papel : std::uint8_t { Lista, Opcion, Texto, Aviso };
Papel papel(const Item& item);

// An item's states. A tile is selectable and focusable, selected at the
// selected place; an end is focusable while a lifted tile picks one; the
// rest only read. An item that stands for nothing now (a tile gone) is
// presente = false and nothing else.
struct Estados {
    bool presente = false;
    bool enfocable = false;
    bool enfocado = false;
    bool seleccionable = false;
    bool seleccionado = false;
    bool soloLectura = false;
    bool operator==(const Estados&) const = default;
};
// tieneFoco: the board has the keyboard focus.
Estados estados(const Juego& juego, const Seleccion& sel, const Item& item, bool tieneFoco);

// The item's name in data a front-end keeps (the page's element ids):
// "ficha-12" for the tile of set index 12, "mano", "extremo-izquierdo" ...
std::string clave(const Item& item);

// The board's own name ("Tablero"), in the game's language.
std::string nombreTablero(const Juego& juego);

// What a screen reader must be told since the last look, for every
// front-end: each turns these into its own events (Qt's, WinEvents, ARIA).
struct Cambios {
    // Tiles, by set index, that left the hand, came into it, or now fit
    // elsewhere (their description changed).
    std::vector<int> quitadas;
    std::vector<int> nuevas;
    std::vector<int> descritas;
    // The hand's list gained or lost members, so its order changed.
    bool manoReordenada = false;
    // The board's name changed (the language).
    bool tableroRenombrado = false;
    // Fixed items whose name changed: the ends, the counts.
    std::vector<Item> renombrados;
    // The focused item, when it is another than at the last look (another
    // tile now at the selected place, the selection moved, an end picked).
    std::optional<Item> foco;
    // What to announce; empty when nothing happened worth telling.
    std::string anuncio;
};

// Reads the game's record of moves and says what is new since the last call,
// in the game's language (vista/anuncio.h); empty when nothing is told.
class Narrador {
public:
    std::string nuevo(const Juego& juego);
    // The last announcement made, empty before the first.
    const std::string& ultimo() const { return ultimo_; }

private:
    std::uint64_t contado_ = 0;
    std::string ultimo_;
};

// Keeps what a screen reader was last told and works out what changed.
//
// A window opening over the board takes the screen reader's attention (its
// words, its focus), and speech under way when it opens is cut or never
// heard. So while a window opens, announcements are held back: retener()
// before the board is repainted for it, soltar() once the window has been
// told (or is gone). What was held comes out once, in the game's order.
class Observador {
public:
    // Compares the board now with the last look and remembers it. The first
    // look reports every tile as new. The focus is looked at only while the
    // board has it (tieneFoco). While held, the announcement is kept for
    // soltar() and Cambios::anuncio is empty.
    Cambios mirar(const Juego& juego, const Seleccion& sel, bool tieneFoco = true);
    // The board took the focus: the item to tell as focused, remembered.
    std::optional<Item> focoEntra(const Juego& juego, const Seleccion& sel);
    const Narrador& narrador() const { return narrador_; }

    // Holds announcements back from now on.
    void retener() { retenido_ = true; }
    // Ends the hold: what was held, oldest first, joined as anunciar joins
    // sentences; empty when nothing was. Without a hold, nothing.
    std::string soltar();
    bool retenido() const { return retenido_; }
    // The last announcement given out (by mirar or soltar); empty before
    // the first. What a screen reader's announcement item reads.
    const std::string& ultimo() const { return ultimo_; }

private:
    Narrador narrador_;
    bool retenido_ = false;
    std::string pendiente_;
    std::string ultimo_;
    std::map<int, std::string> descripciones_;
    std::array<std::string, CuantosFijos> nombres_{};
    std::string nombreTablero_;
    std::optional<Item> foco_;
};

}  // namespace accesible

}  // namespace quindor::vista
