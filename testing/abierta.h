// A game in which the computer has opened with 6-6 and the player moves next.
#pragma once

#include <gtest/gtest.h>

#include "testing/mesa.h"

namespace quindor::prueba {

struct Abierta : ::testing::Test {
    Mesa m;
    Juego& j = m.juego;
    void SetUp() override {
        m.guion(JugadorSinDobles, ComConSeisDoble);
        j.iniciar();
    }
    int slotsDe(Lado lado, bool exterior) {
        const auto par = *buscarLibres(j.estado().linea, lado);
        return exterior ? par.exterior : par.interior;
    }
    void agotarPozo() {
        armar(j).Pedidas = PedidasMax;
        for (int i = 0; i < PedidasMax; ++i) armar(j).Quedan[i] = false;
        armar(j).Boton = "Paso";
    }
};

}  // namespace quindor::prueba
