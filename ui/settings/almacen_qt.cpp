#include "ui/settings/almacen_qt.h"

#include <QFileInfo>
#include <QSettings>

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
    QSettings s(QStringLiteral("Quindor"), QStringLiteral("Quindor"));
    const QFileInfo archivo(s.fileName());
    if (s.status() == QSettings::AccessError || (archivo.exists() && !archivo.isReadable())) return false;
    s.setValue(QStringLiteral("Opciones/") + clave(c),
               QString::fromUtf8(valor.data(), static_cast<qsizetype>(valor.size())));
    s.sync();
    return s.status() != QSettings::AccessError;
}
