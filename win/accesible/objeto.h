// One object of the board's tree (win/accesible_win.h draws it): the board,
// the hand's list, a tile, an end, a count, the announcement. It holds
// nothing of the game: every answer is read from the game and the board layer
// when asked, so no answer is stale. Calls on a child id are passed to that
// child's own object.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <memory>
#include <utility>

#include "win/accesible/contexto.h"
#include "win/com.h"
#include "win/objeto_com.h"

namespace quindor::win::accesible {

class Objeto final : public ObjetoCom<Interfaz<IAccessible, IDispatch>> {
public:
    static ComPtr<Objeto> crear(std::shared_ptr<Contexto> ctx, Nodo nodo);

    // ---- IDispatch: screen readers call IAccessible directly; there is no
    // type library to describe it by.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* cuantos) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;

    // ---- IAccessible: the tree
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** padre) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* cuantos) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT id, IDispatch** hijo) override;

    // ---- what an item says
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT id, BSTR* nombre) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT id, BSTR* valor) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT id, BSTR* descripcion) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT id, VARIANT* rol) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT id, VARIANT* estado) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT id, BSTR* ayuda) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* archivo, VARIANT, LONG* tema) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT id, BSTR* atajo) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT id, BSTR* accion) override;

    // ---- the focus and the selection
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* foco) override;
    // The hand's selection is its selected tile.
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* seleccion) override;
    // The selection and the lay are the keyboard's and the mouse's: a screen
    // reader gets no way of its own to make a move.
    HRESULT STDMETHODCALLTYPE accSelect(LONG, VARIANT) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override;

    // ---- where it is
    HRESULT STDMETHODCALLTYPE accLocation(LONG* x, LONG* y, LONG* ancho, LONG* alto, VARIANT id) override;
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* encontrado) override;
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direccion, VARIANT desde, VARIANT* destino) override;

    // The item's box on the screen; the whole client area for the board.
    RECT lugar() const;
    // Child i of this object (1-based) as a VARIANT: every item is an object
    // of its own, so always an IDispatch.
    HRESULT valorDeHijo(LONG i, VARIANT* v);

private:
    Objeto(std::shared_ptr<Contexto> ctx, Nodo nodo) : ctx_(std::move(ctx)), nodo_(nodo) {}
    ~Objeto() override = default;

    // Child windows of the board.
    LONG ventanas() const;
    // The child with this id, as win/accesible_win.h describes the ids.
    HRESULT buscarHijo(LONG id, ComPtr<IDispatch>& d);
    // The object to ask for child id v, or none when it is this one.
    HRESULT delegado(const VARIANT& v, ComPtr<IAccessible>& otro);
    // A question about child id v: answered by this object (propio) or
    // passed to the child's object (metodo).
    template <class Salida, class Propio>
    HRESULT preguntar(const VARIANT& v, Salida* salida, HRESULT (STDMETHODCALLTYPE IAccessible::*metodo)(VARIANT, Salida*),
                      Propio propio);
    HRESULT valorDe(const vista::accesible::Item& item, VARIANT* v);
    LONG papel() const;
    DWORD estados() const;

    Vivo vivo_;
    std::shared_ptr<Contexto> ctx_;
    Nodo nodo_;
};

}  // namespace quindor::win::accesible
