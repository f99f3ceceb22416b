#include "testing/entrada_azar.h"

#include <algorithm>
#include <array>
#include <deque>
#include <exception>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/invariantes.h"
#include "engine/juego.h"
#include "engine/textos.h"
#include "testing/almacen_memoria.h"
#include "testing/azar_guion.h"
#include "testing/frente_azar.h"
#include "testing/pantalla_azar.h"
#include "vista/accesible.h"
#include "vista/mando.h"
#include "vista/opciones.h"
#include "vista/tablero.h"

namespace quindor::prueba {

namespace {

using vista::PunteroArrastre;
using vista::Punto;
using vista::Puntero;
using vista::Rect;
using vista::Tecla;

enum class Tipo : std::uint8_t {
    Gesto,          // press on a hand tile, moves, release on a free half
    Presion,        // a = button
    Movimiento,
    Suelta,         // a = button
    SueltaPerdida,  // every button came up outside the board, unseen
    Tecla,          // a = key; to the board when it has the focus, else Tab brings it
    Foco,           // the focus leaves the board, or comes back (a = by Tab)
    Tick,           // the hand-off timer fires, if it runs
    TickTardio,     // a tick with no timer running: late, or repeated
    Flecha,         // a click on arrow a, if shown
    Boton,          // a click on the draw/pass button
    TeclaBoton,     // a = key, on the draw/pass button, which takes the focus
    Nuevo,
    Opciones,
    Acerca,
    Salir,
    Idioma,          // a = 1 for English
    AlmacenRehusa,   // the store starts or stops refusing writes
    Toque,           // a tap at p: a = 1 a pen, 2 a finger
};

constexpr const char* NombresTipo[] = {
    "gesture", "press", "move", "release", "lost release", "key", "focus", "tick", "late tick",
    "arrow", "button", "key on button", "new game", "options", "about", "exit", "language", "store", "tap",
};

// How often each event is thrown, in thousandths. What ends a game
// unscored (new game, accepted options, leaving) is rare, so that games run
// through several hands to their result.
constexpr std::pair<Tipo, int> Pesos[] = {
    {Tipo::Gesto, 120},   {Tipo::Presion, 90},    {Tipo::Movimiento, 130}, {Tipo::Suelta, 80},
    {Tipo::SueltaPerdida, 8}, {Tipo::Tecla, 170}, {Tipo::Foco, 40},        {Tipo::Tick, 110},
    {Tipo::TickTardio, 10}, {Tipo::Flecha, 40},   {Tipo::Boton, 50},       {Tipo::TeclaBoton, 25},
    {Tipo::Nuevo, 2},       {Tipo::Opciones, 4},  {Tipo::Acerca, 6},       {Tipo::Salir, 2},
    {Tipo::Idioma, 15},     {Tipo::AlmacenRehusa, 3}, {Tipo::Toque, 60},
};
constexpr int PesoTotal = [] {
    int t = 0;
    for (const auto& p : Pesos) t += p.second;
    return t;
}();

constexpr Tecla Teclas[] = {Tecla::Izquierda, Tecla::Izquierda, Tecla::Derecha, Tecla::Derecha, Tecla::Inicio,
                            Tecla::Fin,       Tecla::Intro,     Tecla::Intro,   Tecla::Intro,   Tecla::Espacio,
                            Tecla::Espacio,   Tecla::Escape,    Tecla::RePag,   Tecla::AvPag};
constexpr const char* NombresTecla[] = {"Left", "Right", "Home", "End", "Enter", "Space", "Escape", "PgUp", "PgDn"};

// Mouse buttons as a held mask.
constexpr int BotonIzquierdo = 1, BotonDerecho = 2, BotonMedio = 4;

struct Evento {
    Tipo tipo = Tipo::Movimiento;
    int a = 0;
    Punto p;
};

std::string describir(const Evento& e) {
    std::string r = NombresTipo[static_cast<int>(e.tipo)];
    switch (e.tipo) {
    case Tipo::Presion:
    case Tipo::Suelta:
    case Tipo::Toque:
        if (e.tipo == Tipo::Toque) r += e.a == 1 ? " pen" : " finger";
        else r += e.a == BotonIzquierdo ? " left" : e.a == BotonDerecho ? " right" : " middle";
        [[fallthrough]];
    case Tipo::Movimiento:
        // Appended piece by piece: GCC 12 at -O3 warns falsely on "literal" + string.
        r += " (";
        r += std::to_string(e.p.x);
        r += ", ";
        r += std::to_string(e.p.y);
        r += ")";
        break;
    case Tipo::Tecla:
    case Tipo::TeclaBoton: r += std::string(" ") + NombresTecla[e.a]; break;
    case Tipo::Foco:
        if (e.a) r += " (by Tab if it comes in)";
        break;
    case Tipo::Flecha:
        r += ' ';
        r += std::to_string(e.a);
        break;
    case Tipo::Idioma: r += e.a ? " English" : " Spanish"; break;
    default: break;
    }
    return r;
}

// A digest of the game, a word at a time: it is taken after every event.
struct Huella {
    std::uint64_t h = 0;
    void operator()(std::uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }
    void operator()(const std::string& s) { (*this)(std::hash<std::string>{}(s)); }
};

// Everything a repaint shows, the hands and whether the hand-off is
// pending: it changes only inside the game's operations.
std::uint64_t huellaDe(const Juego& juego) {
    const Estado& e = juego.estado();
    Huella h;
    h(e.Boton);
    h(e.hoja.Label4[0]);
    h(e.hoja.Label4[1]);
    h(e.linea.Command3[0]);
    h(e.linea.Command3[1]);
    for (const Slot& s : e.linea.Jugada) {
        h(static_cast<std::uint64_t>(s.Left));
        h(static_cast<std::uint64_t>(s.Top));
        h(static_cast<std::uint64_t>(s.Picture));
        h(s.Visible);
    }
    auto elementos = [&h](const auto& lista) {
        for (const auto& el : lista) {
            h(el.has_value());
            if (!el) continue;
            h(static_cast<std::uint64_t>(el->Left));
            h(static_cast<std::uint64_t>(el->Top));
            h(static_cast<std::uint64_t>(el->Picture));
            h(el->Visible);
        }
    };
    elementos(e.Image2);
    elementos(e.Com);
    elementos(e.Image6);
    for (const bool q : e.Quedan) h(q);
    for (const auto* mano : {&e.Mano, &e.Mano_Com})
        for (const Ficha& f : *mano) h(static_cast<std::uint64_t>(f.A * 8 + f.B));
    h(e.Timer1Activo);
    h(e.relato.fin());
    h(juego.ingles());
    return h.h;
}

bool dentro(const Rect& r) {
    return r.ancho > 0 && r.alto > 0 && r.x >= 0 && r.y >= 0 && r.x + r.ancho <= vista::AnchoTablero &&
           r.y + r.alto <= vista::AltoTablero;
}

}  // namespace

std::string FallaAzar::texto() const {
    return "seed " + std::to_string(semilla) + ", event " + std::to_string(evento) + ": " + que +
           "\n  last events: " + ultimos;
}

// The program: a store and a random source that outlive its sessions, the
// screen, and one session (game, commands, front-end, board) at a time.
struct EntradaAzar::Motor {
    struct Sesion {
        Juego juego;
        vista::Mando mando;
        FrenteAzar frente;
        vista::Tablero tablero;
        vista::accesible::Narrador narrador;

