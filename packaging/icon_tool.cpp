// Paints the application icon for the desktop's icon theme, from the same
// drawing the window uses, so the two never drift apart. Run at build time:
//
//   quindor-icon-tool <output dir> <application id> <size>...
//
// writes <output dir>/hicolor/<n>x<n>/apps/<id>.png for each size n given and
// <output dir>/hicolor/scalable/apps/<id>.svg. Built with Qt SVG, the SVG is
// the drawing itself in vectors; without it, the SVG wraps the 256 px
// picture. Needs no display.
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QSaveFile>
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>

#ifdef QUINDOR_ICON_SVG
#include <QSvgGenerator>
#endif

#include <memory>

#include "ui/arte/adornos.h"
#include "ui/arte/trazos.h"

namespace {

namespace art = quindor::art;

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

// The icon painted at lado x lado pixels and encoded as PNG; empty on failure.
QByteArray pngDe(int lado) {
    const QImage img = art::pixmap(QSize(lado, lado), 1, [lado](QPainter& p) {
                           p.scale(lado / qreal(art::TamIcono.width()),
                                   lado / qreal(art::TamIcono.height()));
                           art::icono(p);
                       }).toImage();
    if (img.size() != QSize(lado, lado)) {
        err() << "painted " << img.width() << "x" << img.height() << " instead of " << lado
              << Qt::endl;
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
    return escribir(QStringLiteral("%1/hicolor/%2x%2/apps/%3.png").arg(carpeta).arg(lado).arg(id),
                    datos);
}

#ifdef QUINDOR_ICON_SVG
bool svg(const QString& carpeta, const QString& id) {
    QByteArray datos;
    QBuffer b(&datos);
    b.open(QIODevice::WriteOnly);
    QSvgGenerator g;
    g.setOutputDevice(&b);
    g.setSize(art::TamIcono);
    g.setViewBox(QRect(QPoint(0, 0), art::TamIcono));
    g.setTitle(QStringLiteral("Quindor"));
    g.setDescription(QStringLiteral("Tiles toppling one onto the next"));
    {
        QPainter p(&g);
        art::icono(p);
    }
    // The generator gives the root's size in millimetres; the icon theme
    // wants plain user units, matching the view box.
    QString texto = QString::fromUtf8(datos);
    static const QRegularExpression tam(QStringLiteral(R"re(width="[^"]*mm" height="[^"]*mm")re"));
    texto.replace(tam, QStringLiteral(R"(width="%1" height="%2")")
                           .arg(art::TamIcono.width())
                           .arg(art::TamIcono.height()));
    return escribir(QStringLiteral("%1/hicolor/scalable/apps/%2.svg").arg(carpeta, id),
                    texto.toUtf8());
}
#else
bool svg(const QString& carpeta, const QString& id) {
    const QByteArray datos = pngDe(256);
    if (datos.isEmpty()) return false;
    const QString texto =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" "
            "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
            "width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">\n"
            "<title>Quindor</title>\n"
            "<image width=\"%1\" height=\"%2\" xlink:href=\"data:image/png;base64,%3\"/>\n"
            "</svg>\n")
            .arg(art::TamIcono.width())
            .arg(art::TamIcono.height())
            .arg(QString::fromLatin1(datos.toBase64()));
    return escribir(QStringLiteral("%1/hicolor/scalable/apps/%2.svg").arg(carpeta, id),
                    texto.toUtf8());
}
#endif

}  // namespace

int main(int argc, char** argv) {
    // Build machines often have no display and no session: paint off screen
    // and give Qt a private runtime folder rather than a warning.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QTemporaryDir> sesion;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        sesion = std::make_unique<QTemporaryDir>();
        if (sesion->isValid()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(sesion->path()));
    }
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        err() << "usage: quindor-icon-tool <output dir> <application id> <size>..." << Qt::endl;
        return 2;
    }
    const QString& carpeta = args[1];
    const QString& id = args[2];
    for (qsizetype i = 3; i < args.size(); ++i) {
        bool ok = false;
        const int lado = args[i].toInt(&ok);
        if (!ok || lado < 1 || lado > 1024) {
            err() << "bad icon size: " << args[i] << Qt::endl;
            return 2;
        }
        if (!png(carpeta, id, lado)) return 1;
    }
    return svg(carpeta, id) ? 0 : 1;
}
