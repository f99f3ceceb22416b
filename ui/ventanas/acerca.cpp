#include "ui/ventanas/acerca.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>

#include "ui/arte/adornos.h"
#include "ui/arte/colores.h"
#include "ui/arte/dibujo.h"
#include "ui/etiqueta.h"
#include "ui/fuentes.h"
#include "ui/texto_qt.h"

namespace quindor {
using colores::RojoOscuro;

namespace {

// The places suit the window's original fonts; the metric-compatible ones
// that stand in for them can set a caption a few pixels wider. Such a label
// grows away from the side its text is aligned to, within the window, rather
// than clipping its text.
void sinRecorte(QLabel* l, int anchoVentana) {
    const int falta = l->sizeHint().width() - l->width();
    if (falta <= 0) return;
    QRect r = l->geometry();
    const Qt::Alignment a = l->alignment();
    if (a & Qt::AlignRight) {
        r.setLeft(r.left() - falta);
    } else if (a & Qt::AlignHCenter) {
        r.setLeft(r.left() - falta / 2);
        r.setRight(r.right() + falta - falta / 2);
    } else {
        r.setRight(r.right() + falta);
    }
    r.setLeft(std::max(0, r.left()));
    r.setRight(std::min(anchoVentana - 1, r.right()));
    l->setGeometry(r);
}

}  // namespace

VentanaAcerca::VentanaAcerca(bool ingles, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(qs(textos::AcercaTitulo, ingles));
    setFixedSize(260, 172);

    auto* icono = new art::Dibujo(art::TamIcono, [](QPainter& p) { art::icono(p); }, this);
    icono->setObjectName(QStringLiteral("Image1"));
    icono->move(8, 16);

    etiqueta(this, QRect(46, 16, 193, 25), fuentes::times(14.25, true), Qt::AlignRight | Qt::AlignTop, RojoOscuro,
             qs(textos::Titulo, ingles))
        ->setObjectName(QStringLiteral("Label1(0)"));
    etiqueta(this, QRect(48, 40, 193, 17), fuentes::times(9.75, true), Qt::AlignRight | Qt::AlignTop, RojoOscuro,
             qs(textos::Version, ingles))
        ->setObjectName(QStringLiteral("Label1(1)"));

    const QString creditos = qs(textos::Creditos, ingles);
    auto* label2 = etiqueta(this, QRect(0, 64, 257, 41), fuentes::msSans(8.25), Qt::AlignHCenter | Qt::AlignTop,
                            std::nullopt, creditosVisibles(creditos));
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setAccessibleName(creditos);

    auto* logo = new art::Dibujo(art::TamLogo, [](QPainter& p) { art::logo(p); }, this);
    logo->setObjectName(QStringLiteral("Picture2"));
    logo->move(8, 120);

    etiqueta(this, QRect(9, 152, 105, 17), fuentes::arial(8.25), Qt::AlignLeft | Qt::AlignTop, RojoOscuro,
             qs(textos::Web))
        ->setObjectName(QStringLiteral("Label3(1)"));

    for (QLabel* l : findChildren<QLabel*>()) {
        // Plain text always: an address must never be taken for markup.
        l->setTextFormat(Qt::PlainText);
        sinRecorte(l, width());
    }

    auto* ok = new QPushButton(qs(textos::Aceptar, ingles), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setFont(fuentes::arial(8.25, true));
    ok->setGeometry(176, 140, 73, 25);
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QString VentanaAcerca::creditosVisibles(const QString& creditos) {
    QString s = creditos;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

void VentanaAcerca::showEvent(QShowEvent* e) {
    // Only the show that opens the window: a restore must not move it.
    if (!e->spontaneous()) centrar();
    QDialog::showEvent(e);
}

void VentanaAcerca::centrar() {
    // Centre the outer window, frame included. Before the window is first
    // mapped its own frame may not be known yet; the frame of the window that
    // opened it comes from the same window manager and is the best guess.
    QMargins marco;
    if (const QWindow* w = windowHandle()) marco = w->frameMargins();
    if (marco.isNull() && parentWidget())
        if (const QWindow* w = parentWidget()->window()->windowHandle()) marco = w->frameMargins();

    const QScreen* pantalla = parentWidget() ? parentWidget()->window()->screen() : screen();
    if (!pantalla) pantalla = QGuiApplication::primaryScreen();
    if (!pantalla) return;
    const QRect area = pantalla->geometry();
    const QSize exterior = size().grownBy(marco);
    const QPoint esquina(area.x() + (area.width() - exterior.width()) / 2,
                         area.y() + (area.height() - exterior.height()) / 2);
    // Placed by its client area, which does not depend on how far the
    // platform already knows the frame.
    setGeometry(QRect(esquina + QPoint(marco.left(), marco.top()), size()));
}

void mostrarAcerca(QWidget* parent, bool ingles) {
    VentanaAcerca ventana(ingles, parent);
    ventana.exec();
}

}  // namespace quindor
