#pragma once
// Where the lines come from. From a terminal: libedit, with line editing, a history of the
// orders of this game and a short prompt; Ctrl-C ends the reading as Ctrl-D does, with the
// terminal put back as it was. From a pipe or a file: plain lines, however long or odd.
#include "terminal/Entrada.h"

#include <optional>

struct editline;
struct history;

class Lector {
public:
    // `editar`: standard input is a terminal. `colores`: the prompt may be drawn in bold.
    Lector(bool editar, bool colores);
    ~Lector();
    Lector(const Lector &) = delete;
    Lector &operator=(const Lector &) = delete;

    // The next line; nullopt at the end of the input, or when Ctrl-C was pressed.
    std::optional<LineaLeida> leer();
    bool interrumpido() const;

private:
    editline *el_ = nullptr;
    history *historia_ = nullptr;
};
