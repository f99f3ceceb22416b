#include "vista/ventanas/caras.h"

namespace quindor::vista::ventanas {

Caras caras(Familia familia, Sistema sistema) {
    switch (familia) {
    case Familia::Arial: return {{"Arial", "Liberation Sans"}, Generica::SinSerifa};
    case Familia::Times: return {{"Times New Roman", "Liberation Serif"}, Generica::ConSerifa};
    case Familia::MsSans: break;
    }
    // Windows has MS Sans Serif's outline successor under its own name;
    // elsewhere a sans face of Arial's widths stands in.
    if (sistema == Sistema::Windows) return {{"Microsoft Sans Serif", "MS Sans Serif"}, Generica::SinSerifa};
    return {{"MS Sans Serif", "Liberation Sans"}, Generica::SinSerifa};
}

}  // namespace quindor::vista::ventanas
