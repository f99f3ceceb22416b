#include "ui/paneles.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "engine/juego.h"
#include "ui/fuentes.h"
#include "ui/texto_qt.h"

namespace quindor {

namespace {
const QColor Verde(0, 192, 0);
const QColor Azul(0, 0, 255);
const QColor RojoOscuro(192, 0, 0);

void vestir(QFrame* f) {
    f->setFrameStyle(QFrame::Box | QFrame::Plain);
    f->setLineWidth(1);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, Verde);
    pal.setColor(QPalette::WindowText, QColor(0, 96, 0));
    f->setPalette(pal);
    f->setAutoFillBackground(true);
}

QLabel* etiqueta(QWidget* padre, const QString& texto, QRect donde, const QColor& color, Qt::Alignment al) {
    auto* l = new QLabel(texto, padre);
    l->setGeometry(donde);
    l->setFont(fuentes::arial(9, true));
    l->setAlignment(al | Qt::AlignVCenter);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    return l;
}
}  // namespace

PanelPozo::PanelPozo(const Juego& juego, art::Stock& stock, QWidget* padre)
    : QFrame(padre), juego_(juego), stock_(stock), boton_(new QPushButton(this)) {
    setGeometry(512, 8, 105, 225);
    vestir(this);
    boton_->setGeometry(8, 192, 89, 25);
    boton_->setFont(fuentes::arial(8.25, true));
    boton_->setFocusPolicy(Qt::NoFocus);
}

QPoint PanelPozo::lugar(int i) {
    if (i <= 6) return {8, 16 + 24 * i};
    if (i <= 11) return {56, 16 + 24 * (i - 7)};
    return {56, i == 13 ? 136 : 160};
}

void PanelPozo::paintEvent(QPaintEvent* ev) {
    QFrame::paintEvent(ev);
    QPainter p(this);
    const QPixmap& dorso = stock_.dorso(devicePixelRatioF());
    for (int i = 0; i < static_cast<int>(juego_.estado().Quedan.size()); ++i)
        if (juego_.estado().Quedan[i]) p.drawPixmap(lugar(i), dorso);
}

PanelTotales::PanelTotales(QWidget* padre) : QFrame(padre) {
    setGeometry(512, 232, 105, 65);
    vestir(this);
    etiqueta(this, qs(textos::TotalP1), QRect(16, 16, 25, 17), Azul, Qt::AlignLeft);
    etiqueta(this, qs(textos::TotalCom), QRect(16, 40, 33, 17), Azul, Qt::AlignLeft);
    totales_[0] = etiqueta(this, QString(), QRect(40, 16, 57, 17), RojoOscuro, Qt::AlignRight);
    totales_[1] = etiqueta(this, QString(), QRect(40, 40, 57, 17), RojoOscuro, Qt::AlignRight);
}

void PanelTotales::mostrar(const QString& jugador, const QString& com) {
    totales_[0]->setText(jugador);
    totales_[1]->setText(com);
}

}  // namespace quindor