        explicit Sesion(Motor& m)
            : juego(m.almacen, m.azar, m.pantalla),
              mando(juego, [&m] { m.refrescar(); }),
              frente(mando),
              tablero(juego, mando, frente) {}
    };

    std::uint64_t semilla;
    std::mt19937_64 gen;
    ajustes::AlmacenMemoria almacen;
    AzarSemilla azar;
    PantallaAzar pantalla;
    std::unique_ptr<Sesion> s;

    CuentasAzar cuentas;
    std::optional<FallaAzar> falla;
    std::array<Evento, 12> ultimos{};  // a ring of the last events
    std::deque<Evento> plan;           // a gesture's remaining steps
    std::uint64_t visto = 0;           // the game's digest at the last repaint
    int botones = 0;                   // mouse buttons held
    bool foco = false;                 // the board has the keyboard focus
    int delJugador = 0;                // the player's windows open; new game counts from its command
    bool salio = false;                // the exit question was answered Yes

    explicit Motor(std::uint64_t sem)
        : semilla(sem),
          gen(sem),
          azar(sem ^ 0x5bd1e995u),
          pantalla(gen, [this](Ventana v) { modal(v); }) {}

    int azarEn(int n) { return static_cast<int>(gen() % static_cast<std::uint64_t>(n)); }
    bool moneda() { return gen() % 2 == 0; }

