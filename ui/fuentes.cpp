/*
 * Turns a window description's Letra into a QFont whose family list is the board layer's Linux
 * faces for that family, in their order, sized in pixels and bold as the letter says.
 */
#include "ui/fuentes.h"

#include <QStringList>

#include "vista/ventanas/caras.h"

namespace quindor {

namespace fuentes {

QFont de(const vista::ventanas::Letra& letra) {
    namespace vv = vista::ventanas;
    QStringList familias;
    for (const std::string_view cara : vv::caras(letra.familia, vv::Sistema::Linux).nombres)
        familias << QString::fromUtf8(cara.data(), static_cast<qsizetype>(cara.size()));
    QFont f(familias.front());
    f.setFamilies(familias);
    f.setPixelSize(letra.pixeles());
    f.setBold(letra.negrita);
    return f;
}

}  // namespace fuentes

}  // namespace quindor
