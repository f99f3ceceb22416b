#include "ui/cajas.h"

#include <QMessageBox>
#include <QPushButton>

#include "ui/texto_qt.h"

namespace quindor {

Respuesta mostrarCaja(QWidget* padre, const QString& titulo, const QString& texto, Caja tipo, bool ingles) {
    QMessageBox caja(padre);
    caja.setWindowTitle(titulo);
    caja.setText(texto);
    switch (tipo) {
    case Caja::SiNoPregunta:
        caja.setIcon(QMessageBox::Question);
        caja.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        caja.setDefaultButton(QMessageBox::Yes);
        break;
    case Caja::OkExclamacion:
        caja.setIcon(QMessageBox::Warning);
        caja.setStandardButtons(QMessageBox::Ok);
        break;
    case Caja::OkCancelarExclamacion:
        caja.setIcon(QMessageBox::Warning);
        caja.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        caja.setDefaultButton(QMessageBox::Ok);
        break;
    }
    const struct {
        QMessageBox::StandardButton boton;
        const textos::Par& texto;
    } nombres[] = {{QMessageBox::Yes, textos::Si}, {QMessageBox::No, textos::No},
                   {QMessageBox::Ok, textos::CajaAceptar}, {QMessageBox::Cancel, textos::Cancelar}};
    for (const auto& n : nombres)
        if (QAbstractButton* b = caja.button(n.boton)) b->setText(qs(n.texto, ingles));
    switch (caja.exec()) {
    case QMessageBox::Yes: return Respuesta::Si;
    case QMessageBox::Ok: return Respuesta::Ok;
    case QMessageBox::Cancel: return Respuesta::Cancelar;
    default: return tipo == Caja::SiNoPregunta ? Respuesta::No : Respuesta::Cancelar;
    }
}

}  // namespace quindor
