// A screen with no windows: every notice and box is answered at once. The
// self-play tool and the tests drive the engine through it.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/puertos.h"

namespace quindor {

class PantallaSinVentanas : public Pantalla {
public:
    void Msg(std::string_view que) override { avisos.emplace_back(que); }
    Respuesta caja(std::string_view texto, Caja tipo) override {
        cajas.emplace_back(texto);
        if (!respuestas.empty()) {
            const Respuesta r = respuestas.front();
            respuestas.pop_front();
            return r;
        }
        return tipo == Caja::SiNoPregunta ? Respuesta::Si : Respuesta::Ok;
    }
    void mostrarHoja() override { ++hojas; }
    void mostrarResultado(bool gano, std::string_view marcador) override {
        resultados.push_back({gano, std::string(marcador)});
    }
    void cursorEspera(bool e) override { espera = e; }
    void iniciarTimer1() override { ++timers; }

    struct Resultado {
        bool gano;
        std::string marcador;
    };
    std::vector<std::string> avisos;
    std::vector<std::string> cajas;
    std::deque<Respuesta> respuestas;  // answers for the next boxes, then Si/Ok
    std::vector<Resultado> resultados;
    int hojas = 0;
    int timers = 0;
    bool espera = false;
};

}  // namespace quindor
