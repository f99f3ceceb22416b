/*
 * Makes the board's accessible objects for the shared context on first request and keeps them, and
 * drops them all when the game goes. It also holds two helpers: a fixed item's place in
 * vista::accesible::Fijos, and a text returned as a BSTR.
 */
#include "win/accesible/contexto.h"

#include "win/accesible/objeto.h"
#include "win/accesible/renombrado.h"

namespace quindor::win::accesible {

using vista::accesible::Item;
using Tipo = vista::accesible::Tipo;

ComPtr<Objeto> Contexto::objeto(const Item& item) {
    ComPtr<Objeto>* hueco = nullptr;
    if (item.tipo == Tipo::Ficha) {
        // Tile set indices run from 1 to 28, matching the 29-slot array whose slot 0 stays empty;
        // any other index gets a null object.
        if (item.indice < 1 || item.indice > 28) return {};
        hueco = &fichas[static_cast<std::size_t>(item.indice)];
    } else {
        hueco = &fijos[static_cast<std::size_t>(posicionFija(item.tipo))];
    }
    // shared_from_this needs the context to be owned by a shared_ptr already when this runs.
    if (!*hueco) *hueco = Objeto::crear(shared_from_this(), Nodo{false, item});
    return *hueco;
}

ComPtr<Objeto> Contexto::objetoTablero() {
    if (!tablero) tablero = Objeto::crear(shared_from_this(), Nodo{true, {}});
    return tablero;
}

void Contexto::desconectar() {
    despertar = nullptr;  // its board is going
    juego = nullptr;
    seleccion = nullptr;
    tieneFoco = nullptr;
    // The objects hold this context; dropping them here breaks the cycle.
    tablero.reset();
    for (auto& o : fijos) o.reset();
    for (auto& o : fichas) o.reset();
    estandar.reset();
    // Each renamed child window loses its subclass before the map is cleared; objects already
    // handed out for it keep their own share of the name.
    for (const auto& [h, nombre] : nombradas) quitarNombre(h);
    nombradas.clear();
}

int posicionFija(Tipo tipo) {
    for (int i = 0; i < vista::accesible::CuantosFijos; ++i)
        if (vista::accesible::Fijos[i] == tipo) return i;
    return -1;
}

HRESULT texto(const std::string& utf8, BSTR* salida) {
    // Callers null *salida first (preguntar does), since an empty text leaves it as it was.
    if (utf8.empty()) return S_FALSE;
    Bstr b(ancho(utf8));
    // A null Bstr means the allocation failed.
    if (!b.get()) return E_OUTOFMEMORY;
    *salida = b.soltar();
    return S_OK;
}

}  // namespace quindor::win::accesible
