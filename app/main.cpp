// Builds the store, the engine and the main window, and runs the event loop.
#include <QApplication>

#include "engine/azar.h"
#include "engine/juego.h"
#include "ui/pantalla_qt.h"
#include "ui/settings/almacen_qt.h"
#include "ui/ventana_principal.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quindor::nombrarAplicacion();
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quindor.Quindor"));
    quindor::AlmacenQt almacen;
    quindor::AzarReloj azar;
    quindor::PantallaQt pantalla;
    quindor::Juego juego(almacen, azar, pantalla);
    quindor::VentanaPrincipal ventana(juego);
    pantalla.conectar(&ventana);
    ventana.cargar();
    ventana.show();
    return app.exec();
}
