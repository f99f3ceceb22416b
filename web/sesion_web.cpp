#include "web/sesion_web.h"

#include "engine/textos.h"
#include "vista/composicion.h"
#include "vista/disposicion.h"
#include "vista/opciones.h"
#include "vista/cursor.h"
#include "vista/ventanas/cierre.h"
#include "vista/ventanas/principal.h"
#include "vista/ventanas/ventanas.h"
#include "web/json.h"
#include "web/puente.h"

namespace quindor::web {

namespace v = vista::ventanas;
namespace acc = vista::accesible;

SesionWeb::SesionWeb(ajustes::Almacen& almacen, Azar& azar)
    // The port is first used from an operation of the game's, once all is built.
    : almacen_(almacen),
      pantalla_([this] { antesDeVentana(); }, [this] { puntero(icono_); }),
      juego_(almacen, azar, pantalla_),
      mando_(juego_, [this] { refrescar(); }),
      tablero_(juego_, mando_, *this) {
    pantalla_.juego(juego_);
}

void SesionWeb::iniciar(bool conFoco) {
    puente::familias(familias());
    foco_ = conFoco;
    puente::textosPagina(textos::GirarDispositivo);
    mando_.ejecutar([](Juego& j) {
        j.iniciar();
        return true;
    });
}

void SesionWeb::foco(bool entra, bool porTabulador) {
    foco_ = entra;
    if (entra)
        tablero_.focoEntra(porTabulador);
    else
        tablero_.focoSale();
    pintar();
    contarAccesible();
}

void SesionWeb::orden(v::Orden o) {
    if (terminado_) return;
    switch (o) {
    case v::Orden::Nuevo: mando_.nuevoJuego(); return;
    case v::Orden::Salir: {
        const bool salir = mando_.salir([this] {
            return pantalla_.caja(v::preguntaSalir(juego_.ingles()), Caja::SiNoPregunta) ==
                   Respuesta::Si;
        });
        if (salir) {
            terminado_ = true;
            const bool en = juego_.ingles();
            puente::terminado(textos::Terminado.en_idioma(en), textos::JugarOtraVez.en_idioma(en));
        }
        return;
    }
    case v::Orden::Opciones:
        vista::ordenOpciones(mando_, almacen_, pantalla_, [this](vista::Opciones& flujo) {
            antesDeVentana();
            vista::EleccionOpciones guardada;
            flujo.cargar([&](const vista::EleccionOpciones& e) { guardada = e; });
            const v::Ventana ventana = v::opciones(guardada, flujo.ingles());
            v::cerrarOpciones(flujo, ventana, abrir(ventana));
        });
        return;
    case v::Orden::Espanol:
    case v::Orden::Ingles:
        // The page's menu takes its checks from the bar sent at a refresh;
        // a language that stays repaints nothing, so the bar goes again.
        if (!vista::elegirIdioma(mando_, almacen_, o == v::Orden::Ingles)) refrescar();
        return;
    case v::Orden::Acerca:
        mando_.abrirDelJugador([this](Juego& j) {
            antesDeVentana();
            abrir(v::acerca(j.ingles()));
            return true;
        });
        return;
    case v::Orden::Centrar: puente::centrar(); return;
    case v::Orden::Ninguna: return;
    }
}

void SesionWeb::antesDeVentana() {
    // The window takes the mouse and the focus: a drag under way ends and a
    // lifted tile goes back, as on the desktop. The page tells the board
    // when it has the focus again.
    tablero_.cancelarArrastre();
    if (foco_) {
        foco_ = false;
        tablero_.focoSale();
    }
    refrescar();
    // The first board reaches the screen before a window covers it (a
    // window may open as the game starts, for the computer's first move).
    if (!presentado_) {
        puente::presentar();
        presentado();
    }
}

void SesionWeb::escalaCambio() {
    pintar();
    puntero(icono_);
}

// ---- vista::Frente

bool SesionWeb::cubierto(vista::Punto p) const { return vista::cubierto(p, juego_.estado().linea.Command3); }

void SesionWeb::puntero(const vista::PunteroArrastre& icono) {
    icono_ = icono;
    const double escala = puente::escala();
    const vista::Cursor c = vista::cursorDe(icono, pantalla_.enEspera());
    puente::puntero(c, vista::imagenDe(c, escala), escala);
}

void SesionWeb::repintar() { pintar(); }

void SesionWeb::seleccionCambio() { contarAccesible(); }

void SesionWeb::pitido() { puente::pitido(); }

bool SesionWeb::pulsarFlecha(int flecha) {
    if (flecha < 0 || flecha > 1 || !juego_.estado().linea.Command3[static_cast<std::size_t>(flecha)]) return false;
    mando_.desplazar(flecha);
    return true;
}

// ---- showing

void SesionWeb::refrescar() {
    tablero_.posicionCambio();
    const bool ingles = juego_.ingles();
    // The page keeps the board's controls side by side in the description's
    // order, which its screen reader reads them in, each at its place on the
    // board; a panel is an empty box among them.
    const v::Ventana principal = v::principal(juego_);
    v::Ventana plana = principal;
    for (v::Control& c : plana.controles) {
        c.lugar = principal.enVentana(c);
        c.dentro = -1;
    }
    puente::ventanaPrincipal(json(plana), json(v::barraMenus(ingles)), ingles);
    pintar();
    contarAccesible();
}

void SesionWeb::pintar() {
    const std::vector<vista::Marco> marcos = foco_ ? tablero_.seleccion().marcos() : std::vector<vista::Marco>{};
    const double escala = puente::escala();
    puente::pintar(vista::componerTablero(juego_.estado(), marcos, escala), escala);
}

void SesionWeb::presentado() {
    presentado_ = true;
    if (accesiblePendiente_) {
        accesiblePendiente_ = false;
        contarAccesible();
    }
}

void SesionWeb::contarAccesible() {
    if (!presentado_) {
        accesiblePendiente_ = true;
        return;
    }
    const Estado& e = juego_.estado();
    const auto item = [&](const acc::Item& it, bool conDescripcion) {
        const vista::Rect r = acc::lugar(e, it);
        static constexpr const char* Papeles[] = {"lista", "opcion", "texto", "aviso"};
        const acc::Estados est = acc::estados(juego_, tablero_.seleccion(), it, foco_);
        std::string s = "{\"clave\":" + cadena(acc::clave(it)) + ",\"papel\":\"" +
                        Papeles[static_cast<int>(acc::papel(it))] + "\",\"enfocable\":" +
                        (est.enfocable ? "true" : "false") + ",\"nombre\":" + cadena(acc::nombre(juego_, it)) +
                        ",\"lugar\":[" + std::to_string(r.x) + "," + std::to_string(r.y) + "," +
                        std::to_string(r.ancho) + "," + std::to_string(r.alto) + "]";
        if (conDescripcion) s += ",\"descripcion\":" + cadena(acc::descripcion(juego_, tablero_.seleccion(), it));
        return s + "}";
    };
    std::string s = "{\"tablero\":" + cadena(acc::nombreTablero(juego_)) +
                    ",\"mano\":" + item({acc::Tipo::Mano, 0}, false) + ",\"fichas\":[";
    for (int k = 1;; ++k) {
        const auto it = acc::fichaEn(e, k);
        if (!it) break;
        if (k > 1) s += ',';
        s += item(*it, true);
    }
    s += "],\"otros\":[";
    bool primero = true;
    for (acc::Tipo t : {acc::Tipo::ExtremoIzquierdo, acc::Tipo::ExtremoDerecho, acc::Tipo::Com, acc::Tipo::Pozo}) {
        const acc::Item it{t, 0};
        if (!acc::presente(e, it)) continue;
        if (!primero) s += ',';
        primero = false;
        s += item(it, false);
    }
    s += "],\"foco\":";
    const auto f = acc::foco(juego_, tablero_.seleccion());
    s += f ? item(*f, false) : std::string("null");
    s += "}";
    puente::accesible(s, observador_.mirar(juego_, tablero_.seleccion(), foco_).anuncio);
}

}  // namespace quindor::web
