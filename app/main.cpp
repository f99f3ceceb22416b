// Builds the store, the engine and the main window, and runs the event loop.
#include <QApplication>

#include "game/azar.h"
#include "game/juego.h"
#include "ui/pantalla_qt.h"
#include "ui/settings/almacen_qt.h"
#include "ui/ventana_principal.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quindor.Quindor"));
    AlmacenQt almacen;
    quindor::AzarReloj azar;
    PantallaQt pantalla;
    quindor::Juego juego(almacen, azar, pantalla);
    VentanaPrincipal ventana(juego);
    pantalla.conectar(&ventana);
    ventana.cargar();
    ventana.show();
    return app.exec();
}
