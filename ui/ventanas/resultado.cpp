#include "ui/ventanas/resultado.h"

#include "ui/arte/adornos.h"
#include "ui/arte/colores.h"
#include "ui/arte/dibujo.h"
#include "ui/etiqueta.h"
#include "ui/fuentes.h"
#include "ui/texto_qt.h"
#include "ui/ventanas/ventana_fija.h"

namespace quindor {

VentanaResultado::VentanaResultado(bool gano, const QString& marcador, const QString& caption, bool ingles,
                                   QWidget* parent)
    : QDialog(parent) {
    // Keeps the system's dialog colour rather than the grey of the other windows.
    ventana_fija::preparar(*this, QRect(107, 23, 272, 122), false);
    setWindowTitle(caption);

    // Both faces show the same mood: two smiles for a win, two frowns for a loss.
    const auto cara = [gano](QPainter& p) { art::carita(p, gano); };
    auto* izquierda = new art::Dibujo(art::TamCaja, cara, this);
    izquierda->setObjectName(QStringLiteral("Image1_0"));
    izquierda->move(8, 24);
    auto* derecha = new art::Dibujo(art::TamCaja, cara, this);
    derecha->setObjectName(QStringLiteral("Image1_1"));
    derecha->move(224, 24);

    // The verdict stays green whichever way the game went.
    QLabel* veredicto = etiqueta(this, QRect(48, 29, 169, 25), fuentes::arial(15.75, true),
                                 ventana_fija::Alineacion, colores::VerdeVeredicto);
    veredicto->setObjectName(QStringLiteral("Label1"));
    veredicto->setText(qs(gano ? textos::Gana : textos::Pierde, ingles));

    QLabel* puntos = etiqueta(this, QRect(8, 56, 249, 17), fuentes::msSans(8.25, true),
                              ventana_fija::Alineacion, palette().color(QPalette::WindowText));
    puntos->setObjectName(QStringLiteral("Label2"));
    puntos->setText(marcador);

    QPushButton* aceptar = ventana_fija::botonAceptar(this, QRect(184, 88, 73, 25), qs(textos::Aceptar, ingles));
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
}

void mostrarResultado(QWidget* parent, bool gano, const QString& marcador, const QString& caption,
                      bool ingles) {
    VentanaResultado ventana(gano, marcador, caption, ingles, parent);
    ventana.exec();
}

}  // namespace quindor
