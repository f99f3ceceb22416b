#include "vista/ventanas/principal.h"

#include "engine/juego.h"
#include "engine/textos.h"
#include "vista/disposicion.h"
#include "vista/tablero.h"
#include "vista/texto.h"

namespace quindor::vista::ventanas {

namespace {

// The panels, Frame1 and Frame2, are the description's first controls, so
// that what sits on them comes after its parent.
constexpr int PanelPozo = 0, PanelTotales = 1;
constexpr Rect LugarPanel[2] = {LugarPozo, LugarTotales};

Control panel(std::string id, int p) {
    Control c = control(Clase::Panel, std::move(id), LugarPanel[p]);
    c.color = colores::Tapete;
    return c;
}

// A control at its place on the board, set on panel p: its place from the
// panel's corner.
Control enPanel(Control c, int p) {
    c.lugar.x -= LugarPanel[p].x;
    c.lugar.y -= LugarPanel[p].y;
    c.dentro = p;
    return c;
}

}  // namespace

Ventana principal(const Juego& juego) {
    const Estado& e = juego.estado();
    const bool ingles = juego.ingles();
    Ventana v{"Form1", std::string(titulo(ingles)), {0, 0, AnchoTablero, AltoTablero}, true, false,
              std::nullopt, false, {}};

    v.controles.push_back(panel("Frame1", PanelPozo));
    v.controles.push_back(panel("Frame2", PanelTotales));

    Control boton = control(Clase::Boton, "Command1(1)", LugarBoton, e.Boton);
    boton.letra = {Familia::Arial, 8.25, true};
    boton.accion = Accion::Pedir;
    v.controles.push_back(enPanel(boton, PanelPozo));

    const std::string_view flechas[2] = {textos::FlechaDerecha, textos::FlechaIzquierda};
    // The arrows' captions say nothing to a screen reader: their names say
    // what they do.
    const textos::Par nombres[2] = {textos::MueveDerecha, textos::MueveIzquierda};
    for (int i = 0; i < 2; ++i) {
        Control f = control(Clase::Boton, "Command3(" + std::to_string(i) + ")", LugarFlecha[i], flechas[i]);
        f.letra = {Familia::MsSans, 8.25, false};
        f.accion = i == 0 ? Accion::FlechaDerecha : Accion::FlechaIzquierda;
        f.visible = e.linea.Command3[static_cast<std::size_t>(i)];
        f.nombreAccesible = std::string(nombres[i].en_idioma(ingles));
        v.controles.push_back(f);
    }

    const Letra negrita{Familia::Arial, 9, true};
    // A label of Frame2, at its place on the board.
    auto etiqueta = [&](std::string id, Rect lugar, std::string_view texto, Alinear a, Color color) {
        Control c = control(Clase::Etiqueta, std::move(id), lugar, texto);
        c.letra = negrita;
        c.alinear = a;
        c.arriba = false;
        c.color = color;
        return enPanel(c, PanelTotales);
    };
    v.controles.push_back(etiqueta("Label3(0)", LugarNombreP1, textos::TotalP1, Alinear::Izquierda, colores::Azul));
    v.controles.push_back(etiqueta("Label3(1)", LugarNombreCom, textos::TotalCom, Alinear::Izquierda, colores::Azul));
    // "P1:" and "Com:" beside a number read as nothing: each total is named
    // with whose it is.
    const textos::Par duenos[2] = {textos::TotalJugador, textos::TotalComNombre};
    for (int i = 0; i < 2; ++i) {
        const std::string& total = e.hoja.Label4[static_cast<std::size_t>(i)];
        Control t = etiqueta("Label4(" + std::to_string(i) + ")", LugarTotal[i], total, Alinear::Derecha,
                             colores::RojoOscuro);
        t.nombreAccesible = llenar(duenos[i].en_idioma(ingles), {total});
        v.controles.push_back(t);
    }
    return v;
}

std::string_view titulo(bool ingles) { return textos::Titulo.en_idioma(ingles); }

std::string_view preguntaSalir(bool ingles) { return textos::SalirPregunta.en_idioma(ingles); }

}  // namespace quindor::vista::ventanas
