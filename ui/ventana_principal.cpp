#include "ui/ventana_principal.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include <memory>

#include "engine/juego.h"
#include "ui/arte/adornos.h"
#include "ui/arte/stock.h"
#include "ui/cajas.h"
#include "ui/fuentes.h"
#include "ui/paneles.h"
#include "ui/tablero.h"
#include "ui/teclado.h"
#include "ui/texto_qt.h"
#include "ui/ventanas/acerca.h"
#include "ui/ventanas/hoja.h"
#include "ui/ventanas/opciones.h"
#include "vista/mando.h"
#include "vista/opciones.h"

namespace quindor {

VentanaPrincipal::VentanaPrincipal(const Juego& juego, vista::Mando& mando, ajustes::Almacen& almacen,
                                   Pantalla& pantalla, QWidget* padre)
    : QMainWindow(padre, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                             Qt::CustomizeWindowHint),
      juego_(juego),
      mando_(mando),
      almacen_(almacen),
      pantalla_(pantalla) {
    // Shared by the board and the boneyard panel, each of which keeps it for
    // as long as it lives: the window's own members die before its children.
    const auto stock = std::make_shared<art::Stock>();
    tablero_ = new Tablero(juego_, mando_, stock, this);
    tablero_->setObjectName(QStringLiteral("Tablero"));
    setCentralWidget(tablero_);

    pozo_ = new PanelPozo(juego_, stock, tablero_);
    pozo_->setObjectName(QStringLiteral("Frame1"));
    totales_ = new PanelTotales(tablero_);
    totales_->setObjectName(QStringLiteral("Frame2"));
    connect(pozo_, &PanelPozo::pulsado, this, [this] { mando_.pulsarBoton(); });

    const QString textos[2] = {qs(textos::FlechaDerecha), qs(textos::FlechaIzquierda)};
    const int lefts[2] = {37, 477};
    for (int i = 0; i < 2; ++i) {
        flechas_[i] = new QPushButton(textos[i], tablero_);
        flechas_[i]->setObjectName(QStringLiteral("Command3(%1)").arg(i));
        flechas_[i]->setGeometry(lefts[i], 149, 20, 20);
        flechas_[i]->setFont(fuentes::msSans(8.25));
        flechas_[i]->setFocusPolicy(Qt::NoFocus);
        flechas_[i]->hide();
        connect(flechas_[i], &QPushButton::clicked, this, [this, i] { mando_.desplazar(i); });
    }

    // Keyboard play: the button and the arrows join the board's Tab chain.
    tablero_->teclado().enlazar(pozo_->findChild<QPushButton*>(PanelPozo::NombreBoton), flechas_[0],
                                flechas_[1]);

    hoja_ = new VentanaHoja(juego_.estado().hoja, [this] { return juego_.ingles(); }, this);

    timer1_.setSingleShot(true);
    timer1_.setInterval(25);
    connect(&timer1_, &QTimer::timeout, this, [this] { mando_.relevo(); });

    crearMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

VentanaPrincipal::~VentanaPrincipal() = default;

void VentanaPrincipal::crearMenus() {
    menuJuego_ = menuBar()->addMenu(QString());
    menuJuego_->setObjectName(QStringLiteral("mnuJuego"));
    menu1_[0] = menuJuego_->addAction(QString());
    menu1_[0]->setShortcut(Qt::Key_F2);
    menu1_[1] = menuJuego_->addAction(QString());
    menu1_[1]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    menu1_[2] = menuJuego_->addSeparator();
    menu1_[3] = menuJuego_->addAction(QString());
    menu1_[3]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    for (int i = 0; i < 4; ++i) menu1_[i]->setObjectName(QStringLiteral("Menu1(%1)").arg(i));
    connect(menu1_[0], &QAction::triggered, this, [this] { mando_.nuevoJuego(); });
    connect(menu1_[1], &QAction::triggered, this, &VentanaPrincipal::centrar);
    connect(menu1_[3], &QAction::triggered, this, &QWidget::close);

    menuConfig_ = menuBar()->addMenu(QString());
    menuConfig_->setObjectName(QStringLiteral("mnuConfig"));
    opciones_ = menuConfig_->addAction(QString());
    opciones_->setObjectName(QStringLiteral("Menu2(0)"));
    connect(opciones_, &QAction::triggered, this,
            [this] {
                vista::ordenOpciones(mando_, almacen_, pantalla_,
                                     [this](vista::Opciones& flujo) { mostrarOpciones(flujo, this); });
            });

    QMenu* menuIdioma = menuBar()->addMenu(qs(textos::MenuIdioma));
    menuIdioma->setObjectName(QStringLiteral("mnuIdioma"));
    idioma_[0] = menuIdioma->addAction(qs(textos::IdiomaEs));
    idioma_[1] = menuIdioma->addAction(qs(textos::IdiomaEn));
    for (int i = 0; i < 2; ++i) {
        idioma_[i]->setObjectName(QStringLiteral("mnuIdioma(%1)").arg(i));
        idioma_[i]->setCheckable(true);
        connect(idioma_[i], &QAction::triggered, this, [this, i](bool marcado) { cambiarIdioma(i, marcado); });
    }

    QMenu* menuAyuda = menuBar()->addMenu(qs(textos::MenuAyuda));
    menuAyuda->setObjectName(QStringLiteral("mnuAyuda"));
    acerca_ = menuAyuda->addAction(QString());
    acerca_->setObjectName(QStringLiteral("mnuAcerca"));
    connect(acerca_, &QAction::triggered, this, [this] {
        mando_.abrirDelJugador([this](Juego& juego) {
            mostrarAcerca(this, juego.ingles());
            return true;
        });
    });
}

void VentanaPrincipal::aplicarIdioma(bool ingles) {
    setWindowTitle(qs(textos::Titulo, ingles));
    menuJuego_->setTitle(qs(textos::MenuJuego, ingles));
    menu1_[0]->setText(qs(textos::Nuevo, ingles));
    menu1_[1]->setText(qs(textos::Centrar, ingles));
    menu1_[3]->setText(qs(textos::Salir, ingles));
    menuConfig_->setTitle(qs(textos::MenuConfig, ingles));
    opciones_->setText(qs(textos::Opciones, ingles));
    acerca_->setText(qs(textos::Acerca, ingles));
    // The arrows' pictures say nothing to a screen reader: their names say
    // what they do.
    flechas_[0]->setAccessibleName(qs(textos::MueveDerecha, ingles));
    flechas_[1]->setAccessibleName(qs(textos::MueveIzquierda, ingles));
}

void VentanaPrincipal::cambiarIdioma(int indice, bool marcado) {
    // A click on the item already checked changes nothing.
    if (!marcado) {
        idioma_[indice]->setChecked(true);
        return;
    }
    mando_.ejecutar([this, indice](Juego& juego) {
        // A language the store would not take is not switched to.
        if (!vista::cambiarIdioma(juego, almacen_, indice == 1)) {
            idioma_[indice]->setChecked(false);
            return false;
        }
        idioma_[1 - indice]->setChecked(false);
        aplicarIdioma(indice == 1);
        return true;
    });
}

void VentanaPrincipal::cargar() {
    centrar();
    const bool ingles = juego_.ingles();
    idioma_[ingles ? 1 : 0]->setChecked(true);
    aplicarIdioma(ingles);
    mando_.ejecutar([](Juego& juego) {
        juego.iniciar();
        return true;
    });
}

void VentanaPrincipal::centrar() {
    const QScreen* pantalla = screen();
    if (!pantalla) return;
    const QRect disponible = pantalla->geometry();
    // The outer size: the board, the menu bar and the frame (known once shown).
    const QSize marco = QSize(Tablero::Ancho, Tablero::Alto + menuBar()->sizeHint().height()) +
                        (frameGeometry().size() - geometry().size());
    move(disponible.x() + (disponible.width() - marco.width()) / 2,
         disponible.y() + (disponible.height() - marco.height()) / 2);
}

void VentanaPrincipal::refrescar() {
    for (int i = 0; i < 2; ++i) flechas_[i]->setVisible(juego_.estado().linea.Command3[i]);
    pozo_->ponerTexto(qs(juego_.estado().Boton));
    totales_->mostrar(qs(juego_.estado().hoja.Label4[0]), qs(juego_.estado().hoja.Label4[1]), juego_.ingles());
    pozo_->update();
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
    if (!windowIcon().isNull()) return;
    // The icon is painted once the board is on screen, not before it; and the
    // window is centred again now that its frame is known.
    QTimer::singleShot(0, this, [this] {
        setWindowIcon(art::iconoVentana());
        centrar();
    });
}

void VentanaPrincipal::closeEvent(QCloseEvent* ev) {
    const bool ingles = juego_.ingles();
    const bool salir = mando_.salir([&] {
        return mostrarCaja(this, windowTitle(), qs(textos::SalirPregunta, ingles), Caja::SiNoPregunta, ingles) ==
               Respuesta::Si;
    });
    if (salir)
        ev->accept();
    else
        ev->ignore();
}

}  // namespace quindor
