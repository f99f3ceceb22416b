#include "ui/settings/almacen_qt.h"

#include <QFileInfo>
#include <QSettings>

namespace quindor {

namespace {
constexpr qsizetype LargoMaximo = 16;  // the longest text the game writes is 3 characters

QString clave(std::string_view c) { return QString::fromLatin1(c.data(), static_cast<qsizetype>(c.size())); }

}  // namespace

std::optional<std::string> AlmacenQt::leerCrudo(std::string_view c) const {
    QSettings s(QStringLiteral("Quindor"), QStringLiteral("Quindor"));
    // A damaged file still yields whatever keys it holds intact.
    if (s.status() == QSettings::AccessError) return std::nullopt;
    const QVariant v = s.value(QStringLiteral("Opciones/") + clave(c));
    if (!v.isValid() || v.typeId() != QMetaType::QString) return std::nullopt;
    const QString texto = v.toString();
    if (texto.size() > LargoMaximo) return std::nullopt;
    return texto.toStdString();
}

bool AlmacenQt::escribir(std::string_view c, std::string_view valor) {
    const QString texto = QString::fromUtf8(valor.data(), static_cast<qsizetype>(valor.size()));
    {
        QSettings s(QStringLiteral("Quindor"), QStringLiteral("Quindor"));
        const QFileInfo archivo(s.fileName());
        if (s.status() == QSettings::AccessError || (archivo.exists() && (!archivo.isFile() || !archivo.isReadable())))
            return false;
        s.setValue(QStringLiteral("Opciones/") + clave(c), texto);
        s.sync();
        if (s.status() == QSettings::AccessError) return false;
    }
    // Success means the value can be read back from the store.
    const QSettings leido(QStringLiteral("Quindor"), QStringLiteral("Quindor"));
    return leido.value(QStringLiteral("Opciones/") + clave(c)).toString() == texto;
}

}  // namespace quindor
