/*
 * Checks the settings helpers against an in-memory store: which stored texts a reader keeps and
 * which it replaces by its default, the language rule, the sixteen-character limit on texts a
 * store hands back, and when a write counts as confirmed. Each case builds its own AlmacenMemoria,
 * so no value carries over from one case to the next.
 */
#include <gtest/gtest.h>

#include "testing/almacen_memoria.h"

using namespace quindor::ajustes;

TEST(Ajustes, ReadersTreatTextsTheGameNeverWritesAsMissing) {
    struct Caso { std::string_view clave; std::optional<std::string> guardado; int defecto; const char* leido; };
    // Only a few exact texts survive. For Idioma, only "1" and "0" are kept, while a leading
    // blank, an empty text, "7" or ten thousand ones all read as "0". For Puntuacion, "255" and
    // "0" are kept, while "1", "-1" and "abc" read as 0. For Dificultad, "4", "0" and "2.0" give
    // the default 1.
    const Caso casos[] = {
        {Idioma, std::nullopt, 0, "0"},      {Idioma, "1", 0, "1"},          {Idioma, "0", 0, "0"},
        {Idioma, "7", 0, "0"},               {Idioma, "", 0, "0"},           {Idioma, " 1", 0, "0"},
        {Idioma, std::string(10000, '1'), 0, "0"},
        {Puntuacion, "255", 0, "255"},       {Puntuacion, "0", 0, "0"},      {Puntuacion, "1", 0, "0"},
        {Puntuacion, "-1", 0, "0"},          {Puntuacion, "abc", 0, "0"},
        {Dificultad, std::nullopt, 1, "1"},  {Dificultad, "3", 1, "3"},      {Dificultad, "x", 1, "1"},
        {Dificultad, "4", 1, "1"},           {Dificultad, "0", 1, "1"},      {Dificultad, "2.0", 1, "1"},
    };
    for (const auto& c : casos) {
        AlmacenMemoria a;
        if (c.guardado) a.valores[std::string(c.clave)] = *c.guardado;
        // The failure message cuts the stored text to eight characters, so the 10000-character
        // case stays readable.
        EXPECT_EQ(a.leer(c.clave, c.defecto), c.leido) << c.clave << "=" << c.guardado.value_or("<missing>").substr(0, 8);
    }
}

TEST(Ajustes, LanguageRule) {
    using namespace std::string_literals;
    AlmacenMemoria a;
    // With no Idioma stored the game is Spanish, and only the exact text "1" switches it, so "01"
    // does not.
    EXPECT_FALSE(esIngles(a));
    // Stored as whole strings: GCC 12 at -O3 mistakes a literal copied into the
    // map's fresh string for an overlapping memcpy (-Wrestrict).
    a.valores["Idioma"] = "1"s;
    EXPECT_TRUE(esIngles(a));
    a.valores["Idioma"] = "01"s;
    EXPECT_FALSE(esIngles(a));
}

TEST(Ajustes, AStoreHandsBackTextsOfAtMostSixteenCharacters) {
    const std::string dosBytes = "\xc3\xa9";         // e acute: one character in two bytes
    const std::string cuatroBytes = "\xf0\x9d\x84\x9e";  // G clef: one character in four bytes
    const auto veces = [](const std::string& s, int n) {
        std::string r;
        for (int i = 0; i < n; ++i) r += s;
        return r;
    };
    struct Caso { const char* nombre; std::string texto; bool admitido; };
    // The limit counts characters, not bytes. Sixteen four-byte characters (64 bytes) pass, while
    // seventeen two-byte characters (34 bytes) fail, as do sixteen digits plus one two-byte
    // character (17 characters).
    const Caso casos[] = {
        {"empty", "", true},
        {"what the game writes", "255", true},
        {"16 digits", std::string(16, '1'), true},
        {"17 digits", std::string(17, '1'), false},
        {"16 two-byte characters", veces(dosBytes, 16), true},
        {"17 two-byte characters", veces(dosBytes, 17), false},
        {"16 four-byte characters", veces(cuatroBytes, 16), true},
        {"15 digits and a four-byte character", std::string(15, '1') + cuatroBytes, true},
        {"16 digits and a two-byte character", std::string(16, '1') + dosBytes, false},
        {"10000 digits", std::string(10000, '1'), false},
    };
    for (const auto& c : casos) EXPECT_EQ(largoAdmitido(c.texto), c.admitido) << c.nombre;
}

TEST(Ajustes, AWriteHoldsOnlyWhenTheStoreGivesTheValueBack) {
    struct Caso { const char* nombre; std::string clave; std::optional<std::string> guardado; bool confirmada; };
    // The store is asked for "Dificultad" after "3" was written there.
    const Caso casos[] = {
        {"read back as written", "Dificultad", "3", true},
        {"lost", "Dificultad", std::nullopt, false},
        {"another text", "Dificultad", "2", false},
        {"cut short", "Dificultad", "", false},
        {"with a blank after it", "Dificultad", "3 ", false},
        {"under another key", "Idioma", "3", false},
    };
    // The comparison is exact: a trailing blank, an empty text, or the right text under Idioma all
    // leave the write unconfirmed.
    for (const auto& c : casos) {
        AlmacenMemoria a;
        if (c.guardado) a.valores[c.clave] = *c.guardado;
        EXPECT_EQ(escrituraConfirmada(a, Dificultad, "3"), c.confirmada) << c.nombre;
    }
}
