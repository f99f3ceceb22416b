// The message boxes through the screen port: the main window's caption as
// title, the game's button captions in its language, the icon of the kind,
// and the answer of the button pressed.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/textos.h"
#include "modal.h"
#include "testing/almacen_memoria.h"
#include "win/pantalla_win.h"
#include "win/utf.h"

namespace quindor::win {
namespace {

using namespace prueba;

// The icon the box shows, as the shared system icon handle.
HICON iconoDe(HWND caja) {
    // Stays nullptr if the box has no icon control.
    HICON encontrado = nullptr;
    EnumChildWindows(
        caja,
        [](HWND h, LPARAM l) -> BOOL {
            // The first static child with the SS_ICON style holds the box's icon; STM_GETICON
            // returns its handle, and returning FALSE stops the enumeration there.
            if ((GetWindowLongW(h, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
                *reinterpret_cast<HICON*>(l) = reinterpret_cast<HICON>(SendMessageW(h, STM_GETICON, 0, 0));
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&encontrado));
    return encontrado;
}

struct Visto {
    std::string titulo;
    // Only ids the box actually has are recorded, so an extra or missing button shows up in the
    // map comparison.
    std::map<int, std::string> botones;  // id -> caption, the ids the box has
    HICON icono = nullptr;
    // Whether the box is owned by the main test window.
    bool dueno = false;
};

TEST(Cajas, BotonesEnElIdiomaDelJuegoTituloEIcono) {
    // With no instance, LoadIconW returns the shared system icons, so the box's icon can be
    // compared to these by handle.
    const HICON pregunta = LoadIconW(nullptr, IDI_QUESTION);
    const HICON exclamacion = LoadIconW(nullptr, IDI_EXCLAMATION);
    const struct {
        Caja tipo;
        bool ingles;
        int pulsar;
        std::map<int, std::string> botones;
        HICON icono;
        Respuesta respuesta;
    } casos[] = {
        {Caja::SiNoPregunta, false, IDYES, {{IDYES, "Sí"}, {IDNO, "No"}}, pregunta, Respuesta::Si},
        {Caja::SiNoPregunta, false, IDNO, {{IDYES, "Sí"}, {IDNO, "No"}}, pregunta, Respuesta::No},
        {Caja::SiNoPregunta, true, IDNO, {{IDYES, "Yes"}, {IDNO, "No"}}, pregunta, Respuesta::No},
        {Caja::OkCancelarExclamacion, false, IDOK, {{IDOK, "Aceptar"}, {IDCANCEL, "Cancelar"}}, exclamacion,
         Respuesta::Ok},
        {Caja::OkCancelarExclamacion, false, IDCANCEL, {{IDOK, "Aceptar"}, {IDCANCEL, "Cancelar"}}, exclamacion,
         Respuesta::Cancelar},
        {Caja::OkCancelarExclamacion, true, IDCANCEL, {{IDOK, "OK"}, {IDCANCEL, "Cancel"}}, exclamacion,
         Respuesta::Cancelar},
        {Caja::OkExclamacion, false, IDOK, {{IDOK, "Aceptar"}}, exclamacion, Respuesta::Ok},
        {Caja::OkExclamacion, true, IDOK, {{IDOK, "OK"}}, exclamacion, Respuesta::Ok},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "tipo " << static_cast<int>(c.tipo) << " ingles " << c.ingles
                                        << " pulsa " << c.pulsar);
        // The box is expected to take its title from the main window's caption in the game's
        // language.
        const char* titulo = c.ingles ? "Quindor for Windows" : "Quindor para Windows";
        VentanaPrueba principal(ancho(titulo).c_str());
        ajustes::AlmacenMemoria almacen;
        // "1" selects English and "0" Spanish in the in-memory store.
        almacen.valores["Idioma"] = std::string(1, c.ingles ? '1' : '0');
        PantallaWin pantalla({principal.hwnd(), nullptr, nullptr}, almacen);

        Visto visto;
        // Each callback answers one box in order, while that box is up.
        Contestador contestador({[&](HWND caja) {
            visto.titulo = texto(caja);
            // All four ids are probed; GetDlgItem gives null for the ones the box lacks.
            for (int id : {IDYES, IDNO, IDOK, IDCANCEL})
                if (GetDlgItem(caja, id)) visto.botones[id] = textoDe(caja, id);
            visto.icono = iconoDe(caja);
            visto.dueno = GetWindow(caja, GW_OWNER) == principal.hwnd();
            // Pressing comes last so every read happens while the box is still open.
            pulsar(caja, c.pulsar);
        }});
        // Blocks until the callback presses a button, then maps that button to a Respuesta.
        const Respuesta r = pantalla.caja(textos::Abandonar.en_idioma(c.ingles), c.tipo);
        ASSERT_TRUE(contestador.completo());
        EXPECT_FALSE(contestador.forzado());
        EXPECT_EQ(r, c.respuesta);
        EXPECT_EQ(visto.titulo, titulo);
        EXPECT_EQ(visto.botones, c.botones);
        EXPECT_EQ(visto.icono, c.icono);
        EXPECT_TRUE(visto.dueno);
    }
}

// A box asked from inside another box's loop gets its own captions, and the
// outer box keeps its own.
TEST(Cajas, UnaCajaDentroDeOtraTieneSusPropiosBotones) {
    VentanaPrueba principal(L"Quindor para Windows");
    ajustes::AlmacenMemoria almacen;
    // The store is empty, so the language falls back to Spanish, hence "Aceptar" and "Sí" below.
    PantallaWin pantalla({principal.hwnd(), nullptr, nullptr}, almacen);
    std::string interior, exterior;
    Respuesta rInterior = Respuesta::No;
    Contestador contestador({
        [&](HWND caja) {
            // Opens the inner box from inside the outer box's callback; this returns only after
            // the second callback has pressed OK.
            rInterior = pantalla.caja("interior", Caja::OkExclamacion);
            // Read after the inner box has closed, so the outer box must still show its own
            // captions.
            exterior = textoDe(caja, IDYES);
            pulsar(caja, IDYES);
        },
        [&](HWND caja) {
            interior = textoDe(caja, IDOK);
            pulsar(caja, IDOK);
        },
    });
    EXPECT_EQ(pantalla.caja("exterior", Caja::SiNoPregunta), Respuesta::Si);
    ASSERT_TRUE(contestador.completo());
    EXPECT_EQ(rInterior, Respuesta::Ok);
    EXPECT_EQ(interior, "Aceptar");
    EXPECT_EQ(exterior, "Sí");
}

}  // namespace
}  // namespace quindor::win
