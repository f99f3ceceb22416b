// Builds the store, the engine and the main window, and runs the event loop.
#include <QApplication>

#include "engine/azar.h"
#include "ui/sesion.h"
#include "ui/ajustes/almacen_qt.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quindor::nombrarAplicacion();
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quindor.Quindor"));
    quindor::AlmacenQt almacen;
    quindor::AzarReloj azar;
    quindor::Sesion sesion(almacen, azar);
    quindor::VentanaPrincipal& ventana = sesion.ventana();
    ventana.cargar();
    ventana.show();
    return app.exec();
}
