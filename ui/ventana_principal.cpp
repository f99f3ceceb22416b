/*
 * Builds the main window from the board layer's description: the board as central widget with its
 * accessible interface, the native controls wired to the command object, the menus wired to
 * ordenar(), the score sheet and the single-shot relay timer. Every player action goes to mando_,
 * and the window only mirrors the game back through refrescar() and aplicarIdioma(). cargar() runs
 * before the window is shown, and showEvent() sets the icon and centres the window again once its
 * frame exists.
 */
#include "ui/ventana_principal.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include "engine/juego.h"
#include "ui/arte/dibujos.h"
#include "ui/cajas.h"
#include "ui/construir.h"
#include "ui/tablero.h"
#include "ui/tablero_accesible.h"
#include "ui/teclado.h"
#include "ui/texto_qt.h"
#include "ui/ventanas/acerca.h"
#include "ui/ventanas/hoja.h"
#include "ui/ventanas/opciones.h"
#include "vista/mando.h"
#include "vista/opciones.h"
#include "vista/ventanas/principal.h"

namespace quindor {

namespace vv = vista::ventanas;

namespace {

// Function key n gives Fn (1 gives F1); otherwise an uppercase letter gives Ctrl plus that letter
// ('C' gives Ctrl+C); otherwise there is no shortcut. The arithmetic relies on Qt's F keys and
// letter keys being consecutive codes.
QKeySequence secuencia(const vv::Atajo& a) {
    if (a.funcion > 0) return QKeySequence(Qt::Key_F1 + (a.funcion - 1));
    if (a.letra != 0) return QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_A + (a.letra - 'A')));
    return {};
}

}  // namespace

