// Answers the next modal window from a 0 ms repeating timer: it waits for
// QApplication::activeModalWidget(), records what it saw, then acts on it.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>

// Runs accion on the next modal widget that appears within the deadline.
// Start it before the call that opens the window.
inline void alAbrirModal(std::function<void(QWidget*)> accion, int plazoMs = 5000) {
    auto* timer = new QTimer(qApp);  // owned by the application, deletes itself once done
    QElapsedTimer reloj;
    reloj.start();
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, reloj, accion = std::move(accion), plazoMs]() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w && reloj.elapsed() < plazoMs) return;
        timer->stop();
        timer->deleteLater();
        if (w) accion(w);
    });
    timer->start();
}
