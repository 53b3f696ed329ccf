#pragma once
// The game in a terminal: one line in, text out. It holds the rule book and shows every
// window as text: its title, what its picture shows, its texts and its buttons as a
// numbered list. In the house a line is an order for the interpreter, and the house's own
// buttons go by /menu, /ayuda and /objetos. Keyboard, clock and files are the program's.
// With a voice, each update's announcement is said, and every line stops the one before.
#include "core/Aventura.h"
#include "terminal/Voz.h"

#include <optional>
#include <string>
#include <string_view>

struct Salida {
    std::string texto;       // to print as it is, each line ending in '\n'
    std::optional<int> fin;  // the program ends now with this status
};

class Terminal {
public:
    // `colores`: escape codes for a terminal that shows them (never for a pipe or NO_COLOR).
    // `voz`: where the announcements are said (--voz); none, nothing is said.
    Terminal(Entorno &entorno, bool colores, Voz *voz = nullptr);

    // The program starts: the main menu.
    std::string empezar();
    // A line read. `eco` prints it first as "> " and the order the game was given, as a
    // transcript shows it.
    Salida linea(std::string_view bytes, bool recortada, bool eco);
    // Ctrl-D or Ctrl-C: leave as Esc does in the order box.
    Salida salir();
    // Time passed since the last event: the walking enemy's clock ticks on. Nothing is
    // printed for a step.
    void pasarTiempo(double segundos);

    const Aventura &juego() const { return juego_; }

private:
    void mostrar(const Actualizacion &u, std::string &out);
    void hablar(const std::string &anuncio);
    void mostrarVentana(std::string &out) const;
    void mostrarBotones(std::string &out) const;
    void mostrarPagina(std::string &out) const;
    void pista(std::string_view texto, std::string &out) const;
    std::optional<BotonVista> boton(std::string_view texto) const;
    std::string pintar(const char *codigo, std::string_view texto) const;

    Aventura juego_;
    bool colores_;
    Voz *voz_;
    Vista vista_;  // the window on screen, as the last update described it
};
