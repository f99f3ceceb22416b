#include "ui/ventanas/hoja.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "ui/arte/colores.h"
#include "ui/etiqueta.h"
#include "ui/fuentes.h"
#include "ui/texto_qt.h"
#include "ui/ventanas/ventana_fija.h"

namespace quindor {

namespace {

using colores::Azul;
using colores::RojoOscuro;
using ventana_fija::Alineacion;

// A solid black bar standing for a drawn line.
QFrame* raya(QWidget* padre, QRect r) {
    auto* f = new QFrame(padre);
    f->setGeometry(r);
    f->setAutoFillBackground(true);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, Qt::black);
    f->setPalette(pal);
    return f;
}

}  // namespace

VentanaHoja::VentanaHoja(const HojaPuntaje& hoja, std::function<bool()> ingles, QWidget* parent)
    : QDialog(parent), hoja_(hoja), ingles_(std::move(ingles)) {
    ventana_fija::preparar(*this, QRect(208, 102, 145, 281));

    auto* marco = new QFrame(this);
    marco->setFrameStyle(QFrame::Box | QFrame::Sunken);  // an etched border, no caption
    marco->setGeometry(8, 8, 129, 225);

    const QFont negrita = fuentes::arial(9, true);
    etiqueta(marco, QRect(8, 24, 57, 17), negrita, Alineacion, Azul)->setText(qs(textos::CabezaP1));
    etiqueta(marco, QRect(64, 24, 57, 17), negrita, Alineacion, Azul)->setText(qs(textos::CabezaCom));
    raya(marco, QRect(8, 40, 113, 1));   // under the heads
    raya(marco, QRect(64, 16, 1, 201));  // between the columns

    for (int i = 0; i < HojaPuntaje::Filas; ++i) {
        const auto k = static_cast<std::size_t>(i);
        label1_[k] = etiqueta(marco, QRect(16, 48 + 16 * i, 41, 17), negrita, Alineacion, RojoOscuro);
        label1_[k]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        label1_[k]->hide();
        label2_[k] = etiqueta(marco, QRect(72, 48 + 16 * i, 41, 17), negrita, Alineacion, RojoOscuro);
        label2_[k]->setObjectName(QStringLiteral("Label2_%1").arg(i));
        label2_[k]->hide();
    }
    // Made after the rows so they lie over the figures they strike through.
    // Two pixels thick, on the row's middle line y = 56 + 16i.
    for (int i = 0; i < HojaPuntaje::Filas - 1; ++i) {
        const auto k = static_cast<std::size_t>(i);
        line3_[k] = raya(marco, QRect(24, 55 + 16 * i, 25, 2));
        line3_[k]->setObjectName(QStringLiteral("Line3_%1").arg(i));
        line3_[k]->hide();
        line4_[k] = raya(marco, QRect(80, 55 + 16 * i, 25, 2));
        line4_[k]->setObjectName(QStringLiteral("Line4_%1").arg(i));
        line4_[k]->hide();
    }

    aceptar_ = ventana_fija::botonAceptar(this, QRect(8, 248, 129, 25), QString());
    connect(aceptar_, &QPushButton::clicked, this, &QWidget::hide);
}

int VentanaHoja::mostrar() {
    refrescar();
    return exec();
}

void VentanaHoja::refrescar() {
    const bool ingles = ingles_();
    setWindowTitle(qs(textos::Puntaje, ingles));
    aceptar_->setText(qs(textos::Aceptar, ingles));
    for (std::size_t i = 0; i < label1_.size(); ++i) {
        label1_[i]->setText(qs(hoja_.Label1[i]));
        label2_[i]->setText(qs(hoja_.Label2[i]));
        label1_[i]->setVisible(hoja_.filaVisible[i]);
        label2_[i]->setVisible(hoja_.filaVisible[i]);
    }
    for (std::size_t i = 0; i < line3_.size(); ++i) {
        line3_[i]->setVisible(hoja_.tachada[i]);
        line4_[i]->setVisible(hoja_.tachada[i]);
    }
}

// The close box works like OK: the sheet hides, keeping its rows, and is never
// destroyed. Hiding also ends a running exec().
void VentanaHoja::closeEvent(QCloseEvent* e) {
    e->ignore();
    hide();
}

}  // namespace quindor
