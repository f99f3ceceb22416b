// Pieces shared by the game's small fixed windows: the frame, the grey
// background, where their labels put their text, and the OK button. Every
// position is in pixels from the top-left corner of the parent's client area,
// as the windows were laid out.
#pragma once

#include <QDialog>
#include <QPalette>
#include <QPushButton>
#include <QRect>

#include "ui/arte/colores.h"
#include "ui/fuentes.h"

namespace quindor {

namespace ventana_fija {

// The frame of every secondary window: a tool window with a caption bar and a
// close box only, never resized. cliente is the client area on the screen;
// the caption bar comes on top of it.
inline void preparar(QDialog& d, QRect cliente, bool fondoGris = true) {
    d.setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    d.setFixedSize(cliente.size());
    d.setGeometry(cliente);
    if (fondoGris) {
        QPalette pal = d.palette();
        pal.setColor(QPalette::Window, colores::GrisClaro);
        d.setPalette(pal);
        d.setAutoFillBackground(true);
    }
}

// Where the small windows' labels put their text: at the top of the box,
// horizontally centred, which is where the layouts expect to see it.
inline constexpr Qt::Alignment Alineacion = Qt::AlignHCenter | Qt::AlignTop;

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
