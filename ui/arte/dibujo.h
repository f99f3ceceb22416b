// A fixed-size picture painted straight from one of the art routines in every
// paint event, so it is sharp at whatever device pixel ratio the screen has.
// It paints nothing behind the picture, so the parent's background shows
// through, and it takes no mouse events, which go to the window beneath.
#pragma once

#include <QPainter>
#include <QWidget>

#include <functional>
#include <utility>

namespace quindor::art {

class Dibujo : public QWidget {
public:
    using Pinta = std::function<void(QPainter&)>;

    Dibujo(QSize tam, Pinta pinta, QWidget* padre) : QWidget(padre), pinta_(std::move(pinta)) {
        setFixedSize(tam);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!pinta_) return;
        QPainter p(this);
        pinta_(p);
    }

private:
    Pinta pinta_;
};

}  // namespace quindor::art
