/*
 * Builds the two framed panels at the board's right, both given the same look by vestir. PanelPozo
 * reads the game's state each time it paints: one face-down picture for each set entry of Quedan,
 * at the place lugar gives its index. Its button's clicks are passed on as the signal pulsado.
 * PanelTotales places two fixed captions and two value labels, whose texts and spoken names
 * mostrar sets.
 */
#include "ui/paneles.h"

#include <QLabel>
#include <QPainter>

#include <utility>
#include <QPushButton>

#include "engine/juego.h"
#include "ui/fuentes.h"
#include "ui/texto_qt.h"
#include "ui/arte/colores.h"
#include "ui/etiqueta.h"

namespace quindor {

namespace {

// Window is the background that setAutoFillBackground paints, and WindowText colours the plain
// one-pixel box line.
void vestir(QFrame* f) {
    f->setFrameStyle(QFrame::Box | QFrame::Plain);
    f->setLineWidth(1);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, colores::Tapete);
    pal.setColor(QPalette::WindowText, colores::TapeteBorde);
    f->setPalette(pal);
    f->setAutoFillBackground(true);
}
}  // namespace

PanelPozo::PanelPozo(const Juego& juego, std::shared_ptr<art::Stock> stock, QWidget* padre)
    : QFrame(padre), juego_(juego), stock_(std::move(stock)), boton_(new QPushButton(this)) {
    setGeometry(512, 8, 105, 225);
    vestir(this);
    boton_->setObjectName(QString::fromLatin1(NombreBoton));
    boton_->setGeometry(8, 192, 89, 25);
    boton_->setFont(fuentes::arial(8.25, true));
    boton_->setFocusPolicy(Qt::NoFocus);
    connect(boton_, &QPushButton::clicked, this, &PanelPozo::pulsado);
}

void PanelPozo::ponerTexto(const QString& texto) { boton_->setText(texto); }

// Indices 0 to 6 fill a left column from y 16 in 24-pixel steps, and 7 to 11 fill a right column
// (9 gives 56,64). Index 13 sits at y 136, and any other index above 11 at y 160.
QPoint PanelPozo::lugar(int i) {
    if (i <= 6) return {8, 16 + 24 * i};
    if (i <= 11) return {56, 16 + 24 * (i - 7)};
    return {56, i == 13 ? 136 : 160};
}

void PanelPozo::paintEvent(QPaintEvent* ev) {
    // The frame and its background are drawn first, so the tile pictures lie over them.
    QFrame::paintEvent(ev);
    QPainter p(this);
    const QPixmap& dorso = stock_->dorso(devicePixelRatioF());
    for (int i = 0; i < static_cast<int>(juego_.estado().Quedan.size()); ++i)
        if (juego_.estado().Quedan[i]) p.drawPixmap(lugar(i), dorso);
}

PanelTotales::PanelTotales(QWidget* padre) : QFrame(padre) {
    setGeometry(512, 232, 105, 65);
    vestir(this);
    const QFont negrita = fuentes::arial(9, true);
    const Qt::Alignment izquierda = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment derecha = Qt::AlignRight | Qt::AlignVCenter;
    etiqueta(this, QRect(16, 16, 25, 17), negrita, izquierda, colores::Azul, qs(textos::TotalP1));
    etiqueta(this, QRect(16, 40, 33, 17), negrita, izquierda, colores::Azul, qs(textos::TotalCom));
    totales_[0] = etiqueta(this, QRect(40, 16, 57, 17), negrita, derecha, colores::RojoOscuro);
    totales_[1] = etiqueta(this, QRect(40, 40, 57, 17), negrita, derecha, colores::RojoOscuro);
    for (int i = 0; i < 2; ++i) totales_[i]->setObjectName(QStringLiteral("Label4(%1)").arg(i));
}

void PanelTotales::mostrar(const QString& jugador, const QString& com, bool ingles) {
    totales_[0]->setText(jugador);
    totales_[1]->setText(com);
    // "P1:" and "Com:" beside a number read as nothing: each total is named
    // with whose it is.
    totales_[0]->setAccessibleName(qs(textos::TotalJugador, ingles).arg(jugador));
    totales_[1]->setAccessibleName(qs(textos::TotalComNombre, ingles).arg(com));
}

}  // namespace quindor
