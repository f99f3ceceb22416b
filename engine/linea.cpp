/*
 * Keeps the line of laid tiles as a vector of slots that only grows. Each side has one end slot,
 * tagged with its value, and one free pair beyond it. colocar fills a side's free pair with the
 * tile turned so its matching half faces inward, moves the end tag to the outer half, and through
 * Crear appends a new free pair further out. buscarExtremo and buscarLibres find those slots by
 * their tags. desplazar and mostrarFlechas move the view and set the two arrow flags in Command3.
 */
#include "engine/linea.h"

namespace quindor {

namespace {
// A new free pair is shown within 36..480; after a scroll step within 36..477.
constexpr int VisibleDesde = 36;
constexpr int VisibleHastaNuevo = 480;
constexpr int VisibleHastaPaso = 477;
}  // namespace

// The tag is Ultimo followed by one digit, so a value of 4 gives Ultimo + "4".
std::string tagExtremo(int valor) { return std::string(Ultimo) + static_cast<char>('0' + valor); }

// Only the prefix is compared, so the tag matches whatever digit follows.
bool esExtremo(std::string_view tag) { return tag.substr(0, std::string_view(Ultimo).size()) == Ultimo; }

// The ends are returned by slot position, with the one nearer the front of the vector first.
std::vector<int> Extremos::enOrden() const {
    if (derecho.slot < izquierdo.slot) return {derecho.valor, izquierdo.valor};
    return {izquierdo.valor, derecho.valor};
}

std::optional<Extremos> extremos(const Linea& linea) {
    const auto izquierdo = buscarExtremo(linea, Lado::Izquierdo);
    const auto derecho = buscarExtremo(linea, Lado::Derecho);
    // Both sides must have an end; otherwise there is none, and pasar then allows a pass.
    if (!izquierdo || !derecho) return std::nullopt;
    return Extremos{*izquierdo, *derecho};
}

std::vector<int> jugables(const ManoFichas& mano, const Extremos& fin) {
    std::vector<int> slots;
    for (int k = 1; k <= SlotsMano && mano[k].A != Vacio; ++k)
        if (fin.admite(mano[k])) slots.push_back(k);
    return slots;
}

void Linea::reiniciar() {
    Jugada.resize(6);
    X1 = X2 = DivisorInicial;
    // Slots 0 and 1 hold the opening tile on the upper row, and slots 2..5 are the two free pairs.
    // Primera overwrites the tags of slots 0 and 1.
    const int lefts[6] = {247, 267, 226, 246, 268, 288};
    for (int s = 0; s < 6; ++s) {
        Jugada[s].Left = lefts[s];
        Jugada[s].Top = s < 2 ? FilaAlta : FilaBaja;
        Jugada[s].Tag = s < 2 ? tagExtremo(4) : Libres;
        Jugada[s].Visible = true;
    }
    Command3 = {false, false};
    UltJugada = 5;
}

std::optional<Extremo> buscarExtremo(const Linea& linea, Lado lado) {
    for (int s = 0; s <= linea.UltJugada; ++s) {
        const Slot& j = linea.Jugada[s];
        // The last character is read as the value; anything outside 0..6 counts as no end on this
        // side.
        if (linea.ladoDe(s) == lado && esExtremo(j.Tag) && j.Tag.size() > 6) {
            int v = j.Tag.back() - '0';
            if (v < 0 || v > 6) return std::nullopt;
            return Extremo{s, v};
        }
    }
    return std::nullopt;
}

std::optional<ParLibre> buscarLibres(const Linea& linea, Lado lado) {
    // The search stops before UltJugada so that s+1 exists. The roles of the pair's two slots swap
    // between the sides.
    for (int s = 0; s < linea.UltJugada; ++s) {
        if (linea.ladoDe(s) == lado && linea.Jugada[s].Tag == Libres) {
            if (lado == Lado::Derecho) return ParLibre{s, s + 1};
            return ParLibre{s + 1, s};
        }
    }
    return std::nullopt;
}

void Crear(Linea& linea, Lado lado) {
    auto par = buscarLibres(linea, lado);
    if (!par) return;
    // The anchor is the outer half of the pair being filled.
    const Slot ancla = linea.Jugada[par->exterior];
    // A top below 135 puts the new pair on FilaBaja, so the rows alternate as the line grows.
    const int top = ancla.Top > 135 ? FilaAlta : FilaBaja;
    // For example, a right anchor at 288 gives slots at 289 and 309, and a left anchor at 226
    // gives slots at 205 and 225.
    const int izquierda = lado == Lado::Derecho ? ancla.Left + 1 : ancla.Left - 21;
    for (int i = 0; i < 2; ++i) {
        Slot nuevo;
        nuevo.Left = izquierda + 20 * i;
        nuevo.Top = top;
        nuevo.Visible = nuevo.Left >= VisibleDesde && nuevo.Left <= VisibleHastaNuevo;
        nuevo.Picture = i == 0 ? Pic::Libre1 : Pic::Libre2;
        nuevo.Tag = Libres;
        linea.Jugada.push_back(nuevo);
    }
    linea.UltJugada = static_cast<std::uint8_t>(linea.UltJugada + 2);
}

std::optional<int> colocar(Linea& linea, Lado lado, const Ficha& ficha) {
    const auto fin = buscarExtremo(linea, lado);
    const auto par = buscarLibres(linea, lado);
    if (!fin || !par) return std::nullopt;
    // Crear must run before the pair is filled, because it searches for the Libres pair again and
    // would find nothing afterwards.
    Crear(linea, lado);
    // If A does not match the end, B is taken to match, as retro has already checked. For example,
    // with end 4 and tile (2,4), the 4 goes inward and 2 becomes the new end.
    const bool aAdentro = ficha.A == fin->valor;
    const int adentro = aAdentro ? ficha.A : ficha.B;
    const int afuera = aAdentro ? ficha.B : ficha.A;
    linea.Jugada[par->interior].Picture = cara(adentro);
    linea.Jugada[par->interior].Tag.clear();
    linea.Jugada[par->exterior].Picture = cara(afuera);
    linea.Jugada[par->exterior].Tag = tagExtremo(afuera);
    // Clearing the old end tag keeps exactly one end per side.
    linea.Jugada[fin->slot].Tag.clear();
    return fin->slot;
}

void desplazar(Linea& linea, int indice) {
    const int d = indice == 0 ? PasoDesplazamiento : -PasoDesplazamiento;
    linea.X1 += d;
    linea.X2 = linea.X1;
    bool izquierda = false, derecha = false;
    for (int s = 0; s <= linea.UltJugada; ++s) {
        Slot& j = linea.Jugada[s];
        j.Left += d;
        // Every step swaps each slot between the two rows.
        j.Top = j.Top == FilaAlta ? FilaBaja : FilaAlta;
        j.Visible = j.Left >= VisibleDesde && j.Left <= VisibleHastaPaso;
        // An arrow lights up when any slot lies beyond its threshold.
        izquierda = izquierda || j.Left < UmbralIzquierdo;
        derecha = derecha || j.Left > UmbralDerecho;
    }
    linea.Command3 = {izquierda, derecha};
}

// Flags are only turned on here, never off, and only for the sides asked for.
void mostrarFlechas(Linea& linea, bool izquierda, bool derecha) {
    for (int s = 0; s <= linea.UltJugada; ++s) {
        if (izquierda && linea.Jugada[s].Left < UmbralIzquierdo) linea.Command3[0] = true;
        if (derecha && linea.Jugada[s].Left > UmbralDerecho) linea.Command3[1] = true;
    }
}

}  // namespace quindor
