// Writes the application icon for the desktop's icon theme from the window
// icon's drawing in the board layer (vista/arte/iconos.h), drawn afresh at
// each size, so the two never drift apart. Run at build time:
//
//   quindor-icon-tool <output dir> <application id> <size>...
//
// writes <output dir>/hicolor/<n>x<n>/apps/<id>.png for each size n given and
// <output dir>/hicolor/scalable/apps/<id>.svg, which wraps the 256 px
// picture: the drawing exists as pixels only. Needs no display.
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <QTextStream>

#include <cstdlib>

#include "ui/arte/imagen_qt.h"
#include "vista/arte/iconos.h"

namespace {

namespace vista_arte = quindor::vista::arte;

QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

bool escribir(const QString& ruta, const QByteArray& datos) {
    if (!QDir().mkpath(QFileInfo(ruta).absolutePath())) {
        err() << "cannot create the folder for " << ruta << Qt::endl;
        return false;
    }
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size() || !f.commit()) {
        err() << "cannot write " << ruta << ": " << f.errorString() << Qt::endl;
        return false;
    }
    return true;
}

// The icon drawn at lado x lado pixels and encoded as PNG; empty on failure.
QByteArray pngDe(int lado) {
    const QImage img = quindor::arte::imagen(vista_arte::icono(lado / static_cast<double>(vista_arte::TamIcono)), 1);
    if (img.size() != QSize(lado, lado)) {
        err() << "drew " << img.width() << "x" << img.height() << " instead of " << lado << Qt::endl;
        return {};
    }
    QByteArray datos;
    QBuffer b(&datos);
    b.open(QIODevice::WriteOnly);
    if (!img.save(&b, "PNG")) {
        err() << "cannot encode the " << lado << " px icon" << Qt::endl;
        return {};
    }
    return datos;
}

bool png(const QString& carpeta, const QString& id, int lado) {
    const QByteArray datos = pngDe(lado);
    if (datos.isEmpty()) return false;
    return escribir(QStringLiteral("%1/hicolor/%2x%2/apps/%3.png").arg(carpeta).arg(lado).arg(id), datos);
}

bool svg(const QString& carpeta, const QString& id) {
    const QByteArray datos = pngDe(256);
    if (datos.isEmpty()) return false;
    const QString texto =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" "
            "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
            "width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n"
            "<title>Quindor</title>\n"
            "<image width=\"%1\" height=\"%1\" xlink:href=\"data:image/png;base64,%2\"/>\n"
            "</svg>\n")
            .arg(vista_arte::TamIcono)
            .arg(QString::fromLatin1(datos.toBase64()));
    return escribir(QStringLiteral("%1/hicolor/scalable/apps/%2.svg").arg(carpeta, id), texto.toUtf8());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        err() << "usage: quindor-icon-tool <output dir> <application id> <size>..." << Qt::endl;
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]);
    const QString id = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int lado = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || lado < 1 || lado > 1024) {
            err() << "bad icon size: " << argv[i] << Qt::endl;
            return 2;
        }
        if (!png(carpeta, id, lado)) return 1;
    }
    return svg(carpeta, id) ? 0 : 1;
}
