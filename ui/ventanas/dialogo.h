// A secondary window built from its description (vista/ventanas/): the
// frame, caption, place and background the description asks for, every
// control by ui/construir.h, Escape and the push buttons' actions; its
// accessible description is the window's words (vista::ventanas::descripcion). The
// windows in this folder only add what is their own: the options ask their
// flow before accepting, the score sheet is kept and refreshed.
#pragma once

#include <QDialog>

#include <string_view>
#include <vector>

#include "vista/ventanas/descripcion.h"

class QKeyEvent;
class QShowEvent;

namespace quindor {

class Dialogo : public QDialog {
    Q_OBJECT

public:
    // A tool window (a caption bar and a close box, as v.herramienta asks)
    // or a fixed dialog; its client area v.cliente.size(), at v.cliente's
    // corner on the screen, or centred on the screen each time it is shown.
    Dialogo(const vista::ventanas::Ventana& v, QWidget* parent);

    // The widget built for the control named id; nullptr when there is none.
    QWidget* control(std::string_view id) const;
    template <class T>
    T* control(std::string_view id) const {
        return qobject_cast<T*>(control(id));
    }

    // Each control's state, index for index with the description's controls,
    // as the layer reads a window's answer (vista/ventanas/cierre.h): an
    // option button selected.
    std::vector<bool> marcados() const;
    // The widget of control i of the description.
    QWidget* controlEn(std::size_t i) const { return i < controles_.size() ? controles_[i] : nullptr; }

protected:
    // Takes caption, texts, visibility, accessible names and the window's
    // words from a fresh description of this same window.
    void actualizar(const vista::ventanas::Ventana& v);
    // What a push button's action does: OK accepts, Cancel rejects.
    virtual void accion(vista::ventanas::Accion a);

    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void centrar();

    bool centrada_;
    bool escapeCancela_;
    std::vector<QWidget*> controles_;  // children, index for index with the description's controls
};

}  // namespace quindor
