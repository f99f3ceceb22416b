// The board's front-end with no toolkit, for random runs on the board layer:
// it answers the layer's port the way the real front-ends do (the two
// panels and the arrows shown at the last refresh cover the line; an arrow
// on screen is clicked through the commands) and keeps only what it shows
// now, so a run of millions of events holds no growing record.
#pragma once

#include <array>

#include "engine/juego.h"
#include "vista/disposicion.h"
#include "vista/frente.h"
#include "vista/mando.h"

namespace quindor::prueba {

class FrenteAzar : public vista::Frente {
public:
    // The commands must outlive this.
    explicit FrenteAzar(vista::Mando& mando) : mando_(mando) {}

    // The front-end's part of a refresh: its arrow buttons follow the game.
    void refrescar(const Juego& juego) { flechas_ = juego.estado().linea.Command3; }

    bool cubierto(vista::Punto p) const override { return vista::cubierto(p, flechas_); }
    void puntero(const vista::PunteroArrastre& icono) override {
        icono_ = icono;
        if (icono.puntero == vista::Puntero::Ficha) ficha_ = icono.ficha;
    }
    void repintar() override { ++repintados; }
    void seleccionCambio() override { ++cambios; }
    void pitido() override { ++pitidos; }
    bool pulsarFlecha(int flecha) override {
        if (!flechaVisible(flecha)) return false;
        mando_.desplazar(flecha);
        return true;
    }

    // The pointer shown over the board now.
    const vista::PunteroArrastre& puntero() const { return icono_; }
    // The tile of the last drag icon shown: during a drag, the tile the
    // player sees in hand, even while an accept or reject icon stands in.
    int ficha() const { return ficha_; }
    // Whether arrow i (0 right, 1 left) was on screen at the last refresh.
    bool flechaVisible(int i) const { return flechas_[static_cast<std::size_t>(i)]; }

    long long repintados = 0;
    long long cambios = 0;
    long long pitidos = 0;

private:
    vista::Mando& mando_;
    std::array<bool, 2> flechas_{false, false};
    vista::PunteroArrastre icono_;
    int ficha_ = 0;
};

}  // namespace quindor::prueba