    void fallar(std::string que) {
        if (falla) return;
        falla = FallaAzar{semilla, cuentas.eventos, std::move(que), {}};
    }

    // ---- the front-end's side

    // The program starts: a fresh game on the store as it stands.
    void arrancar() {
        s.reset();
        pantalla.reiniciar();
        plan.clear();
        botones = 0;
        foco = false;
        salio = false;
        ++cuentas.sesiones;
        s = std::make_unique<Sesion>(*this);
        s->mando.ejecutar([](Juego& juego) {
            juego.iniciar();
            return true;
        });
    }

    // What both front-ends do on a repaint: the widgets follow the game, the
    // selection follows the position, the screen reader hears what is new.
    void refrescar() {
        s->frente.refrescar(s->juego);
        s->tablero.posicionCambio();
        s->narrador.nuevo(s->juego);
        visto = huellaDe(s->juego);
    }

    // A window's whole life. The screen port's windows repaint the board
    // first; every window takes the mouse (a drag ends) and the focus from
    // the board, which gets the focus back when it closes.
    void modal(Ventana v, const std::function<void()>& contenido = {}) {
        ++cuentas.ventanas;
        Sesion& ses = *s;
        if (v == Ventana::Aviso || v == Ventana::Caja || v == Ventana::Hoja || v == Ventana::Resultado) refrescar();
        ses.tablero.cancelarArrastre();
        const bool teniaFoco = std::exchange(foco, false);
        if (teniaFoco) ses.tablero.focoSale();
        for (const int b : {BotonIzquierdo, BotonDerecho, BotonMedio})
            if ((botones & b) && moneda()) botones &= ~b;  // let go over the window
        revisarBajoVentana();
        if (contenido)
            contenido();
        else
            bucleAnidado();
        if (teniaFoco) {
            foco = true;
            ses.tablero.focoEntra(false);
        }
    }

    // What a nested loop delivers to the game while a window is up: the
    // hand-off's tick, now and then a late one.
    void bucleAnidado() {
        for (int n = azarEn(3); n > 0; --n) {
            const int x = azarEn(10);
            if (x < 6 && pantalla.tomarTick())
                tick();
            else if (x == 6)
                tick();
            revisarBajoVentana();
        }
    }

    void tick() {
        ++cuentas.ticks;
        const bool retenido = delJugador > 0;
        const std::uint64_t antes = retenido ? huellaDe(s->juego) : 0;
        s->mando.relevo();
        if (!retenido) return;
        ++cuentas.retenidos;
        if (huellaDe(s->juego) != antes) fallar("the hand-off's tick changed the game under a window of the player's");
    }

    // A window of the player's, opened through the commands.
    void delJugadorAbre(Ventana v, const std::function<void()>& contenido = {}) {
        ++delJugador;
        modal(v, contenido);
        --delJugador;
    }

    void opciones() {
        vista::ordenOpciones(s->mando, almacen, pantalla, [this](vista::Opciones& flujo) {
            delJugadorAbre(Ventana::Opciones, [&] {
                vista::EleccionOpciones eleccion;
                if (flujo.ingles() != s->juego.ingles()) fallar("the options dialog speaks another language");
                flujo.cargar([&](const vista::EleccionOpciones& e) {
                    eleccion = e;
                    if (moneda()) flujo.pulsada();  // a toolkit that reports its own setting as a click
                });
                for (int n = azarEn(4); n > 0; --n) {
                    switch (azarEn(3)) {
                    case 0: eleccion.porUnidad = moneda(); break;
                    case 1: eleccion.nivel = 1 + azarEn(3); break;
                    default:
                        bucleAnidado();
                        continue;
                    }
                    flujo.pulsada();
                }
                if (azarEn(3) == 0) return;  // Cancel
                const bool rehusa = almacen.soloLectura;
                if (flujo.aceptar(eleccion) && !rehusa &&
                    (almacen.leer(ajustes::Puntuacion, 0) != (eleccion.porUnidad ? "255" : "0") ||
                     almacen.leer(ajustes::Dificultad, 1) != std::to_string(eleccion.nivel)))
                    fallar("options accepted but not stored");
            });
        });
    }