VentanaPrincipal::VentanaPrincipal(const Juego& juego, vista::Mando& mando, ajustes::Almacen& almacen,
                                   Pantalla& pantalla, QWidget* padre)
    : QMainWindow(padre, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                             Qt::CustomizeWindowHint),
      juego_(juego),
      mando_(mando),
      almacen_(almacen),
      pantalla_(pantalla) {
    tablero_ = new Tablero(juego_, mando_, this);
    // The board gets its accessible interface right after it is built and before it is shown, as
    // seguir() requires.
    accesible::seguir(*tablero_);
    tablero_->setObjectName(QStringLiteral("Tablero"));
    setCentralWidget(tablero_);

    const vv::Ventana v = vv::principal(juego_);
    controles_ = construir::controles(v, tablero_);
    QPushButton* boton = nullptr;
    // controles_ matches v.controles index for index, so widget k's action is
    // v.controles[k].accion. Widgets that are not push buttons, and any other actions, get no
    // connection here.
    for (std::size_t k = 0; k < v.controles.size(); ++k) {
        auto* b = qobject_cast<QPushButton*>(controles_[k]);
        if (!b) continue;
        const vv::Accion accion = v.controles[k].accion;
        switch (accion) {
        case vv::Accion::Pedir:
            boton = b;
            connect(b, &QPushButton::clicked, this, [this] { mando_.pulsarBoton(); });
            break;
        case vv::Accion::FlechaDerecha:
        case vv::Accion::FlechaIzquierda: {
            // Index 0 is the right arrow and 1 the left, the order enlazar() takes and the index
            // passed to desplazar().
            const int i = accion == vv::Accion::FlechaDerecha ? 0 : 1;
            flechas_[i] = b;
            connect(b, &QPushButton::clicked, this, [this, i] { mando_.desplazar(i); });
            break;
        }
        default: break;
        }
    }

    // Keyboard play: the button and the arrows join the board's Tab chain.
    tablero_->teclado().enlazar(boton, flechas_[0], flechas_[1]);

    // The sheet reads the language through a callback, so it follows a later switch without being
    // rebuilt.
    hoja_ = new VentanaHoja(juego_.estado().hoja, [this] { return juego_.ingles(); }, this);

    // timer1_ fires once, vista::MsRelevo ms after iniciarTimer1(), and then calls
    // mando_.relevo().
    timer1_.setSingleShot(true);
    timer1_.setInterval(vista::MsRelevo);
    connect(&timer1_, &QTimer::timeout, this, [this] { mando_.relevo(); });

    crearMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

VentanaPrincipal::~VentanaPrincipal() = default;

void VentanaPrincipal::crearMenus() {
    for (const vv::Menu& m : vv::barraMenus(juego_.ingles())) {
        QMenu* menu = menuBar()->addMenu(qs(m.texto));
        menu->setObjectName(qs(m.id));
        menus_.push_back(menu);
        for (const vv::ItemMenu& item : m.items) {
            // Separators get an action too, so acciones_ holds one entry per item, separators
            // included; aplicarIdioma() walks both lists in step and relies on this.
            QAction* a = item.separador ? menu->addSeparator() : menu->addAction(qs(item.texto));
            a->setObjectName(qs(item.id));
            a->setShortcut(secuencia(item.atajo));
            a->setCheckable(item.marcable);
            a->setChecked(item.marcado);
            const vv::Orden orden = item.orden;
            if (orden != vv::Orden::Ninguna) connect(a, &QAction::triggered, this, [this, orden] { ordenar(orden); });
            acciones_.push_back(a);
        }
    }
}

void VentanaPrincipal::ordenar(vv::Orden orden) {
    switch (orden) {
    case vv::Orden::Ninguna: break;
    case vv::Orden::Nuevo: mando_.nuevoJuego(); break;
    case vv::Orden::Centrar: centrar(); break;
    case vv::Orden::Salir: close(); break;
    case vv::Orden::Opciones:
        vista::ordenOpciones(mando_, almacen_, pantalla_,
                             [this](vista::Opciones& flujo) { mostrarOpciones(flujo, this); });
        break;
    case vv::Orden::Espanol:
    case vv::Orden::Ingles: cambiarIdioma(orden == vv::Orden::Ingles); break;
    case vv::Orden::Acerca:
        mando_.abrirDelJugador([this](Juego& juego) {
            mostrarAcerca(this, juego.ingles());
            return true;
        });
        break;
    }
}

void VentanaPrincipal::aplicarIdioma(bool ingles) {
    // The caption follows with the next refresh, from the window's
    // description.
    std::size_t k = 0;
    // k walks the flat acciones_ across every menu while barra is nested, and each loop stops as
    // soon as its list runs out.
    const std::vector<vv::Menu> barra = vv::barraMenus(ingles);
    for (std::size_t i = 0; i < barra.size() && i < menus_.size(); ++i) {
        menus_[i]->setTitle(qs(barra[i].texto));
        for (const vv::ItemMenu& item : barra[i].items) {
            if (k >= acciones_.size()) return;
            QAction* a = acciones_[k++];
            if (!item.separador) a->setText(qs(item.texto));
            a->setChecked(item.marcado);
        }
    }
}

void VentanaPrincipal::cambiarIdioma(bool ingles) {
    // The click toggled the item's check: when the language stays, the
    // checks go back to where the game's language has them.
    if (!vista::elegirIdioma(mando_, almacen_, ingles, [this](bool en) { aplicarIdioma(en); }))
        aplicarIdioma(juego_.ingles());
}

void VentanaPrincipal::cargar() {
    centrar();
    aplicarIdioma(juego_.ingles());
    mando_.ejecutar([](Juego& juego) {
        juego.iniciar();
        return true;
    });
}

void VentanaPrincipal::centrar() {
    const QScreen* pantalla = screen();
    if (!pantalla) return;
    // The window is centred on the screen's full geometry. Example: a 1920-wide screen and an
    // 800-wide outer size give x = 560.
    const QRect disponible = pantalla->geometry();
    // The outer size: the board, the menu bar and the frame (known once shown).
    const QSize marco = QSize(Tablero::Ancho, Tablero::Alto + menuBar()->sizeHint().height()) +
                        (frameGeometry().size() - geometry().size());
    move(disponible.x() + (disponible.width() - marco.width()) / 2,
         disponible.y() + (disponible.height() - marco.height()) / 2);
}

void VentanaPrincipal::refrescar() {
    const vv::Ventana v = vv::principal(juego_);
    setWindowTitle(qs(v.titulo));
    construir::actualizar(controles_, v);
    tablero_->update();
    tablero_->posicionCambio();
}

bool VentanaPrincipal::ingles() const { return juego_.ingles(); }

bool VentanaPrincipal::event(QEvent* ev) {
    // A window opening over the board takes the mouse: a drag under way ends.
    if (ev->type() == QEvent::WindowBlocked) tablero_->cancelarArrastre();
    return QMainWindow::event(ev);
}

void VentanaPrincipal::showEvent(QShowEvent* ev) {
    QMainWindow::showEvent(ev);
    // An icon already set means the first show has been handled, so later shows and restores do
    // nothing here.
    if (!windowIcon().isNull()) return;
    // The icon is drawn once the board is on screen, not before it; and the
    // window is centred again now that its frame is known.
    QTimer::singleShot(0, this, [this] {
        setWindowIcon(arte::iconoVentana());
        centrar();
    });
}

void VentanaPrincipal::closeEvent(QCloseEvent* ev) {
    const bool ingles = juego_.ingles();
    // mando_.salir() decides whether to quit and may call the lambda to ask the player; the lambda
    // returns true only for Yes. The language is read once, before asking.
    const bool salir = mando_.salir([&] {
        return mostrarCaja(this, windowTitle(), qs(vista::ventanas::preguntaSalir(ingles)), Caja::SiNoPregunta, ingles) ==
               Respuesta::Si;
    });
    if (salir)
        ev->accept();
    else
        ev->ignore();
}

void VentanaPrincipal::espera(bool espera) {
    if (espera)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
    tablero_->espera(espera);
}

}  // namespace quindor
