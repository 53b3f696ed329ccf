#pragma once
// The names front ends give their own controls (what a screen reader says for them) and
// the captions of what only a web page has: a browser cannot close a page or reach a
// folder, so it offers the saved game as a file and a way to play again instead.
namespace rotulo {
inline constexpr const char *Orden = "Orden";            // the order box, Text1
inline constexpr const char *Respuestas = "Respuestas";  // the reply list, List1
inline constexpr const char *Habitacion = "Habitación";  // the room picture, Image1
inline constexpr const char *Aceptar = "Aceptar";        // a message box's only button
inline constexpr const char *Aviso = "Aviso";            // the title of a notice box
inline constexpr const char *DiarioAbierto = "Diario abierto";  // the open diary's picture
inline constexpr const char *Creditos = "Créditos";      // the credits' picture
inline constexpr const char *ExportarPartida = "Exportar partida";
inline constexpr const char *ImportarPartida = "Importar partida";
inline constexpr const char *JugarOtraVez = "Jugar otra vez";
// Where a browser keeps the saved game, as a failed save names the place.
inline constexpr const char *AlmacenNavegador = "almacenamiento del navegador";
// The game's own voice, off until the player turns it on: its switch (in the main menu, in
// the window's "Juego" menu), the key that turns it on and off in every window, the key
// that says the last announcement again, and what the game says once when it finds no
// Spanish voice to speak with.
inline constexpr const char *Voz = "Voz";
inline constexpr char LetraVoz = 'o';
inline constexpr const char *TeclaVoz = "F2";
inline constexpr const char *TeclaRepetir = "F4";
inline constexpr const char *SinVozEspanola =
    "No hay ninguna voz en español en este equipo, así que el juego no puede leer en voz alta.";
}  // namespace rotulo
