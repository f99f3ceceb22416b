#include "ui/windows/opciones.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>

#include <string>
#include <utility>

#include "engine/puertos.h"
#include "engine/textos.h"
#include "ui/fuentes.h"
#include "ui/texto_qt.h"

namespace quindor {

namespace {

// The place and size of every option button. The rows are 16 pixels apart,
// so at 13 pixels high neighbouring buttons never share a pixel of hit area.
constexpr QSize TamOpcion{97, 13};

// Fits a radio indicator into the button's 13-pixel height; everything else
// is the application's style.
class EstiloOpcion : public QProxyStyle {
public:
    int pixelMetric(PixelMetric m, const QStyleOption* opt, const QWidget* w) const override {
        if (m == PM_ExclusiveIndicatorWidth || m == PM_ExclusiveIndicatorHeight) return TamOpcion.height();
        return QProxyStyle::pixelMetric(m, opt, w);
    }
};

// An option button that answers a click anywhere in its area, not only on
// the indicator and the caption: the area is wider than most captions, and a
// click beside a short caption is meant for that option.
class Opcion : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

QPushButton* boton(QWidget* padre, const char* nombre, const textos::Par& texto, bool ingles,
                   const QRect& lugar) {
    auto* b = new QPushButton(qs(texto, ingles), padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setFont(fuentes::arial(8.25, true));
    b->setGeometry(lugar);
    return b;
}

}  // namespace

VentanaOpciones::VentanaOpciones(ajustes::Almacen& almacen, Pantalla& pantalla, std::function<void()> alConfirmar,
                                 QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      almacen_(almacen),
      pantalla_(pantalla),
      alConfirmar_(std::move(alConfirmar)) {
    const bool ingles = ajustes::esIngles(almacen_);
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(qs(textos::Opciones, ingles));
    // The client area sits at a fixed place on the screen; nothing moves it.
    setGeometry(152, 102, 243, 211);
    setFixedSize(243, 211);

    auto* frame1 = new QGroupBox(qs(textos::TipoPuntuacion, ingles), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(8, 8, 225, 65);
    auto* frame2 = new QGroupBox(qs(textos::NivelDificultad, ingles), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setGeometry(8, 80, 225, 81);
    for (QGroupBox* g : {frame1, frame2}) g->setFont(fuentes::arial(9, true));

    struct Fila {
        QGroupBox* grupo;
        const textos::Par& texto;
        int y;
    };
    const std::array<Fila, 5> opciones{{
        {frame1, textos::PorUnidad, 24},
        {frame1, textos::PorDecena, 40},
        {frame2, textos::Facil, 24},
        {frame2, textos::Medio, 40},
        {frame2, textos::Dificil, 56},
    }};
    auto* estilo = new EstiloOpcion;
    estilo->setParent(this);
    for (std::size_t i = 0; i < opciones.size(); ++i) {
        // Siblings inside one group are mutually exclusive, so each group
        // always has exactly one selected button.
        auto* b = new Opcion(qs(opciones[i].texto, ingles), opciones[i].grupo);
        b->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        // Set explicitly: the group's bold caption font would otherwise
        // propagate to its buttons.
        b->setFont(fuentes::msSans(8.25));
        b->setStyle(estilo);
        b->setGeometry(QRect(QPoint(16, opciones[i].y), TamOpcion));
        connect(b, &QRadioButton::clicked, this, &VentanaOpciones::alPulsarOpcion);
        opcion_[i] = b;
    }

    cancelar_ = boton(this, "Command1(0)", textos::Cancelar, ingles, QRect(80, 176, 73, 25));
    aceptar_ = boton(this, "Command1(1)", textos::Aceptar, ingles, QRect(160, 176, 73, 25));
    aceptar_->setDefault(true);
    connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);
    connect(aceptar_, &QPushButton::clicked, this, &VentanaOpciones::aceptar);

    cargar();
}

void VentanaOpciones::cargar() {
    cargando_ = true;
    cambiado_ = false;
    // The designed selection, which the stored values then override.
    opcion_[PorDecena]->setChecked(true);
    opcion_[Facil]->setChecked(true);

    const auto& almacen = almacen_;
    // Read as a truth value: anything but "0" means per unit.
    if (almacen.leer(ajustes::Puntuacion, 0) != "0") opcion_[PorUnidad]->setChecked(true);
    // The store only hands back "1", "2" or "3", so the index is always a
    // level button.
    const int nivel = std::stoi(almacen.leer(ajustes::Dificultad, 1));
    opcion_[static_cast<std::size_t>(Facil + nivel - 1)]->setChecked(true);
    cargando_ = false;
}

void VentanaOpciones::alPulsarOpcion() {
    // Clicking the button that is already selected counts too: the player
    // touched the settings, and accepting then asks before ending the game.
    if (!cargando_) cambiado_ = true;
}

void VentanaOpciones::aceptar() {
    if (cambiado_) {
        const bool ingles = ajustes::esIngles(almacen_);
        const auto respuesta =
            pantalla_.caja(textos::SeraTerminado.en_idioma(ingles), Caja::OkCancelarExclamacion);
        if (respuesta != Respuesta::Ok) {
            // The choices are dropped. Writing back what the store holds
            // keeps every meaning and turns a missing key into its default.
            reescribirGuardados();
            reject();
            return;
        }
        // The game is thrown away only for settings that will hold: a store
        // that refuses writes keeps the game, and the player is told.
        if (!reescribirGuardados()) {
            pantalla_.caja(textos::OpcionesNoGuardadas.en_idioma(ingles), Caja::OkExclamacion);
            reject();
            return;
        }
        // The owner ends the game here, before the new settings are stored:
        // a reply the computer makes at once in the next hand is still played
        // at the old level.
        if (alConfirmar_) alConfirmar_();
    }
    escribirSeleccion();
    accept();
}

bool VentanaOpciones::reescribirGuardados() {
    auto& almacen = almacen_;
    const bool puntuacion = almacen.escribir(ajustes::Puntuacion, almacen.leer(ajustes::Puntuacion, 0));
    const bool dificultad = almacen.escribir(ajustes::Dificultad, almacen.leer(ajustes::Dificultad, 1));
    return puntuacion && dificultad;
}

void VentanaOpciones::escribirSeleccion() {
    auto& almacen = almacen_;
    // Per unit is stored as a true byte, all bits set.
    almacen.escribir(ajustes::Puntuacion, opcion_[PorUnidad]->isChecked() ? "255" : "0");
    for (int nivel = 1; nivel <= 3; ++nivel)
        if (opcion_[static_cast<std::size_t>(Facil + nivel - 1)]->isChecked()) {
            almacen.escribir(ajustes::Dificultad, std::to_string(nivel));
            break;
        }
}

void VentanaOpciones::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Cancel)) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void mostrarOpciones(ajustes::Almacen& almacen, Pantalla& pantalla, QWidget* parent,
                     const std::function<void()>& alConfirmar) {
    VentanaOpciones ventana(almacen, pantalla, alConfirmar, parent);
    ventana.exec();
}

}  // namespace quindor
