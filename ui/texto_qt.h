// Bridges the text pairs to Qt strings.
#pragma once

#include <QString>
#include <string_view>

#include "engine/textos.h"

namespace quindor {

inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline QString qs(const textos::Par& par, bool ingles) { return qs(par.en_idioma(ingles)); }

}  // namespace quindor