    // ---- the events

    Punto puntoEn(const Rect& r) { return {r.x + azarEn(r.ancho), r.y + azarEn(r.alto)}; }

    // A free half the player can see, or nothing.
    std::optional<Punto> puntoLibre(std::optional<Lado> lado = {}) {
        const Linea& l = s->juego.estado().linea;
        const auto par = buscarLibres(l, lado ? *lado : moneda() ? Lado::Izquierdo : Lado::Derecho);
        if (!par) return std::nullopt;
        int slot = moneda() ? par->interior : par->exterior;
        if (!l.Jugada[slot].Visible) slot = slot == par->interior ? par->exterior : par->interior;
        const Slot& sl = l.Jugada[slot];
        if (!sl.Visible) return std::nullopt;
        return puntoEn({sl.Left, sl.Top, 20, 20});
    }

    Punto puntoFicha(int k) { return puntoEn({leftMano(k), topMano(k), 40, 20}); }

    // Anywhere, but mostly where a drag starts or ends.
    Punto punto() {
        const Estado& e = s->juego.estado();
        const int x = azarEn(100);
        if (x < 35) {
            if (const int n = cuantas(e.Mano); n > 0) return puntoFicha(1 + azarEn(n));
        } else if (x < 60) {
            if (const auto p = puntoLibre()) return *p;
        } else if (x < 70) {
            const auto& j = e.linea.Jugada;
            const Slot& sl = j[static_cast<std::size_t>(azarEn(static_cast<int>(j.size())))];
            return puntoEn({sl.Left, sl.Top, 20, 20});
        } else if (x < 78) {
            switch (azarEn(4)) {
            case 0: return puntoEn(vista::LugarPozo);
            case 1: return puntoEn(vista::LugarTotales);
            default: return puntoEn(vista::LugarFlecha[azarEn(2)]);
            }
        } else if (x >= 97) {
            return {azarEn(vista::AnchoTablero + 80) - 40, azarEn(vista::AltoTablero + 80) - 40};
        }
        return {azarEn(vista::AnchoTablero), azarEn(vista::AltoTablero)};
    }

    int boton() {
        const int x = azarEn(20);
        return x < 16 ? BotonIzquierdo : x < 19 ? BotonDerecho : BotonMedio;
    }

    int tecla() { return static_cast<int>(Teclas[azarEn(static_cast<int>(std::size(Teclas)))]); }

    // Plans a drag: the buttons held come up, then a press on a tile that
    // fits an end (most often), a few moves, and the release on that end's
    // free half.
    void gesto() {
        const Estado& e = s->juego.estado();
        for (const int b : {BotonIzquierdo, BotonDerecho, BotonMedio})
            if (botones & b) plan.push_back({Tipo::Suelta, b, punto()});
        const int n = cuantas(e.Mano);
        if (n == 0) return;
        std::vector<std::pair<int, Lado>> encajan;
        for (const Lado lado : {Lado::Izquierdo, Lado::Derecho})
            if (const auto par = buscarLibres(e.linea, lado))
                for (int k = 1; k <= n; ++k)
                    if (s->juego.retro(k, par->interior) == Retro::Aceptar) encajan.emplace_back(k, lado);
        int k = 1 + azarEn(n);
        std::optional<Lado> lado;
        if (!encajan.empty() && azarEn(4) != 0)
            std::tie(k, lado) = encajan[static_cast<std::size_t>(azarEn(static_cast<int>(encajan.size())))];
        const Punto fin = puntoLibre(lado).value_or(punto());
        if (azarEn(3) == 0) {
            // By taps: the tile, now and then just off its picture, then the end.
            const int dispositivo = 1 + azarEn(2);
            Punto en = puntoFicha(k);
            if (dispositivo == 2) en.y += azarEn(2 * vista::Medio) - vista::Medio;
            plan.push_back({Tipo::Toque, dispositivo, en});
            plan.push_back({Tipo::Toque, dispositivo, fin});
            return;
        }
        plan.push_back({Tipo::Presion, BotonIzquierdo, puntoFicha(k)});
        for (int m = azarEn(3); m > 0; --m) plan.push_back({Tipo::Movimiento, 0, punto()});
        plan.push_back({Tipo::Movimiento, 0, fin});
        plan.push_back({Tipo::Suelta, BotonIzquierdo, fin});
    }

