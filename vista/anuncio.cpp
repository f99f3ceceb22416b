/*
 * Turns a list of game events into one sentence of parts joined by ". ". A run of the computer's
 * draws is counted and said as a single part. The tile counts of the computer's hand and of the
 * stock are flagged by the moves that change them. They are said once, from the last event seen,
 * when an Ahogado or FinMano event comes or when the list ends.
 */
#include "vista/anuncio.h"

#include "engine/textos.h"
#include "vista/texto.h"

namespace quindor::vista {

namespace {

// Exactly 1 takes the singular text as it stands. Any other n, 0 included, fills the plural
// template with the number, so n = 3 gives varias with "3" in its slot.
std::string cuenta(const textos::Par& una, const textos::Par& varias, int n, bool en) {
    return n == 1 ? std::string(una.en_idioma(en)) : llenar(varias.en_idioma(en), {std::to_string(n)});
}

std::string finMano(const Suceso& s, bool en) {
    std::string r;
    if (s.empate)
        r = textos::FinManoEmpate.en_idioma(en);
    else if (s.quien == Quien::Jugador)
        r = cuenta(textos::FinManoJugadorUno, textos::FinManoJugador, s.puntos, en);
    else
        r = cuenta(textos::FinManoComUno, textos::FinManoCom, s.puntos, en);
    // The hand's result is followed by both running totals, the player's first.
    return r + ". " +
           llenar(textos::Marcador.en_idioma(en), {std::to_string(s.totalJugador), std::to_string(s.totalCom)});
}

}  // namespace

std::string anunciar(const std::vector<Suceso>& sucesos, bool en) {
    std::vector<std::string> partes;
    int pidioCom = 0;
    bool contarCom = false;  // the computer's tile count changed: say it once, at the end of its move
    bool contarPozo = false;
    const Suceso* ultimo = nullptr;
    // Says the pending run of computer draws as one count, then clears it; three draws in a row
    // give one part with 3.
    auto cerrarPedidas = [&] {
        if (pidioCom == 0) return;
        partes.push_back(cuenta(textos::ComPidio, textos::ComPidioVarias, pidioCom, en));
        pidioCom = 0;
    };
    auto cerrarCuentas = [&] {
        // ultimo is the event handled just before this call, so its counts are those after the
        // move being closed. Before any event nothing is said.
        if (!ultimo) return;
        if (contarCom) partes.push_back(cuenta(textos::ComUnaFicha, textos::ComFichas, ultimo->fichasCom, en));
        if (contarPozo) partes.push_back(cuenta(textos::PozoUnaFicha, textos::PozoFichas, ultimo->pozo, en));
        contarCom = contarPozo = false;
    };
    for (const Suceso& s : sucesos) {
        // Any event other than a computer draw ends a run of them first, so the draw count comes
        // before that event's own part.
        if (!(s.hecho == Hecho::Pidio && s.quien == Quien::Com)) cerrarPedidas();
        const std::string ficha = nombreFicha(s.ficha.A, s.ficha.B);
        switch (s.hecho) {
        case Hecho::ManoNueva:
            contarCom = contarPozo = false;  // a fresh hand: the counts start anew
            partes.push_back(
                llenar((s.quien == Quien::Com ? textos::ManoNuevaCom : textos::ManoNuevaJugador).en_idioma(en),
                       {ficha}));
            break;
        case Hecho::Puso:
            if (s.quien == Quien::Jugador) break;
            partes.push_back(llenar(
                (s.lado == Lado::Izquierdo ? textos::ComPusoIzquierda : textos::ComPusoDerecha).en_idioma(en),
                {ficha}));
            contarCom = true;
            break;
        case Hecho::Pidio:
            if (s.quien == Quien::Com) {
                ++pidioCom;
                contarCom = true;
            } else {
                partes.push_back(llenar(textos::JugadorPidio.en_idioma(en), {ficha}));
            }
            // A draw by either side changes the stock.
            contarPozo = true;
            break;
        case Hecho::Paso:
            if (s.quien == Quien::Com) partes.push_back(std::string(textos::ComPaso.en_idioma(en)));
            break;
        case Hecho::Ahogado:
            cerrarCuentas();
            partes.push_back(std::string(textos::AvisoAhogado.en_idioma(en)));
            break;
        case Hecho::FinMano:
            cerrarCuentas();
            contarCom = contarPozo = false;
            partes.push_back(finMano(s, en));
            break;
        case Hecho::FinJuego:
            partes.push_back(llenar((s.quien == Quien::Jugador ? textos::FinJuegoGana : textos::FinJuegoPierde)
                                        .en_idioma(en),
                                    {std::to_string(s.totalJugador), std::to_string(s.totalCom)}));
            break;
        }
        ultimo = &s;
    }
    // Pending draws are said before the counts. An empty list leaves partes empty and returns "".
    cerrarPedidas();
    cerrarCuentas();
    std::string r;
    for (const auto& p : partes) {
        if (!r.empty()) r += ". ";
        r += p;
    }
    return r;
}

}  // namespace quindor::vista
