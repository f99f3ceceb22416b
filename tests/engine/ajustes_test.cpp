#include <gtest/gtest.h>

#include "testing/almacen_memoria.h"

using namespace quindor::ajustes;

TEST(Ajustes, ReadersTreatTextsTheGameNeverWritesAsMissing) {
    struct Caso { std::string_view clave; std::optional<std::string> guardado; int defecto; const char* leido; };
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
        EXPECT_EQ(a.leer(c.clave, c.defecto), c.leido) << c.clave << "=" << c.guardado.value_or("<missing>").substr(0, 8);
    }
}

TEST(Ajustes, LanguageRule) {
    using namespace std::string_literals;
    AlmacenMemoria a;
    EXPECT_FALSE(esIngles(a));
    // Stored as whole strings: GCC 12 at -O3 mistakes a literal copied into the
    // map's fresh string for an overlapping memcpy (-Wrestrict).
    a.valores["Idioma"] = "1"s;
    EXPECT_TRUE(esIngles(a));
    a.valores["Idioma"] = "01"s;
    EXPECT_FALSE(esIngles(a));
}
