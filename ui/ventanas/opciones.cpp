#include "ui/ventanas/opciones.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>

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

VentanaOpciones::VentanaOpciones(vista::Opciones& flujo, QWidget* parent) : VentanaOpciones(nullptr, &flujo, parent) {}

VentanaOpciones::VentanaOpciones(ajustes::Almacen& almacen, Pantalla& pantalla, std::function<void()> alConfirmar,
                                 QWidget* parent)
    : VentanaOpciones(std::make_unique<vista::Opciones>(almacen, pantalla, std::move(alConfirmar)), nullptr, parent) {}

VentanaOpciones::VentanaOpciones(std::unique_ptr<vista::Opciones> propio, vista::Opciones* flujo, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      propio_(std::move(propio)),
      flujo_(propio_ ? *propio_ : *flujo) {
    const bool ingles = flujo_.ingles();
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
        connect(b, &QRadioButton::clicked, this, [this] { flujo_.pulsada(); });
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
    flujo_.cargar([this](const vista::EleccionOpciones& e) {
        // The designed selection, which the stored values then override.
        opcion_[PorDecena]->setChecked(true);
        opcion_[Facil]->setChecked(true);
        if (e.porUnidad) opcion_[PorUnidad]->setChecked(true);
        opcion_[static_cast<std::size_t>(Facil + e.nivel - 1)]->setChecked(true);
    });
}

vista::EleccionOpciones VentanaOpciones::eleccion() const {
    vista::EleccionOpciones e;
    e.porUnidad = opcion_[PorUnidad]->isChecked();
    for (int nivel = 1; nivel <= 3; ++nivel)
        if (opcion_[static_cast<std::size_t>(Facil + nivel - 1)]->isChecked()) e.nivel = nivel;
    return e;
}

void VentanaOpciones::aceptar() {
    if (flujo_.aceptar(eleccion()))
        accept();
    else
        reject();
}

void VentanaOpciones::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Cancel)) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void mostrarOpciones(vista::Opciones& flujo, QWidget* parent) {
    VentanaOpciones ventana(flujo, parent);
    ventana.exec();
}

void mostrarOpciones(ajustes::Almacen& almacen, Pantalla& pantalla, QWidget* parent,
                     const std::function<void()>& alConfirmar) {
    vista::Opciones flujo(almacen, pantalla, alConfirmar);
    mostrarOpciones(flujo, parent);
}

}  // namespace quindor