    Evento elegir() {
        // A gesture's steps come in order, now and then with another event
        // between them.
        if (!plan.empty() && azarEn(8) != 0) {
            const Evento e = plan.front();
            plan.pop_front();
            return e;
        }
        int x = azarEn(PesoTotal);
        Tipo t = Pesos[0].first;
        for (const auto& [tipo, peso] : Pesos) {
            if (x < peso) {
                t = tipo;
                break;
            }
            x -= peso;
        }
        switch (t) {
        case Tipo::Gesto:
            gesto();
            if (!plan.empty()) return elegir();
            return {Tipo::Movimiento, 0, punto()};
        case Tipo::Presion: {
            const int b = boton();
            if (botones & b) return {Tipo::Suelta, b, punto()};
            return {t, b, punto()};
        }
        case Tipo::Suelta: {
            // A held button, or a release whose press went to another window.
            int b = boton();
            for (const int h : {BotonIzquierdo, BotonDerecho, BotonMedio})
                if ((botones & h) && !(botones & b)) b = h;
            return {t, b, punto()};
        }
        case Tipo::Movimiento: return {t, 0, punto()};
        case Tipo::Tecla:
        case Tipo::TeclaBoton: return {t, tecla(), {}};
        case Tipo::Foco: return {t, moneda() ? 1 : 0, {}};
        case Tipo::Flecha: return {t, azarEn(2), {}};
        case Tipo::Idioma: return {t, moneda() ? 1 : 0, {}};
        case Tipo::Toque: return {t, 1 + azarEn(2), punto()};
        default: return {t, 0, {}};
        }
    }

    void ejecutar(const Evento& ev) {
        Sesion& ses = *s;
        vista::Tablero& t = ses.tablero;
        switch (ev.tipo) {
        case Tipo::Gesto: break;
        case Tipo::Presion: {
            const bool otro = (botones & ~ev.a) != 0;
            botones |= ev.a;
            t.presionar(ev.p, otro);
            break;
        }
        case Tipo::Movimiento: t.mover(ev.p, botones != 0); break;
        case Tipo::Suelta:
            botones &= ~ev.a;
            t.soltar(ev.p, botones != 0);
            break;
        case Tipo::SueltaPerdida: botones = 0; break;
        case Tipo::Toque:
            // A finger or a pen touches while no mouse button is held.
            if (botones != 0) break;
            t.presionar(ev.p, false, ev.a == 1 ? vista::Dispositivo::Lapiz : vista::Dispositivo::Dedo);
            t.soltar(ev.p, false);
            break;
        case Tipo::Tecla:
            if (foco) {
                t.tecla(static_cast<Tecla>(ev.a));
            } else {
                foco = true;
                t.focoEntra(true);
            }
            break;
        case Tipo::Foco:
            if (foco) {
                foco = false;
                t.focoSale();
            } else {
                foco = true;
                t.focoEntra(ev.a != 0);
            }
            break;
        case Tipo::Tick:
            if (pantalla.tomarTick()) tick();
            break;
        case Tipo::TickTardio: tick(); break;
        case Tipo::Flecha:
            if (ses.frente.flechaVisible(ev.a)) {
                t.presionEnBoton();
                ses.mando.desplazar(ev.a);
            }
            break;
        case Tipo::Boton:
            t.presionEnBoton();
            ses.mando.pulsarBoton();
            break;
        case Tipo::TeclaBoton: {
            if (foco) {
                foco = false;
                t.focoSale();
            }
            const auto k = static_cast<Tecla>(ev.a);
            if (k == Tecla::Intro || k == Tecla::Espacio)
                ses.mando.pulsarBoton();
            else if (k == Tecla::RePag || k == Tecla::AvPag)
                t.seleccion().pulsarFlecha(k == Tecla::RePag ? 0 : 1);
            break;
        }
        case Tipo::Nuevo:
            // The question is the engine's box; the whole command counts as
            // the player's window, which the hold-back also covers.
            ++delJugador;
            ses.mando.nuevoJuego();
            --delJugador;
            break;
        case Tipo::Opciones: opciones(); break;
        case Tipo::Acerca:
            ses.mando.abrirDelJugador([this](Juego&) {
                delJugadorAbre(Ventana::Acerca);
                return true;
            });
            break;
        case Tipo::Salir:
            salio = ses.mando.salir([this] {
                bool si = false;
                delJugadorAbre(Ventana::Salir, [&] {
                    bucleAnidado();
                    si = azarEn(4) == 0;
                });
                return si;
            });
            break;
        case Tipo::Idioma:
            ses.mando.ejecutar(
                [this, &ev](Juego& juego) { return vista::cambiarIdioma(juego, almacen, ev.a != 0); });
            break;
        case Tipo::AlmacenRehusa: almacen.soloLectura = !almacen.soloLectura; break;
        }
    }

