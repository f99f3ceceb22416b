/*
 * Builds each kind of message box: its icon, its buttons captioned through rotulo in the chosen
 * language, and the answer a close without a button gives.
 */
#include "vista/ventanas/cajas.h"

#include "engine/textos.h"

namespace quindor::vista::ventanas {

std::string_view rotulo(Respuesta r, bool ingles) {
    switch (r) {
    case Respuesta::Si: return textos::Si.en_idioma(ingles);
    case Respuesta::No: return textos::No.en_idioma(ingles);
    case Respuesta::Ok: return textos::CajaAceptar.en_idioma(ingles);
    // Cancelar falls through to the final return, as does any value outside the listed ones.
    case Respuesta::Cancelar: break;
    }
    return textos::Cancelar.en_idioma(ingles);
}

DescripcionCaja caja(std::string_view titulo, std::string_view texto, Caja tipo, bool ingles) {
    DescripcionCaja d;
    d.titulo = std::string(titulo);
    d.texto = std::string(texto);
    auto con = [&](std::initializer_list<Respuesta> rs) {
        for (Respuesta r : rs) d.botones.push_back({r, std::string(rotulo(r, ingles))});
    };
    switch (tipo) {
    case Caja::SiNoPregunta:
        d.icono = IconoCaja::Pregunta;
        con({Respuesta::Si, Respuesta::No});
        // A question box closed without a button answers No, as its cancelling button would.
        d.alCerrar = Respuesta::No;
        break;
    case Caja::OkExclamacion:
        // The OK-only box keeps the default exclamation icon; closing it without a button answers
        // Cancelar, which none of its buttons gives.
        con({Respuesta::Ok});
        d.alCerrar = Respuesta::Cancelar;
        break;
    case Caja::OkCancelarExclamacion:
        con({Respuesta::Ok, Respuesta::Cancelar});
        d.alCerrar = Respuesta::Cancelar;
        break;
    }
    return d;
}

}  // namespace quindor::vista::ventanas
