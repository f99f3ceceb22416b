#include "ui/fuentes.h"

#include <QStringList>
#include <cmath>

namespace quindor {

namespace fuentes {

namespace {
QFont fuente(const QString& familia, const QString& respaldo, double puntos, bool negrita) {
    QFont f(familia);
    f.setFamilies(QStringList{familia, respaldo});
    f.setPixelSize(static_cast<int>(std::lround(puntos * 96.0 / 72.0)));
    f.setBold(negrita);
    return f;
}
}  // namespace

QFont arial(double puntos, bool negrita) {
    return fuente(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), puntos, negrita);
}
QFont times(double puntos, bool negrita) {
    return fuente(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), puntos, negrita);
}
QFont msSans(double puntos, bool negrita) {
    return fuente(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), puntos, negrita);
}

QFont de(const vista::ventanas::Letra& letra) {
    using vista::ventanas::Familia;
    switch (letra.familia) {
    case Familia::Arial: return arial(letra.puntos, letra.negrita);
    case Familia::Times: return times(letra.puntos, letra.negrita);
    case Familia::MsSans: break;
    }
    return msSans(letra.puntos, letra.negrita);
}

}  // namespace fuentes

}  // namespace quindor