    // ---- the checks

    void revisarBajoVentana() {
        if (s->tablero.arrastrando()) fallar("a drag is still under way under an open window");
        if (s->frente.puntero() != PunteroArrastre{}) fallar("the drag's pointer stays over an open window");
    }

    void revisarArrastre() {
        const Estado& e = s->juego.estado();
        const vista::Arrastre& a = s->tablero.arrastre();
        const PunteroArrastre& mostrado = s->frente.puntero();
        if (mostrado != a.puntero()) fallar("the front-end shows another pointer than the drag's");
        if (!a.activo()) {
            if (mostrado != PunteroArrastre{}) fallar("a drag's pointer with no drag under way");
            return;
        }
        const int k = a.manoSlot();
        if (k < 1 || k > cuantas(e.Mano)) {
            fallar("the drag holds hand slot " + std::to_string(k) + ", which is empty");
            return;
        }
        const int ficha = indiceCanonico(e.Mano[k].A, e.Mano[k].B);
        if (s->frente.ficha() != ficha)
            fallar("the pointer shows tile " + std::to_string(s->frente.ficha()) + " but the drop would lay tile " +
                   std::to_string(ficha));
        if (a.slotActual() < 0) return;
        const bool acepta = s->juego.retro(k, a.slotActual()) == Retro::Aceptar;
        if (mostrado.puntero != (acepta ? Puntero::Aceptar : Puntero::Rechazar))
            fallar(std::string("the pointer over slot ") + std::to_string(a.slotActual()) + " says " +
                   (acepta ? "reject where the tile fits" : "accept where the tile does not fit"));
    }

    void revisarSeleccion() {
        const Juego& juego = s->juego;
        const vista::Seleccion& sel = s->tablero.seleccion();
        const int n = cuantas(juego.estado().Mano);
        const int k = sel.manoSlot();
        if (n == 0 ? k != 0 : (k < 1 || k > n))
            fallar("the selection is slot " + std::to_string(k) + " of a hand of " + std::to_string(n));
        if (sel.levantada() && (k == 0 || !juego.aceptaJugador() || sel.encaja(k) != std::pair{true, true}))
            fallar("a tile is lifted that may not go to both ends now");
        const auto marcos = sel.marcos();
        if (!sel.visible() && !marcos.empty()) fallar("frames of a hidden selection");
        for (const vista::Marco& m : marcos)
            if (!dentro(m.lugar)) fallar("a selection frame off the board");
    }

