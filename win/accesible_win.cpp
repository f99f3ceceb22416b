#include "win/accesible_win.h"

#include <oleacc.h>

#include <utility>

#include "win/accesible/contexto.h"
#include "win/accesible/objeto.h"
#include "win/accesible/renombrado.h"
#include "win/escala.h"
#include "win/utf.h"

namespace quindor::win {

using vista::accesible::Item;
using Tipo = vista::accesible::Tipo;

namespace accesible {

LONG idHijo(const Item& item) {
    if (item.tipo == Tipo::Ficha) return -item.indice;
    return posicionFija(item.tipo) + 1;
}

std::optional<Item> itemDeId(LONG id) {
    if (id < 0 && id >= -28) return Item{Tipo::Ficha, static_cast<int>(-id)};
    if (id >= 1 && id <= vista::accesible::CuantosFijos) return Item{vista::accesible::Fijos[id - 1], 0};
    return std::nullopt;
}

RECT enPantalla(const vista::Rect& caja, UINT dpi, POINT origen) {
    RECT r = escalar(Area{caja.x, caja.y, caja.ancho, caja.alto}, dpi);
    OffsetRect(&r, origen.x, origen.y);
    return r;
}

namespace {
LONG vivos = 0;
}  // namespace

Vivo::Vivo() { InterlockedIncrement(&vivos); }
Vivo::~Vivo() { InterlockedDecrement(&vivos); }

long objetosVivos() { return InterlockedCompareExchange(&vivos, 0, 0); }

}  // namespace accesible

using accesible::Contexto;

AccesibleTablero::AccesibleTablero(HWND tablero, const Juego& juego, const vista::Seleccion& seleccion,
                                   TieneFoco tieneFoco, uia::Avisar avisar)
    : ctx_(std::make_shared<Contexto>()), avisar_(avisar) {
    ctx_->hwnd = tablero;
    ctx_->juego = &juego;
    ctx_->seleccion = &seleccion;
    ctx_->tieneFoco = std::move(tieneFoco);
    ctx_->despertar = [this] { despertar(); };
}

AccesibleTablero::~AccesibleTablero() {
    if (proveedor_) proveedor_->desconectar();
    proveedor_.reset();
    ctx_->desconectar();
}

void AccesibleTablero::despertar() {
    if (com_) return;
    com_.emplace();
    // Without it the board has no parent and no siblings to show.
    if (FAILED(ole::accesibleEstandar(ctx_->hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                      reinterpret_cast<void**>(ctx_->estandar.poner()))))
        ctx_->estandar.reset();
}

LRESULT AccesibleTablero::responder(WPARAM w, LPARAM l) {
    // The object id travels as a 32-bit value, sign- or zero-extended.
    const LONG objeto = static_cast<LONG>(static_cast<DWORD>(l));
    if (objeto == uia::ObjetoRaiz) {
        // A UI Automation client is here: the board is served to it through
        // Active Accessibility, which it asks next.
        despertar();
        return 0;
    }
    if (objeto != OBJID_CLIENT) return 0;
    despertar();
    const ComPtr<accesible::Objeto> tablero = ctx_->objetoTablero();
    return ole::lresultDeObjeto(__uuidof(IAccessible), w,
                                reinterpret_cast<IUnknown*>(static_cast<IAccessible*>(tablero.get())));
}

const std::string& AccesibleTablero::ultimoAnuncio() const { return ctx_->observador.ultimo(); }

void AccesibleTablero::retener() { ctx_->observador.retener(); }

void AccesibleTablero::soltar() {
    if (const std::string dicho = ctx_->observador.soltar(); !dicho.empty()) anunciar(dicho);
}

void AccesibleTablero::enviar(DWORD evento, LONG id) const { NotifyWinEvent(evento, ctx_->hwnd, OBJID_CLIENT, id); }

void AccesibleTablero::posicionCambio() {
    Contexto& c = *ctx_;
    const vista::accesible::Cambios cambios = c.observador.mirar(*c.juego, *c.seleccion, c.enfocado());

    // A tile's object stands for the tile: tiles that left the hand are
    // destroyed, tiles that came are created, the others may now fit
    // elsewhere; the list's order changed with its members.
    for (const int indice : cambios.quitadas) enviar(EVENT_OBJECT_DESTROY, -indice);
    for (const int indice : cambios.nuevas) enviar(EVENT_OBJECT_CREATE, -indice);
    for (const int indice : cambios.descritas) enviar(EVENT_OBJECT_DESCRIPTIONCHANGE, -indice);
    if (cambios.manoReordenada) enviar(EVENT_OBJECT_REORDER, accesible::idHijo(Item{Tipo::Mano, 0}));

    // The board's name and its items' follow the language; the ends and the
    // counts follow the game.
    if (cambios.tableroRenombrado) enviar(EVENT_OBJECT_NAMECHANGE, CHILDID_SELF);
    for (const Item& item : cambios.renombrados) enviar(EVENT_OBJECT_NAMECHANGE, accesible::idHijo(item));

    // Another tile now at the selected place, or the selection moved: a new
    // item has the focus. Told before the announcement, which it would cut.
    if (cambios.foco) enviar(EVENT_OBJECT_FOCUS, accesible::idHijo(*cambios.foco));
    if (!cambios.anuncio.empty()) anunciar(cambios.anuncio);
}

void AccesibleTablero::nombrar(HWND hija, std::string_view nombre) {
    std::shared_ptr<std::wstring>& n = ctx_->nombradas[hija];
    std::wstring nuevo = ancho(nombre);
    if (!n) {
        n = std::make_shared<std::wstring>();
        accesible::renombrar(hija, *ctx_);
    } else if (*n == nuevo) {
        return;
    }
    // Objects already handed out read the new name too.
    *n = std::move(nuevo);
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hija, OBJID_CLIENT, CHILDID_SELF);
}

void AccesibleTablero::focoEntra() {
    Contexto& c = *ctx_;
    if (const auto foco = c.observador.focoEntra(*c.juego, *c.seleccion)) enviar(EVENT_OBJECT_FOCUS, accesible::idHijo(*foco));
}

void AccesibleTablero::anunciar(const std::string& texto) {
    if (avisar_ && despierto()) {
        if (!proveedor_) {
            const Contexto* c = ctx_.get();
            // Disconnected in the destructor, before the context goes.
            proveedor_ = uia::ProveedorVentana::crear(ctx_->hwnd, [c] { return c->nombreDelTablero(); });
        }
        Bstr dicho(ancho(texto));
        Bstr actividad(L"Quindor.Anuncio");
        if (proveedor_ && dicho.get() && actividad.get())
            avisar_(proveedor_.get(), uia::TipoAccionCompletada, uia::ProcesarTodos, dicho.get(), actividad.get());
    }
    // What Active Accessibility's readers follow: the alert item takes the
    // text and raises itself.
    const LONG id = accesible::idHijo(Item{Tipo::Anuncio, 0});
    enviar(EVENT_OBJECT_NAMECHANGE, id);
    enviar(EVENT_SYSTEM_ALERT, id);
}

}  // namespace quindor::win
