// A front-end with no toolkit for the board layer's tests: it records every
// pointer, repaint, beep and arrow press the layer asks for, and answers
// which points a child window covers and which arrows are on screen.
#pragma once

#include <algorithm>
#include <array>
#include <ostream>
#include <vector>

#include "vista/frente.h"
#include "vista/seleccion.h"

namespace quindor::vista {

// How a failed check shows a pointer.
inline void PrintTo(const PunteroArrastre& i, std::ostream* os) {
    static const char* const nombres[] = {"Normal", "Ficha", "Aceptar", "Rechazar"};
    *os << nombres[static_cast<int>(i.puntero)];
    if (i.puntero == Puntero::Ficha) *os << '(' << i.ficha << ')';
}

inline void PrintTo(const Marco& m, std::ostream* os) {
    *os << '{' << m.lugar.x << ',' << m.lugar.y << ' ' << m.lugar.ancho << 'x' << m.lugar.alto << " grosor " << m.grosor
        << (m.fuera ? " fuera}" : " dentro}");
}

}  // namespace quindor::vista

namespace prueba_vista {

struct FrenteFalso : quindor::vista::Frente {
    std::vector<quindor::vista::Rect> hijos;  // child windows over the board
    std::array<bool, 2> flechas{false, false};  // arrows on screen: 0 right, 1 left

    std::vector<quindor::vista::PunteroArrastre> punteros;
    std::vector<int> flechasPulsadas;
    int repintados = 0;
    int cambios = 0;
    int pitidos = 0;

    bool cubierto(quindor::vista::Punto p) const override {
        return std::any_of(hijos.begin(), hijos.end(), [p](const auto& r) { return r.contiene(p); });
    }
    void puntero(const quindor::vista::PunteroArrastre& icono) override { punteros.push_back(icono); }
    void repintar() override { ++repintados; }
    void seleccionCambio() override { ++cambios; }
    void pitido() override { ++pitidos; }
    bool pulsarFlecha(int flecha) override {
        if (!flechas[static_cast<std::size_t>(flecha)]) return false;
        flechasPulsadas.push_back(flecha);
        return true;
    }
};

}  // namespace prueba_vista
