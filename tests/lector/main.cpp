// The real game window on a fixed deal, for the screen-reader test
// (tests/lector/orca.sh): the same tiles every run, so what the screen reader
// says is the same every run. The language and every other setting come from
// the ordinary settings store, which the script points at a folder of its own.
//
// The deals: tests/lector/reparto.h.
//
// Runs until the script stops it (SIGTERM or SIGINT, which quit the event loop
// cleanly) or, should the script die without doing so, for three minutes.
#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <unistd.h>

#include "testing/azar_guion.h"
#include "tests/lector/reparto.h"
#include "ui/sesion.h"
#include "ui/ajustes/almacen_qt.h"

namespace {

// The longest a run may keep the window open when nobody stops it.
constexpr int LimiteMs = 3 * 60 * 1000;

// The write end of the pipe a signal is passed through to the event loop: a
// signal handler may only make async-signal-safe calls such as write().
int tuberia[2] = {-1, -1};

extern "C" void alSenal(int) {
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(tuberia[1], &c, 1);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quindor::nombrarAplicacion();

    if (::pipe(tuberia) != 0) return 2;
    QSocketNotifier aviso(tuberia[0], QSocketNotifier::Read);
    QObject::connect(&aviso, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::signal(SIGTERM, alSenal);
    std::signal(SIGINT, alSenal);
    QTimer::singleShot(LimiteMs, &app, &QCoreApplication::quit);

    quindor::AlmacenQt almacen;
    quindor::AzarGuion azar;
    quindor::prueba::lector::repartir(azar);
    quindor::Sesion sesion(almacen, azar);
    quindor::VentanaPrincipal& ventana = sesion.ventana();
    ventana.cargar();
    ventana.show();
    return app.exec();
}
