#include "ui/ajustes/almacen_qt.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace quindor {

namespace {
// The one place that names the group: a setting's full key in the file.
QString clave(std::string_view c) {
    return QStringLiteral("Opciones/") + QString::fromLatin1(c.data(), static_cast<qsizetype>(c.size()));
}

}  // namespace

void nombrarAplicacion() {
    QCoreApplication::setOrganizationName(QStringLiteral("Quindor"));
    QCoreApplication::setApplicationName(QStringLiteral("Quindor"));
}

std::optional<std::string> AlmacenQt::leerCrudo(std::string_view c) const {
    QSettings s;
    // A damaged file still yields whatever keys it holds intact.
    if (s.status() == QSettings::AccessError) return std::nullopt;
    const QVariant v = s.value(clave(c));
    if (!v.isValid() || v.typeId() != QMetaType::QString) return std::nullopt;
    std::string texto = v.toString().toStdString();
    if (!ajustes::largoAdmitido(texto)) return std::nullopt;
    return texto;
}

bool AlmacenQt::escribir(std::string_view c, std::string_view valor) {
    const QString texto = QString::fromUtf8(valor.data(), static_cast<qsizetype>(valor.size()));
    {
        QSettings s;
        const QFileInfo archivo(s.fileName());
        if (s.status() == QSettings::AccessError || (archivo.exists() && (!archivo.isFile() || !archivo.isReadable())))
            return false;
        s.setValue(clave(c), texto);
        s.sync();
        if (s.status() == QSettings::AccessError) return false;
    }
    // Read back afresh, the writer closed.
    return ajustes::escrituraConfirmada(*this, c, valor);
}

}  // namespace quindor
