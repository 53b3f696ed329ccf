#pragma once
// The walkthrough file (tests/recorrido.txt) read into steps, and played against the rule
// book alone. Plain C++, so that it runs under g++ and, compiled by em++, under Node.
#include "EntornoDePrueba.h"
#include "core/Aventura.h"

#include <string>
#include <vector>

struct Comprobacion {
    int linea;
    std::string que;  // "ventana Menu", "sala 2", "visible Zombi1"...
};

struct Jugada {
    int linea = 0;
    std::string accion;  // "> orden" or "@ Ventana.Control"; empty for checks before any action
    std::vector<std::string> respuesta;
    bool conRespuesta = false;
    std::vector<Comprobacion> comprobaciones;
};

// Empty, with `error` set, when the text does not read as a walkthrough.
std::vector<Jugada> leerRecorrido(const std::string &texto, std::string &error);

// Plays the steps from the start of the game. Returns the failures, one a line; none when
// the whole walkthrough went as written.
std::vector<std::string> jugarRecorrido(const std::vector<Jugada> &pasos);
