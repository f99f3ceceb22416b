#include "win/ventanas/opciones.h"

#include <array>
#include <string>
#include <utility>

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

VentanaOpciones::VentanaOpciones(vista::Opciones& flujo) : VentanaOpciones(nullptr, &flujo) {}

VentanaOpciones::VentanaOpciones(ajustes::Almacen& almacen, Pantalla& pantalla, std::function<void()> alConfirmar)
    : VentanaOpciones(std::make_unique<vista::Opciones>(almacen, pantalla, std::move(alConfirmar)), nullptr) {}

VentanaOpciones::VentanaOpciones(std::unique_ptr<vista::Opciones> propio, vista::Opciones* flujo)
    // The caption's language comes from the flow, read before propio moves.
    : Dialogo(Aspecto{texto(textos::Opciones, (propio ? *propio : *flujo).ingles()), {243, 211}, POINT{152, 102},
                    false, false}),
      propio_(std::move(propio)),
      flujo_(propio_ ? *propio_ : *flujo) {}

void VentanaOpciones::crear() {
    const bool ingles = flujo_.ingles();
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
    flujo_.cargar([this](const vista::EleccionOpciones& e) {
        // The designed selection, which the stored values then override.
        seleccionar(PorDecena);
        seleccionar(Facil);
        if (e.porUnidad) seleccionar(PorUnidad);
        seleccionar(Facil + e.nivel - 1);
    });
}

vista::EleccionOpciones VentanaOpciones::eleccion() const {
    vista::EleccionOpciones e;
    e.porUnidad = marcada(PorUnidad);
    for (int nivel = 1; nivel <= 3; ++nivel)
        if (marcada(Facil + nivel - 1)) e.nivel = nivel;
    return e;
}

void VentanaOpciones::comando(int id, int aviso) {
    if (id >= IdOpcion && id < IdOpcion + static_cast<int>(Filas.size())) {
        if (aviso == BN_CLICKED) {
            seleccionar(id - IdOpcion);
            // Clicking the button that is already selected counts too.
            flujo_.pulsada();
        }
    } else if (id == IDOK) {
        terminar(flujo_.aceptar(eleccion()) ? IDOK : IDCANCEL);
    } else if (id == IdCancelar) {
        terminar(IDCANCEL);
    }
    // IDCANCEL comes only from Escape (the close box is alCerrar): the dialog
    // has no key for cancel, so a stray Escape never drops the choices.
}

void mostrarOpciones(HWND dueno, vista::Opciones& flujo) {
    VentanaOpciones ventana(flujo);
    ventana.ejecutar(dueno);
}

void mostrarOpciones(HWND dueno, ajustes::Almacen& almacen, Pantalla& pantalla,
                     const std::function<void()>& alConfirmar) {
    vista::Opciones flujo(almacen, pantalla, alConfirmar);
    mostrarOpciones(dueno, flujo);
}

}  // namespace quindor::win
