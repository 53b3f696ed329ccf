#pragma once
// The windows of the game as data: each one's name, title, texts and buttons in tab order,
// and what the diary, the creature and the safe hold. Every front end shows them from here.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class IdVentana { Form1, Menu, LibroAbierto, Bicharraco, CajaFuerte, Intro, PutaAyuda, Acercade, Final };

inline constexpr IdVentana TodasLasVentanas[] = {
    IdVentana::Form1,  IdVentana::Menu,      IdVentana::LibroAbierto,
    IdVentana::Bicharraco, IdVentana::CajaFuerte, IdVentana::Intro,
    IdVentana::PutaAyuda, IdVentana::Acercade, IdVentana::Final,
};

// Every button and menu item of the windows, by its control's name there: a window's own
// names (Command1, NiPutaIdea...) are its ids. The same name in two windows is one id, and the
// window says which button is meant.
enum class IdBoton {
    Command1, Command2, Command3, Volver,
    Ayuda, salirda, VerIntro, Autor, CargarPartida, GuardarPartida,  // the main menu
    Chiste, Culo, Pegarle, Escupir, Alejarse,                          // the creature
    Huella, Irreconocible, DosLineas, Sonrisa, Antorcha,                // the safe
    Tenis, Hielo, Zombi, Planta, Pistola, NiPutaIdea,
};
// The control's name in its window: "Command1", "NiPutaIdea".
const char *nombreBoton(IdBoton b);
// The id of a control name, as the page and the terminal get it; nullopt for no button.
std::optional<IdBoton> botonPorNombre(std::string_view nombre);

struct Control {
    const char *nombre;  // the control's name in the window (Command1, Pegarle, CargarPartida...)
    const char *texto;   // its caption, UTF-8
    char letra = 0;      // the menu item's keyboard letter, the first one in the caption
};

struct FichaVentana {
    IdVentana id;
    const char *nombre;                // Form1, Menu, LibroAbierto...
    const char *titulo;
    const char *descripcion;           // what its picture shows, for those who cannot see it
    std::vector<Control> textos;       // its fixed texts, top to bottom
    std::vector<Control> botones;      // its buttons (and menu items), in tab order
    // Its own picture, named without extension ("intro"); none for the house, which shows
    // its room, and for windows of text alone.
    const char *dibujo = "";
};

// What a window is to the player: the main menu, the house, a side window that opens over
// the game and goes back to it (a dialog), or the ending.
enum class ClaseVentana { MenuPrincipal, Casa, Lateral, Final };
constexpr ClaseVentana claseVentana(IdVentana id)
{
    switch (id) {
    case IdVentana::Form1: return ClaseVentana::Casa;
    case IdVentana::Menu: return ClaseVentana::MenuPrincipal;
    case IdVentana::Final: return ClaseVentana::Final;
    default: return ClaseVentana::Lateral;
    }
}

const FichaVentana &fichaVentana(IdVentana id);
std::optional<IdVentana> ventanaPorNombre(std::string_view nombre);

// The main menu's bar: each menu with its name, caption and keyboard letter (the first one
// in the caption), and its items, which are buttons of the main menu, in order.
struct GrupoMenu {
    const char *nombre;
    const char *texto;
    char letra;
    std::vector<const char *> elementos;
};
const std::vector<GrupoMenu> &gruposDelMenu();

// What a web page adds to the main menu, after the rule book's buttons: a browser reaches
// no folder, so the saved game goes out and comes in as a file.
const std::vector<Control> &botonesDeLaPagina();

// The diary. What a page does to the page buttons before its text is written: these changes
// are the only bounds of the book, the buttons never test the page number themselves.
enum class CambioBoton { Ninguno, OcultarAnterior, MostrarAnterior, MostrarSiguiente, OcultarSiguiente };

struct Pagina {
    const char *cabecera;
    std::vector<const char *> lineas;  // at most 14, each at most 42 characters
    CambioBoton cambio;
};

inline constexpr int PaginasDiario = 7;
const Pagina &paginaDiario(int pagina);  // 1 to 7
// Which page is open, as a screen reader says it on a turn: "Página 3 de 7".
std::string rotuloPagina(int pagina);

// The creature: the question, then its five answers.
struct Eleccion {
    const char *nombre;
    const char *texto;
    std::vector<const char *> lineas;  // added to the reply list, which is not emptied
    bool pega;                         // the one choice that knocks out a tooth
};
inline constexpr const char *PreguntaBicharraco =
    "Te acercas al vater y te sale un bicho muy grande y con cara de imbecil... ¿Qué haces?";
// Top to bottom, as they stand in the window.
const std::vector<Eleccion> &eleccionesBicharraco();

// The safe: each picture button, its place in the combination (0 when it has none), and
// where it stands in the window's two columns and five rows, from 1.
struct BotonDeCaja {
    const char *nombre;
    const char *texto;
    int posicion;
    int columna, fila;
};
inline constexpr int CajaAbierta = 5;
// In tab order.
const std::vector<BotonDeCaja> &botonesCaja();

// The lock: the button at `posicion` moves `bien` on only from the step just before it, and
// back to 0 otherwise, so a repeated first button starts the entry again too.
inline int siguienteBien(int bien, int posicion)
{
    return posicion > 0 && bien == posicion - 1 ? posicion : 0;
}
