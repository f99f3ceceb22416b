#include "win/ventanas/opciones.h"

#include <string>
#include <utility>

#include "engine/puertos.h"
#include "engine/textos.h"
#include "win/utf.h"

namespace quindor::win {

namespace {

struct Fila {
    const textos::Par& texto;
    int grupoY;  // the group's top in the window
    int y;       // from the group's top
};
// Both groups sit at x = 8 and their buttons at x = 16 inside them.
constexpr int GrupoX = 8;
constexpr int OpcionX = 16;
const std::array<Fila, 5> Filas{{
    {textos::PorUnidad, 8, 24},
    {textos::PorDecena, 8, 40},
    {textos::Facil, 80, 24},
    {textos::Medio, 80, 40},
    {textos::Dificil, 80, 56},
}};

std::wstring texto(const textos::Par& p, bool ingles) { return ancho(p.en_idioma(ingles)); }

}  // namespace

VentanaOpciones::VentanaOpciones(ajustes::Almacen& almacen, Pantalla& pantalla, std::function<void()> alConfirmar)
    : Dialogo(Marco{texto(textos::Opciones, ajustes::esIngles(almacen)), {243, 211}, POINT{152, 102}, false, false}),
      almacen_(almacen),
      pantalla_(pantalla),
      alConfirmar_(std::move(alConfirmar)) {}

void VentanaOpciones::crear() {
    const bool ingles = ajustes::esIngles(almacen_);
    const Letra grupo{9, true};
    control({L"BUTTON", texto(textos::TipoPuntuacion, ingles), WS_VISIBLE | WS_GROUP | BS_GROUPBOX,
             {GrupoX, 8, 225, 65}, IdFrame1, grupo, std::nullopt, false, true});
    for (int i = 0; i < 2; ++i) {
        const Fila& f = Filas[static_cast<std::size_t>(i)];
        control({L"BUTTON", texto(f.texto, ingles),
                 WS_VISIBLE | BS_RADIOBUTTON | static_cast<DWORD>(i == 0 ? WS_GROUP | WS_TABSTOP : 0),
                 {GrupoX + OpcionX, f.grupoY + f.y, 97, 13}, IdOpcion + i, {}, std::nullopt, false, false});
    }
    control({L"BUTTON", texto(textos::NivelDificultad, ingles), WS_VISIBLE | WS_GROUP | BS_GROUPBOX,
             {GrupoX, 80, 225, 81}, IdFrame2, grupo, std::nullopt, false, true});
    for (int i = 2; i < 5; ++i) {
        const Fila& f = Filas[static_cast<std::size_t>(i)];
        control({L"BUTTON", texto(f.texto, ingles),
                 WS_VISIBLE | BS_RADIOBUTTON | static_cast<DWORD>(i == 2 ? WS_GROUP | WS_TABSTOP : 0),
                 {GrupoX + OpcionX, f.grupoY + f.y, 97, 13}, IdOpcion + i, {}, std::nullopt, false, false});
    }
    // Made as a push button, not through boton(): it also starts a new tab group.
    control({L"BUTTON", texto(textos::Cancelar, ingles), WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON,
             {80, 176, 73, 25}, IdCancelar, {8.25, true}, std::nullopt, false, false});
    boton(texto(textos::Aceptar, ingles), {160, 176, 73, 25}, IDOK, true);
    cargar();
}

void VentanaOpciones::seleccionar(int indice) {
    // Each group is exclusive: selecting a button clears the others of its
    // group, so each always has exactly one selected button.
    const int primero = indice < Facil ? PorUnidad : Facil;
    const int ultimo = indice < Facil ? PorDecena : Facil + 2;
    CheckRadioButton(hwnd(), IdOpcion + primero, IdOpcion + ultimo, IdOpcion + indice);
}

bool VentanaOpciones::marcada(int indice) const {
    return IsDlgButtonChecked(hwnd(), IdOpcion + indice) == BST_CHECKED;
}

void VentanaOpciones::cargar() {
    cargando_ = true;
    cambiado_ = false;
    // The designed selection, which the stored values then override.
    seleccionar(PorDecena);
    seleccionar(Facil);
    const auto& almacen = almacen_;
    // Read as a truth value: anything but "0" means per unit.
    if (almacen.leer(ajustes::Puntuacion, 0) != "0") seleccionar(PorUnidad);
    // The store only hands back "1", "2" or "3", so the index is always a
    // level button.
    const int nivel = std::stoi(almacen.leer(ajustes::Dificultad, 1));
    seleccionar(Facil + nivel - 1);
    cargando_ = false;
}

void VentanaOpciones::comando(int id, int aviso) {
    if (id >= IdOpcion && id < IdOpcion + static_cast<int>(Filas.size())) {
        if (aviso == BN_CLICKED) {
            seleccionar(id - IdOpcion);
            // Clicking the button that is already selected counts too: the
            // player touched the settings, and accepting then asks.
            if (!cargando_) cambiado_ = true;
        }
    } else if (id == IDOK) {
        aceptar();
    } else if (id == IdCancelar) {
        terminar(IDCANCEL);
    }
    // IDCANCEL comes only from Escape (the close box is alCerrar): the dialog
    // has no key for cancel, so a stray Escape never drops the choices.
}

void VentanaOpciones::aceptar() {
    if (cambiado_) {
        const bool ingles = ajustes::esIngles(almacen_);
        const auto respuesta = pantalla_.caja(textos::SeraTerminado.en_idioma(ingles), Caja::OkCancelarExclamacion);
        if (respuesta != Respuesta::Ok) {
            // The choices are dropped. Writing back what the store holds
            // keeps every meaning and turns a missing key into its default.
            reescribirGuardados();
            terminar(IDCANCEL);
            return;
        }
        // The game is thrown away only for settings that will hold: a store
        // that refuses writes keeps the game, and the player is told.
        if (!reescribirGuardados()) {
            pantalla_.caja(textos::OpcionesNoGuardadas.en_idioma(ingles), Caja::OkExclamacion);
            terminar(IDCANCEL);
            return;
        }
        // The owner ends the game here, before the new settings are stored:
        // a reply the computer makes at once in the next hand is still played
        // at the old level.
        if (alConfirmar_) alConfirmar_();
    }
    escribirSeleccion();
    terminar(IDOK);
}

bool VentanaOpciones::reescribirGuardados() {
    auto& almacen = almacen_;
    const bool puntuacion = almacen.escribir(ajustes::Puntuacion, almacen.leer(ajustes::Puntuacion, 0));
    const bool dificultad = almacen.escribir(ajustes::Dificultad, almacen.leer(ajustes::Dificultad, 1));
    return puntuacion && dificultad;
}

void VentanaOpciones::escribirSeleccion() {
    // Per unit is stored as a true byte, all bits set.
    almacen_.escribir(ajustes::Puntuacion, marcada(PorUnidad) ? "255" : "0");
    for (int nivel = 1; nivel <= 3; ++nivel)
        if (marcada(Facil + nivel - 1)) {
            almacen_.escribir(ajustes::Dificultad, std::to_string(nivel));
            break;
        }
}

void mostrarOpciones(HWND dueno, ajustes::Almacen& almacen, Pantalla& pantalla,
                     const std::function<void()>& alConfirmar) {
    VentanaOpciones ventana(almacen, pantalla, alConfirmar);
    ventana.ejecutar(dueno);
}

}  // namespace quindor::win
