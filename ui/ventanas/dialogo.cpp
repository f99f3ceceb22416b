#include "ui/ventanas/dialogo.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include "ui/arte/colores.h"
#include "ui/construir.h"

namespace quindor {

namespace vv = vista::ventanas;

namespace {

Qt::WindowFlags marco(const vv::Ventana& v) {
    if (v.herramienta) return Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

}  // namespace

Dialogo::Dialogo(const vv::Ventana& v, QWidget* parent)
    : QDialog(parent, marco(v)), centrada_(v.centrada), escapeCancela_(v.escapeCancela) {
    setObjectName(QString::fromStdString(v.id));
    setWindowTitle(QString::fromStdString(v.titulo));
    // What a screen reader reads as the window opens.
    setAccessibleDescription(QString::fromStdString(vv::descripcion(v)));
    // Never resized; the size is known before the controls, whose labels
    // grow within it.
    setFixedSize(v.cliente.ancho, v.cliente.alto);
    if (!centrada_) setGeometry(v.cliente.x, v.cliente.y, v.cliente.ancho, v.cliente.alto);
    if (v.fondo) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, colores::qcolor(*v.fondo));
        setPalette(pal);
        setAutoFillBackground(true);
    }
    controles_ = construir::controles(v, this);
    for (std::size_t i = 0; i < controles_.size(); ++i) {
        const vv::Accion a = v.controles[i].accion;
        if (auto* b = qobject_cast<QAbstractButton*>(controles_[i]); b && a != vv::Accion::Ninguna)
            connect(b, &QAbstractButton::clicked, this, [this, a] { accion(a); });
    }
}

QWidget* Dialogo::control(std::string_view id) const {
    const QString nombre = QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()));
    for (QWidget* w : controles_)
        if (w->objectName() == nombre) return w;
    return nullptr;
}

std::vector<bool> Dialogo::marcados() const {
    std::vector<bool> r;
    r.reserve(controles_.size());
    for (QWidget* w : controles_) {
        const auto* b = qobject_cast<const QAbstractButton*>(w);
        r.push_back(b && b->isCheckable() && b->isChecked());
    }
    return r;
}

void Dialogo::actualizar(const vv::Ventana& v) {
    setWindowTitle(QString::fromStdString(v.titulo));
    setAccessibleDescription(QString::fromStdString(vv::descripcion(v)));
    construir::actualizar(controles_, v);
}

void Dialogo::accion(vv::Accion a) {
    if (a == vv::Accion::Aceptar) accept();
    if (a == vv::Accion::Cancelar) reject();
}

void Dialogo::keyPressEvent(QKeyEvent* e) {
    // Where Escape must not drop the player's choices it does nothing: there
    // is no key for cancel.
    if (!escapeCancela_ && e->matches(QKeySequence::Cancel)) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Dialogo::showEvent(QShowEvent* e) {
    // Only the show that opens the window: a restore must not move it.
    if (centrada_ && !e->spontaneous()) centrar();
    QDialog::showEvent(e);
}

void Dialogo::centrar() {
    // Centre the outer window, frame included. Before the window is first
    // mapped its own frame may not be known yet; the frame of the window that
    // opened it comes from the same window manager and is the best guess.
    QMargins borde;
    if (const QWindow* w = windowHandle()) borde = w->frameMargins();
    if (borde.isNull() && parentWidget())
        if (const QWindow* w = parentWidget()->window()->windowHandle()) borde = w->frameMargins();

    const QScreen* pantalla = parentWidget() ? parentWidget()->window()->screen() : screen();
    if (!pantalla) pantalla = QGuiApplication::primaryScreen();
    if (!pantalla) return;
    const QRect area = pantalla->geometry();
    const QSize exterior = size().grownBy(borde);
    const QPoint esquina(area.x() + (area.width() - exterior.width()) / 2,
                         area.y() + (area.height() - exterior.height()) / 2);
    // Placed by its client area, which does not depend on how far the
    // platform already knows the frame.
    setGeometry(QRect(esquina + QPoint(borde.left(), borde.top()), size()));
}

}  // namespace quindor
