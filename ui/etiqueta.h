// The labels of the main window's panels and of the small windows: placed
// absolutely, in pixels from the top-left corner of the parent's client area,
// as the windows were laid out.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QRect>
#include <QString>

#include <optional>

// A transparent label. color, when given, is its text's colour; without it
// the label keeps the one its parent passes down.
inline QLabel* etiqueta(QWidget* padre, QRect lugar, const QFont& fuente, Qt::Alignment alineacion,
                        std::optional<QColor> color = std::nullopt, const QString& texto = QString()) {
    auto* l = new QLabel(texto, padre);
    l->setGeometry(lugar);
    l->setFont(fuente);
    l->setAlignment(alineacion);
    if (color) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, *color);
        l->setPalette(pal);
    }
    return l;
}
