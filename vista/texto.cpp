/*
 * Fills text templates in one left-to-right pass, and names a tile by its two values.
 */
#include "vista/texto.h"

#include <algorithm>

namespace quindor::vista {

std::string llenar(std::string_view plantilla, std::initializer_list<std::string_view> valores) {
    std::string r;
    r.reserve(plantilla.size() + 16);
    for (std::size_t i = 0; i < plantilla.size(); ++i) {
        const char c = plantilla[i];
        // Only one digit is read, so "%12" becomes the first value followed by "2"; a final "%",
        // or one before a non-digit or a number past the values given, is copied as it stands.
        if (c == '%' && i + 1 < plantilla.size() && plantilla[i + 1] >= '1' && plantilla[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(plantilla[i + 1] - '1');
            if (n < valores.size()) {
                r += *(valores.begin() + n);
                ++i;
                continue;
            }
        }
        r += c;
    }
    return r;
}

std::string nombreFicha(int a, int b) {
    return std::to_string(std::min(a, b)) + "-" + std::to_string(std::max(a, b));
}

}  // namespace quindor::vista