    void revisarLector() {
        namespace acc = vista::accesible;
        const Juego& juego = s->juego;
        const Estado& e = juego.estado();
        for (const acc::Tipo tipo : acc::Fijos)
            if (tipo != acc::Tipo::Anuncio && acc::nombre(juego, {tipo, 0}).empty())
                fallar("a board item with no name for the screen reader");
        for (int k = 1; k <= cuantas(e.Mano); ++k) {
            const auto item = acc::fichaEn(e, k);
            if (!item || !acc::presente(e, *item) || acc::nombre(juego, *item).empty() ||
                acc::descripcion(juego, s->tablero.seleccion(), *item).empty() || !dentro(acc::lugar(e, *item)))
                fallar("the screen reader's item for hand slot " + std::to_string(k) + " is not that tile");
        }
        if (const auto f = acc::foco(juego, s->tablero.seleccion()); f && !acc::presente(e, *f))
            fallar("the screen reader's focus is on an item that is gone");
    }

    void revisar() {
        const Juego& juego = s->juego;
        const Estado& e = juego.estado();
        for (const std::string& f : invariantes(juego)) fallar("broken rule: " + f);
        if (huellaDe(juego) != visto) fallar("the game changed after the last repaint: the screen is stale");
        if (e.Timer1Activo && !pantalla.tickPendiente())
            fallar("the hand-off is pending with no tick to come: the player can never move again");
        if (pantalla.espera() != e.Timer1Activo)
            fallar(pantalla.espera() ? "the hourglass stays with no hand-off pending"
                                     : "no hourglass while the hand-off is pending");
        const bool en = juego.ingles();
        if (e.Boton != textos::PedirFicha.en_idioma(en) && e.Boton != textos::Paso.en_idioma(en))
            fallar("the draw/pass button reads \"" + e.Boton + "\" in a game in " + (en ? "English" : "Spanish"));
        revisarArrastre();
        revisarSeleccion();
        revisarLector();
    }

    // ---- the run

    std::optional<FallaAzar> correr(long long n) {
        for (long long i = 0; i < n && !falla; ++i) {
            if (!s) arrancar();
            const Evento ev = elegir();
            ultimos[static_cast<std::size_t>(cuentas.eventos % static_cast<long long>(ultimos.size()))] = ev;
            const std::uint64_t antes = s->juego.estado().relato.fin();
            try {
                ejecutar(ev);
                if (salio) {
                    s.reset();  // the program ends; the next event starts it again
                } else {
                    contar(ev, antes);
                    revisar();
                }
            } catch (const std::exception& ex) {
                fallar(std::string("exception: ") + ex.what());
            }
            ++cuentas.eventos;
        }
        cuentas.manos = pantalla.hojas;
        cuentas.partidas = pantalla.resultados;
        if (!falla) return std::nullopt;
        // The last events thrown, oldest first.
        const long long hasta = falla->evento + 1;
        const long long desde = std::max(0LL, hasta - static_cast<long long>(ultimos.size()));
        for (long long i = desde; i < hasta; ++i) {
            if (!falla->ultimos.empty()) falla->ultimos += "; ";
            falla->ultimos +=
                describir(ultimos[static_cast<std::size_t>(i % static_cast<long long>(ultimos.size()))]);
        }
        return falla;
    }

    void contar(const Evento& ev, std::uint64_t antes) {
        const Relato& r = s->juego.estado().relato;
        if (r.fin() == antes) return;
        for (const Suceso& su : r.desde(antes)) {
            if (su.quien != Quien::Jugador) continue;
            if (su.hecho == Hecho::Puso) {
                if (ev.tipo == Tipo::Suelta) ++cuentas.colocadasRaton;
                if (ev.tipo == Tipo::Tecla) ++cuentas.colocadasTecla;
                if (ev.tipo == Tipo::Toque) ++cuentas.colocadasToque;
            } else if (su.hecho == Hecho::Pidio) {
                ++cuentas.pedidas;
            }
        }
    }
};

EntradaAzar::EntradaAzar(std::uint64_t semilla) : m_(std::make_unique<Motor>(semilla)) {}
EntradaAzar::~EntradaAzar() = default;

std::optional<FallaAzar> EntradaAzar::correr(long long eventos) { return m_->correr(eventos); }

const CuentasAzar& EntradaAzar::cuentas() const { return m_->cuentas; }

std::uint64_t EntradaAzar::huella() const { return m_->s ? huellaDe(m_->s->juego) : 0; }

}  // namespace quindor::prueba
