#include "ui/cajas.h"

#include <QMessageBox>
#include <QPushButton>

#include <vector>

#include "vista/ventanas/cajas.h"

namespace quindor {

namespace {

// Qt-only: the box's buttons are Qt's standard ones, renamed, so that Qt
// places them as the desktop expects for their roles and knows which one
// Escape and the close box press.
QMessageBox::StandardButton estandar(Respuesta r) {
    switch (r) {
    case Respuesta::Si: return QMessageBox::Yes;
    case Respuesta::No: return QMessageBox::No;
    case Respuesta::Ok: return QMessageBox::Ok;
    case Respuesta::Cancelar: break;
    }
    return QMessageBox::Cancel;
}

}  // namespace

Respuesta mostrarCaja(QWidget* padre, const QString& titulo, const QString& texto, Caja tipo, bool ingles) {
    namespace vv = vista::ventanas;
    const vv::DescripcionCaja d = vv::caja(titulo.toStdString(), texto.toStdString(), tipo, ingles);
    QMessageBox caja(padre);
    caja.setWindowTitle(QString::fromStdString(d.titulo));
    caja.setText(QString::fromStdString(d.texto));
    caja.setIcon(d.icono == vv::IconoCaja::Pregunta ? QMessageBox::Question : QMessageBox::Warning);
    std::vector<QPushButton*> botones;
    for (const vv::BotonCaja& b : d.botones) {
        QPushButton* boton = caja.addButton(estandar(b.respuesta));
        boton->setText(QString::fromStdString(b.texto));
        botones.push_back(boton);
    }
    if (d.predeterminado >= 0 && d.predeterminado < static_cast<int>(botones.size()))
        caja.setDefaultButton(botones[static_cast<std::size_t>(d.predeterminado)]);
    caja.exec();
    for (std::size_t i = 0; i < botones.size(); ++i)
        if (caja.clickedButton() == botones[i]) return d.botones[i].respuesta;
    return d.alCerrar;
}

}  // namespace quindor
