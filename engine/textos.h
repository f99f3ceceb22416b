// Every text a player reads, as Spanish/English pairs. The one place where
// the game's wording lives: no other file holds a text literal a player sees.
// Plain C++ so the engine can pick its notices without Qt.
#pragma once

#include <string_view>

namespace quindor::textos {

struct Par {
    std::string_view es;
    std::string_view en;
    constexpr std::string_view en_idioma(bool ingles) const { return ingles ? en : es; }
};

// Main window
inline constexpr Par Titulo{"Quindor para Windows", "Quindor for Windows"};
inline constexpr Par MenuJuego{"&Juego", "&Game"};
inline constexpr Par Nuevo{"Nuevo", "New"};
inline constexpr Par Centrar{"Centrar", "Center"};
inline constexpr Par Salir{"Salir", "Exit"};
inline constexpr Par MenuConfig{"&Configuración", "&Configuration"};
inline constexpr Par Opciones{"Opciones", "Options"};
inline constexpr Par Acerca{"Acerca de..", "About.."};

// Texts that never change with the language
inline constexpr std::string_view MenuIdioma = "&Idioma - Language";
inline constexpr std::string_view IdiomaEs = "Español - Spanish";
inline constexpr std::string_view IdiomaEn = "English - Inglés";
inline constexpr std::string_view MenuAyuda = "&?";
inline constexpr std::string_view TotalP1 = "P1:";
inline constexpr std::string_view TotalCom = "Com:";
inline constexpr std::string_view CabezaP1 = "P1";
inline constexpr std::string_view CabezaCom = "Com";
inline constexpr std::string_view FlechaDerecha = "->";
inline constexpr std::string_view FlechaIzquierda = "<-";
inline constexpr std::string_view SeparadorMarcador = " - ";

// The boneyard button: its caption is its mode
inline constexpr Par PedirFicha{"Pedir ficha", "Take a piece"};
inline constexpr Par Paso{"Paso", "Pass"};

// Message boxes
inline constexpr Par SalirPregunta{"¿Salir de Quindor para Windows?", "Exit Quindor for Windows?"};
inline constexpr Par Abandonar{"¿Abandonar el juego actual?", "Terminate current game?"};
inline constexpr Par TieneFichas{"Ud. tiene fichas que se pueden jugar",
                                 "You have pieces that can be played"};
inline constexpr Par SeraTerminado{"El juego actual sera terminado para reflejar los cambios",
                                   "The current game will be terminated"};
inline constexpr Par OpcionesNoGuardadas{"No se pudieron guardar las opciones",
                                         "The options could not be saved"};

// The computer's notices
inline constexpr Par AvisoPaso{"Paso", "I Pass"};
inline constexpr Par AvisoPido{"Pido una ficha", "I take a piece"};
inline constexpr Par AvisoAhogado{"Juego ahogado", "Blocked game"};

// Buttons shared by several windows
inline constexpr Par Aceptar{"Aceptar", "O.K."};
inline constexpr Par Cancelar{"Cancelar", "Cancel"};
// Buttons of the Yes/No and OK/Cancel message boxes
inline constexpr Par Si{"Sí", "Yes"};
inline constexpr Par No{"No", "No"};
inline constexpr Par CajaAceptar{"Aceptar", "OK"};

// Score sheet
inline constexpr Par Puntaje{"Puntaje", "Score"};

// Result window
inline constexpr Par Gana{"Ud. gana !!", "You win !!"};
inline constexpr Par Pierde{"Ud. pierde !!", "You lose !!"};

// Options dialog
inline constexpr Par TipoPuntuacion{"Tipo de puntuación", "Puntuation type"};
inline constexpr Par PorUnidad{"Por unidad", "Per unit"};
inline constexpr Par PorDecena{"Por decena", "Per tenth"};
inline constexpr Par NivelDificultad{"Nivel de dificultad", "Difficulty level"};
inline constexpr Par Facil{"Facil", "Easy"};
inline constexpr Par Medio{"Medio", "Medium"};
inline constexpr Par Dificil{"Difícil", "Hard"};

// About window. The English credits are joined by a bare carriage return.
inline constexpr Par AcercaTitulo{"Acerca de Quindor", "About Quindor"};
inline constexpr Par Version{"Versión 1.0 ", "Version 1.0"};
inline constexpr Par Creditos{
    "Creado por el equipo de Quindor\nComentarios y sugerencias: hola@quindor.example\nHecho en casa, 2026",
    "Created by the Quindor team\rComments and suggestions: hello@quindor.example\rMade at home, 2026"};
inline constexpr std::string_view Web = "https://quindor.example";

// The browser: a page cannot close its tab, so leaving the game leaves this.
inline constexpr Par Terminado{"Quindor terminó. Gracias por jugar.", "Quindor has ended. Thanks for playing."};
inline constexpr Par JugarOtraVez{"Jugar otra vez", "Play again"};
// The browser on an upright touch screen, where the window would be too
// small to play with a finger: said over the game until the player taps.
inline constexpr Par GirarDispositivo{"Gire el dispositivo para jugar en horizontal.\nToque para seguir así.",
                                      "Turn your device sideways to play.\nTap to go on as it is."};

// Keyboard play and the screen reader. %1 is filled in by the caller.
inline constexpr Par Tablero{"Tablero", "Board"};
inline constexpr Par ExtremoIzquierdo{"extremo izquierdo %1", "left end %1"};
inline constexpr Par ExtremoDerecho{"extremo derecho %1", "right end %1"};
inline constexpr Par ComUnaFicha{"La computadora tiene 1 ficha", "The computer holds 1 tile"};
inline constexpr Par ComFichas{"La computadora tiene %1 fichas", "The computer holds %1 tiles"};
inline constexpr Par PozoUnaFicha{"Queda 1 ficha en el pozo", "1 tile left in the boneyard"};
inline constexpr Par PozoFichas{"Quedan %1 fichas en el pozo", "%1 tiles left in the boneyard"};
inline constexpr Par VaIzquierda{"va a la izquierda", "fits the left end"};
inline constexpr Par VaDerecha{"va a la derecha", "fits the right end"};
inline constexpr Par VaAmbos{"va a ambos extremos", "fits both ends"};
inline constexpr Par NoVa{"no se puede jugar", "does not fit"};
inline constexpr Par ComPusoIzquierda{"La computadora puso %1 a la izquierda", "The computer laid %1 on the left"};
inline constexpr Par ComPusoDerecha{"La computadora puso %1 a la derecha", "The computer laid %1 on the right"};
inline constexpr Par ComPidio{"La computadora pidió una ficha", "The computer drew a tile"};
inline constexpr Par ComPidioVarias{"La computadora pidió %1 fichas", "The computer drew %1 tiles"};
inline constexpr Par JugadorPidio{"Ud. tomó %1", "You drew %1"};
inline constexpr Par ComPaso{"La computadora pasó", "The computer passed"};
inline constexpr Par ManoNuevaCom{"Mano nueva. La computadora abrió con %1", "New hand. The computer opened with %1"};
inline constexpr Par ManoNuevaJugador{"Mano nueva. Ud. abrió con %1", "New hand. You opened with %1"};
inline constexpr Par FinManoJugador{"Fin de la mano. Ud. gana %1 puntos", "End of the hand. You score %1 points"};
inline constexpr Par FinManoJugadorUno{"Fin de la mano. Ud. gana 1 punto", "End of the hand. You score 1 point"};
inline constexpr Par FinManoCom{"Fin de la mano. La computadora gana %1 puntos",
                                "End of the hand. The computer scores %1 points"};
inline constexpr Par FinManoComUno{"Fin de la mano. La computadora gana 1 punto",
                                   "End of the hand. The computer scores 1 point"};
inline constexpr Par FinManoEmpate{"Fin de la mano. Nadie suma puntos", "End of the hand. Nobody scores"};
inline constexpr Par Marcador{"Ud. %1, la computadora %2", "You %1, the computer %2"};
inline constexpr Par FinJuegoGana{"Fin del juego. Ud. gana %1 a %2", "End of the game. You win %1 to %2"};
inline constexpr Par FinJuegoPierde{"Fin del juego. La computadora gana %2 a %1",
                                    "End of the game. The computer wins %2 to %1"};
inline constexpr Par TotalJugador{"Sus puntos: %1", "Your points: %1"};
inline constexpr Par TotalComNombre{"Puntos de la computadora: %1", "The computer's points: %1"};
inline constexpr Par MueveDerecha{"Mover la línea a la derecha", "Move the line right"};
inline constexpr Par MueveIzquierda{"Mover la línea a la izquierda", "Move the line left"};
inline constexpr Par ManoJugador{"Su mano", "Your hand"};

}  // namespace quindor::textos
