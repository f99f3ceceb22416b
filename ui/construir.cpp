#include "ui/construir.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>

#include "ui/arte/colores.h"
#include "ui/arte/imagen_qt.h"
#include "ui/fuentes.h"
#include "vista/ventanas/dibujos.h"

namespace quindor::construir {

namespace vv = vista::ventanas;

namespace {

QString texto(const std::string& s) { return QString::fromStdString(s); }
QRect rect(const vista::Rect& r) { return QRect(r.x, r.y, r.ancho, r.alto); }

Qt::Alignment alineacion(const vv::Control& c) {
    const Qt::Alignment vertical = c.arriba ? Qt::AlignTop : Qt::AlignVCenter;
    switch (c.alinear) {
    case vv::Alinear::Izquierda: break;
    case vv::Alinear::Centro: return Qt::AlignHCenter | vertical;
    case vv::Alinear::Derecha: return Qt::AlignRight | vertical;
    }
    return Qt::AlignLeft | vertical;
}

void colorear(QWidget* w, QPalette::ColorRole papel, vista::Color c) {
    QPalette pal = w->palette();
    pal.setColor(papel, colores::qcolor(c));
    w->setPalette(pal);
}

// A label's place: its box, grown as far as its text needs.
void colocar(QLabel* l, const vv::Control& c) {
    const int ancho = l->parentWidget() ? l->parentWidget()->width() : c.lugar.x + c.lugar.ancho;
    l->setGeometry(rect(vv::ensanchar(c.lugar, l->sizeHint().width(), c.alinear, ancho)));
}

// One of the layer's pictures, drawn at the screen's ratio when first shown
// there. It paints nothing around the picture, so the window's background
// shows through, and takes no mouse events.
class Cuadro : public QWidget {
public:
    Cuadro(vv::Dibujo dibujo, QWidget* padre) : QWidget(padre), dibujo_(dibujo) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const qreal dpr = devicePixelRatioF();
        if (dpr != dpr_) {
            pixeles_ = vv::dibujo(dibujo_, dpr);
            dpr_ = dpr;
        }
        QPainter p(this);
        arte::pintar(p, QPoint(0, 0), pixeles_, dpr);
    }

private:
    vv::Dibujo dibujo_;
    vista::Imagen pixeles_;
    qreal dpr_ = 0;  // the ratio pixeles_ was drawn at; none yet
};

// Qt-only: the style's radio indicator is taller than the 13 pixels the
// option buttons have, and would be cut; this one fits the button's height.
// Everything else is the application's style.
class EstiloOpcion : public QProxyStyle {
public:
    explicit EstiloOpcion(int lado) : lado_(lado) {}
    int pixelMetric(PixelMetric m, const QStyleOption* opt, const QWidget* w) const override {
        if (m == PM_ExclusiveIndicatorWidth || m == PM_ExclusiveIndicatorHeight) return lado_;
        return QProxyStyle::pixelMetric(m, opt, w);
    }

private:
    int lado_;
};

// Qt-only: an option button that answers a click anywhere in its box, not
// only on the indicator and the caption: the box is wider than most
// captions, and a click beside a short caption is meant for that option.
class Opcion : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

QWidget* crear(const vv::Control& c, QWidget* padre) {
    switch (c.clase) {
    case vv::Clase::Etiqueta: {
        auto* l = new QLabel(padre);
        // Plain text always: an address must never be taken for markup.
        l->setTextFormat(Qt::PlainText);
        l->setText(texto(c.texto));
        l->setFont(fuentes::de(c.letra));
        l->setAlignment(alineacion(c));
        if (c.color) colorear(l, QPalette::WindowText, *c.color);
        colocar(l, c);
        return l;
    }
    case vv::Clase::Boton: {
        auto* b = new QPushButton(texto(c.texto), padre);
        b->setFont(fuentes::de(c.letra));
        b->setDefault(c.predeterminado);
        return b;
    }
    case vv::Clase::Opcion: {
        // Siblings inside one group are mutually exclusive.
        auto* o = new Opcion(texto(c.texto), padre);
        o->setFont(fuentes::de(c.letra));  // not the group's bold caption face
        auto* estilo = new EstiloOpcion(c.lugar.alto);
        estilo->setParent(padre->window());  // outlives every button of the window
        o->setStyle(estilo);
        o->setChecked(c.marcado);
        return o;
    }
    case vv::Clase::Grupo: {
        auto* g = new QGroupBox(texto(c.texto), padre);
        g->setFont(fuentes::de(c.letra));
        return g;
    }
    case vv::Clase::Recuadro: {
        auto* f = new QFrame(padre);
        f->setFrameStyle(QFrame::Box | QFrame::Sunken);  // an etched border, no caption
        return f;
    }
    case vv::Clase::Raya: {
        auto* f = new QFrame(padre);
        f->setAutoFillBackground(true);
        colorear(f, QPalette::Window, c.color.value_or(vista::colores::Negro));
        return f;
    }
    case vv::Clase::Dibujo: return new Cuadro(c.dibujo, padre);
    case vv::Clase::Panel: {
        // A plain frame that paints nothing: the board shows through.
        auto* f = new QFrame(padre);
        if (c.color) colorear(f, QPalette::Window, *c.color);
        return f;
    }
    }
    return new QWidget(padre);
}

}  // namespace

QWidget* control(const vv::Control& c, QWidget* padre) {
    QWidget* w = crear(c, padre);
    w->setObjectName(texto(c.id));
    if (!qobject_cast<QLabel*>(w)) w->setGeometry(rect(c.lugar));
    if (!c.nombreAccesible.empty()) w->setAccessibleName(texto(c.nombreAccesible));
    if (!c.visible) w->hide();
    return w;
}

std::vector<QWidget*> controles(const vv::Ventana& v, QWidget* padre) {
    std::vector<QWidget*> ws;
    ws.reserve(v.controles.size());
    for (const vv::Control& c : v.controles) {
        const bool dentro = c.dentro >= 0 && c.dentro < static_cast<int>(ws.size());
        ws.push_back(control(c, dentro ? ws[static_cast<std::size_t>(c.dentro)] : padre));
    }
    return ws;
}

void actualizar(QWidget* w, const vv::Control& c) {
    const QString t = texto(c.texto);
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text() != t) l->setText(t);
        colocar(l, c);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (b->text() != t) b->setText(t);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (g->title() != t) g->setTitle(t);
    }
    // Set only when it changes: a name set anew is told to the screen
    // reader again.
    const QString nombre = texto(c.nombreAccesible);
    if (w->accessibleName() != nombre) w->setAccessibleName(nombre);
    if (w->isHidden() == c.visible) w->setVisible(c.visible);
}

void actualizar(const std::vector<QWidget*>& ws, const vv::Ventana& v) {
    for (std::size_t i = 0; i < ws.size() && i < v.controles.size(); ++i) actualizar(ws[i], v.controles[i]);
}

}  // namespace quindor::construir
