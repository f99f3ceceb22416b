// The engine's only ways out. Every call that opens a window returns only
// once that window is closed, as a modal window does.
#pragma once

#include <string_view>

namespace quindor {

class Azar {
public:
    virtual ~Azar() = default;
    // Next number, uniform in [0, 1).
    virtual double siguiente() = 0;
    // Reseed from the clock (or whatever a test or a replay wants instead).
    virtual void resembrar() = 0;
};

enum class Caja { SiNoPregunta, OkExclamacion, OkCancelarExclamacion };
enum class Respuesta { Si, No, Ok, Cancelar };

class Pantalla {
public:
    virtual ~Pantalla() = default;
    // The computer's modal notice.
    virtual void Msg(std::string_view que) = 0;
    // A message box titled with the main window's caption.
    virtual Respuesta caja(std::string_view texto, Caja tipo) = 0;
    // The score sheet, modal; it reads the sheet's rows from the engine.
    virtual void mostrarHoja() = 0;
    // The result window, modal. marcador is "P1 - Com".
    virtual void mostrarResultado(bool gano, std::string_view marcador) = 0;
    // Hourglass while the computer is about to move or moving.
    virtual void cursorEspera(bool espera) = 0;
    // Start the one-shot hand-off; its tick calls Juego::Timer1_Timer. Its
    // delay is the front-end's (the board layer's vista::MsRelevo).
    virtual void iniciarTimer1() = 0;
};

}  // namespace quindor
