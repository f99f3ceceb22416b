// A window's answer as every front-end reports it: the push button that
// closed it and each control's state. What that means is the layer's: the
// option buttons' groups, the choice they show, and the options flow's OK.
#include <gtest/gtest.h>

#include <vector>

#include "testing/mesa.h"
#include "vista/opciones.h"
#include "vista/ventanas/cierre.h"
#include "vista/ventanas/ventanas.h"

using namespace quindor;
using vista::EleccionOpciones;
namespace vv = vista::ventanas;

namespace {

int indiceDe(const vv::Ventana& v, vv::Accion a) {
    for (std::size_t i = 0; i < v.controles.size(); ++i)
        if (v.controles[i].clase == vv::Clase::Boton && v.controles[i].accion == a) return static_cast<int>(i);
    return -1;
}

TEST(Cierre, TheOptionButtonsSayTheChoiceAndAClickKeepsOnePerGroup) {
    for (const bool porUnidad : {false, true})
        for (int nivel = 1; nivel <= 3; ++nivel) {
            const EleccionOpciones e{porUnidad, nivel};
            const vv::Ventana v = vv::opciones(e, false);
            std::vector<bool> m = vv::marcadosDe(v);
            EXPECT_EQ(vv::eleccionDe(v, m), e);
            // Each click selects its button alone in its group and leaves
            // the other group as it was.
            for (std::size_t i = 0; i < v.controles.size(); ++i) {
                if (v.controles[i].clase != vv::Clase::Opcion) continue;
                std::vector<bool> otra = m;
                vv::marcar(v, otra, static_cast<int>(i));
                EXPECT_TRUE(otra[i]);
                int enGrupo = 0, cambiadasFuera = 0;
                for (std::size_t k = 0; k < v.controles.size(); ++k) {
                    if (v.controles[k].dentro == v.controles[i].dentro) enGrupo += otra[k];
                    else cambiadasFuera += otra[k] != m[k];
                }
                EXPECT_EQ(enGrupo, 1);
                EXPECT_EQ(cambiadasFuera, 0);
            }
            // A push button is no option: a click on it changes nothing.
            std::vector<bool> igual = m;
            vv::marcar(v, igual, indiceDe(v, vv::Accion::Aceptar));
            EXPECT_EQ(igual, m);
        }
}

TEST(Cierre, OnlyTheOkButtonAcceptsAndAClickedOptionAsksFirst) {
    struct Caso {
        const char* nombre;
        vv::Accion boton;  // Ninguna: closed without a button
        bool tocada;
        bool aceptada;
        int preguntas;
    };
    const Caso casos[] = {
        {"OK, nothing clicked: written without a question", vv::Accion::Aceptar, false, true, 0},
        {"OK after a click: asked, yes", vv::Accion::Aceptar, true, true, 1},
        {"Cancel after a click: nothing", vv::Accion::Cancelar, true, false, 0},
        {"the close box: nothing", vv::Accion::Ninguna, true, false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        prueba::Mesa m;
        vista::Opciones flujo(m.almacen, m.pantalla, {});
        const vv::Ventana v = vv::opciones({false, 1}, false);
        vv::Cierre cierre{indiceDe(v, c.boton), vv::marcadosDe(v), c.tocada};
        // The player picked hard, the last option button.
        int dificil = -1;
        for (std::size_t i = 0; i < v.controles.size(); ++i)
            if (v.controles[i].clase == vv::Clase::Opcion) dificil = static_cast<int>(i);
        vv::marcar(v, cierre.marcados, dificil);
        EXPECT_EQ(vv::cerrarOpciones(flujo, v, cierre), c.aceptada);
        EXPECT_EQ(static_cast<int>(m.pantalla.cajas.size()), c.preguntas);
        EXPECT_EQ(m.almacen.valores.count("Dificultad") == 1, c.aceptada);
        if (c.aceptada) {
            EXPECT_EQ(m.almacen.valores["Dificultad"], "3");
        }
    }
}

}  // namespace
