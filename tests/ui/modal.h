// Answers the next modal window from a 0 ms repeating timer: it waits for
// QApplication::activeModalWidget(), records what it saw, then acts on it.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QMessageBox>
#include <functional>

// Runs accion on the next modal widget that appears within the deadline.
// Start it before the call that opens the window. A window that opens over
// another modal one is told apart by cual: only a widget it accepts counts.
inline void alAbrirModal(std::function<void(QWidget*)> accion, int plazoMs = 5000,
                         std::function<bool(QWidget*)> cual = {}) {
    auto* timer = new QTimer(qApp);  // owned by the application, deletes itself once done
    QElapsedTimer reloj;
    reloj.start();
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, reloj, accion = std::move(accion), plazoMs,
                                               cual = std::move(cual)]() {
        QWidget* w = QApplication::activeModalWidget();
        if (w && cual && !cual(w)) w = nullptr;
        if (!w && reloj.elapsed() < plazoMs) return;
        timer->stop();
        timer->deleteLater();
        if (w) accion(w);
    });
    timer->start();
}

// Accepts only a message box showing this text.
inline std::function<bool(QWidget*)> cajaCon(const QString& texto) {
    return [texto](QWidget* w) {
        auto* caja = qobject_cast<QMessageBox*>(w);
        return caja && caja->text() == texto;
    };
}
