// Pieces shared by the game's small fixed windows: the frame, the grey
// background and the absolutely placed labels and buttons they are built of.
// Every position is in pixels from the top-left corner of the parent's client
// area, as the windows were laid out.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRect>

#include "ui/fuentes.h"

namespace quindor {

namespace ventana_fija {

inline const QColor GrisClaro(192, 192, 192);

// The frame of every secondary window: a tool window with a caption bar and a
// close box only, never resized. cliente is the client area on the screen;
// the caption bar comes on top of it.
inline void preparar(QDialog& d, QRect cliente, bool fondoGris = true) {
    d.setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    d.setFixedSize(cliente.size());
    d.setGeometry(cliente);
    if (fondoGris) {
        QPalette pal = d.palette();
        pal.setColor(QPalette::Window, GrisClaro);
        d.setPalette(pal);
        d.setAutoFillBackground(true);
    }
}

// A transparent label. Its text sits at the top of its box, horizontally
// centred, which is where the layouts expect to see it.
inline QLabel* etiqueta(QWidget* padre, QRect r, const QFont& fuente, QColor color) {
    auto* l = new QLabel(padre);
    l->setGeometry(r);
    l->setFont(fuente);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    return l;
}

// The OK button: bold Arial 8.25 pt and the dialog's default, so Enter presses
// it.
inline QPushButton* botonAceptar(QDialog* padre, QRect r, const QString& texto) {
    auto* b = new QPushButton(texto, padre);
    b->setGeometry(r);
    b->setFont(fuentes::arial(8.25, true));
    b->setDefault(true);
    return b;
}

}  // namespace ventana_fija

}  // namespace quindor
