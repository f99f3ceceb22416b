#include "ui/pantalla_qt.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

#include "ui/cajas.h"
#include "ui/tablero.h"
#include "ui/tablero_accesible.h"
#include "ui/texto_qt.h"
#include "ui/ventana_principal.h"
#include "ui/ventanas/aviso.h"
#include "ui/ventanas/hoja.h"
#include "ui/ventanas/resultado.h"

namespace quindor {

namespace {

// For the life of one window the game opens: the board's announcements made
// as it opens (the refresh before it) wait until the window is active, so a
// screen reader tells the window's words and focus first and then what
// happened; should the window never become active, they are told as it goes.
class Retencion : public QObject {
public:
    explicit Retencion(VentanaPrincipal& ventana)
        : principal_(&ventana), tablero_(ventana.findChild<Tablero*>()) {
        if (!tablero_) return;
        accesible::retener(*tablero_);
        qApp->installEventFilter(this);
    }
    ~Retencion() override { soltar(); }
    Retencion(const Retencion&) = delete;
    Retencion& operator=(const Retencion&) = delete;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        // Queued: the window's activation brings its focus event after it.
        if (ev->type() == QEvent::WindowActivate && obj != principal_ && obj->isWidgetType() &&
            static_cast<QWidget*>(obj)->isWindow())
            QMetaObject::invokeMethod(this, [this] { soltar(); }, Qt::QueuedConnection);
        return QObject::eventFilter(obj, ev);
    }

private:
    void soltar() {
        if (!tablero_) return;
        qApp->removeEventFilter(this);
        accesible::soltar(*tablero_);
        tablero_ = nullptr;
    }

    QPointer<VentanaPrincipal> principal_;
    QPointer<Tablero> tablero_;
};

}  // namespace

// Each window opens over an up-to-date board, so the player sees the position
// that the window speaks about.

void PantallaQt::Msg(std::string_view que) {
    const Retencion r(ventana_);
    ventana_.refrescar();
    mostrarAviso(&ventana_, qs(que), ventana_.windowTitle(), ventana_.ingles());
}

Respuesta PantallaQt::caja(std::string_view texto, Caja tipo) {
    const Retencion r(ventana_);
    ventana_.refrescar();
    return mostrarCaja(&ventana_, ventana_.windowTitle(), qs(texto), tipo, ventana_.ingles());
}

void PantallaQt::mostrarHoja() {
    const Retencion r(ventana_);
    ventana_.refrescar();
    ventana_.hoja().mostrar();
}

void PantallaQt::mostrarResultado(bool gano, std::string_view marcador) {
    const Retencion r(ventana_);
    ventana_.refrescar();
    quindor::mostrarResultado(&ventana_, gano, qs(marcador), ventana_.windowTitle(), ventana_.ingles());
}

void PantallaQt::cursorEspera(bool espera) { ventana_.espera(espera); }

void PantallaQt::iniciarTimer1() { ventana_.iniciarTimer1(); }

}  // namespace quindor
