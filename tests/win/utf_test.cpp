/*
 * Checks the conversions between UTF-8 and UTF-16, ancho and estrecho, in three ways: a table of
 * game strings converted in both directions, each Spanish and English text of several textos pairs
 * sent there and back, and broken UTF-8 read as U+FFFD.
 */
#include "win/utf.h"

#include <gtest/gtest.h>

#include "engine/textos.h"

namespace quindor::win {
namespace {

TEST(Utf, PasaLosTextosDelJuegoSinPerderUnaLetra) {
    const struct {
        std::string_view utf8;
        std::wstring_view utf16;
    } casos[] = {
        {"", L""},
        {"Aceptar", L"Aceptar"},
        {"¿Salir de Quindor para Windows?", L"\u00bfSalir de Quindor para Windows?"},
        {"Difícil", L"Dif\u00edcil"},
        {"Español - Spanish", L"Espa\u00f1ol - Spanish"},
        {"Versión 1.0 ", L"Versi\u00f3n 1.0 "},
        {"🂠", L"\U0001f0a0"},  // outside the BMP: a surrogate pair
    };
    // Each case is checked both ways, so the empty string and the four-byte emoji, which becomes a
    // two-unit surrogate pair, must also come back byte for byte.
    for (const auto& c : casos) {
        EXPECT_EQ(ancho(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(estrecho(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(Utf, CadaTextoDeLaTablaIdaYVuelta) {
    for (const textos::Par& p : {textos::Si, textos::SalirPregunta, textos::Dificil, textos::TipoPuntuacion,
                                 textos::Version, textos::Creditos, textos::MenuConfig})
        for (std::string_view t : {p.es, p.en}) EXPECT_EQ(estrecho(ancho(t)), t);
}

// "\xff" is never valid UTF-8, and "\xc3" is a lead byte with no continuation byte after it; each
// becomes one U+FFFD and the letters around it are kept. The literal is split as "a\xff" "b"
// because a hex escape takes every hex digit that follows it, so "\xffb" would be read as a single
// escape.
TEST(Utf, UnaSecuenciaRotaSeVuelveElCaracterDeReemplazo) {
    EXPECT_EQ(ancho("a\xff" "b"), L"a\ufffdb");
    EXPECT_EQ(ancho("\xc3"), L"\ufffd");  // cut in the middle of "ñ"
}

}  // namespace
}  // namespace quindor::win
