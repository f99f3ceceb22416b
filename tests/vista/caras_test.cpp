// The faces each front-end asks for a font role: the face the windows were
// laid out with first, a face this machine's fonts have (Debian's
// fonts-liberation2) where Linux and the browser lack it, and the kind of
// face a page falls back on.
#include <gtest/gtest.h>

#include <string_view>

#include "vista/ventanas/caras.h"

using namespace quindor::vista::ventanas;

namespace {

TEST(Caras, EachRoleOnEachSystem) {
    struct Caso {
        Familia familia;
        std::string_view disenada;  // the face the windows were laid out with
        Generica generica;
    };
    const Caso casos[] = {
        {Familia::Arial, "Arial", Generica::SinSerifa},
        {Familia::Times, "Times New Roman", Generica::ConSerifa},
        {Familia::MsSans, "MS Sans Serif", Generica::SinSerifa},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.disenada);
        for (const Sistema s : {Sistema::Linux, Sistema::Windows, Sistema::Navegador})
            EXPECT_EQ(caras(c.familia, s).generica, c.generica);
        // Linux and the browser (on Linux, through the same fontconfig) ask
        // for the same faces, so both draw the same text: the designed face,
        // then its stand-in from fonts-liberation2.
        const Caras enLinux = caras(c.familia, Sistema::Linux);
        EXPECT_EQ(caras(c.familia, Sistema::Navegador), enLinux);
        EXPECT_EQ(enLinux.nombres[0], c.disenada);
        EXPECT_TRUE(enLinux.nombres[1].starts_with("Liberation ")) << enLinux.nombres[1];
        EXPECT_EQ(enLinux.nombres[1] == "Liberation Serif", c.generica == Generica::ConSerifa);
    }
    // Windows has MS Sans Serif's outline face under another name, and the
    // bitmap face only after it.
    const Caras windows = caras(Familia::MsSans, Sistema::Windows);
    EXPECT_EQ(windows.nombres[0], "Microsoft Sans Serif");
    EXPECT_EQ(windows.nombres[1], "MS Sans Serif");
    for (const Familia f : {Familia::Arial, Familia::Times})
        EXPECT_EQ(caras(f, Sistema::Windows), caras(f, Sistema::Linux));
}

TEST(Caras, EveryRoleIsListedOnce) {
    int vistas[3] = {0, 0, 0};
    for (const Familia f : Familias) ++vistas[static_cast<int>(f)];
    for (const int n : vistas) EXPECT_EQ(n, 1);
}

}  // namespace
