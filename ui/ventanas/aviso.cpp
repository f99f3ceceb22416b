#include "ui/ventanas/aviso.h"

#include "ui/arte/adornos.h"
#include "ui/arte/dibujo.h"
#include "ui/etiqueta.h"
#include "ui/fuentes.h"
#include "ui/texto_qt.h"
#include "ui/ventanas/ventana_fija.h"

namespace quindor {

Aviso::Aviso(const QString& texto, const QString& caption, bool ingles, QWidget* parent)
    : QDialog(parent) {
    ventana_fija::preparar(*this, QRect(214, 174, 181, 100));
    setWindowTitle(caption);

    // The bubble first, so the text is drawn over it.
    auto* burbuja = new art::Dibujo(art::TamBurbuja, [](QPainter& p) { art::burbuja(p); }, this);
    burbuja->move(32, 8);
    auto* computadora = new art::Dibujo(art::TamCaja, [](QPainter& p) { art::computadora(p); }, this);
    computadora->move(8, 56);

    QLabel* mensaje = etiqueta(this, QRect(40, 24, 129, 25), fuentes::arial(9, true), ventana_fija::Alineacion,
                               colores::Negro);
    mensaje->setText(texto);

    QPushButton* aceptar = ventana_fija::botonAceptar(this, QRect(96, 64, 73, 25), qs(textos::Aceptar, ingles));
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
}

void mostrarAviso(QWidget* parent, const QString& texto, const QString& caption, bool ingles) {
    Aviso aviso(texto, caption, ingles, parent);
    aviso.exec();
}

}  // namespace quindor
