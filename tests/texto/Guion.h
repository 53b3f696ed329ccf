#pragma once
// The walkthrough (tests/recorrido.txt) as input for nublerio-texto, and the same steps
// played on the rule book alone, with the state after each: what the terminal must reach.
// Used by the tests and by the benchmark.
#include "Recorrido.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

struct Guion {
    std::vector<std::string> lineas;   // the program's input, one line per step
    std::vector<std::string> estados;  // describirEstado after each step
    std::string anuncioInicial;        // what the start says
    std::vector<std::string> anuncios; // what each step says, as the rule book announces it
    std::optional<std::string> partida;  // the last save, as the rule book wrote it
    std::string error;                 // a step the rule book could not take
};

// Orders go as typed. Buttons as a player would press them, so that every way is used: the
// house's by "/menu" and the like, the menu's and the creature's by number, the diary's by
// caption in capitals without accents, the safe's by caption as shown.
Guion guionDeRecorrido(const std::vector<Jugada> &pasos, std::uint32_t semilla);

// The walkthrough file read whole; empty, with `error` set, when it cannot be read.
std::vector<Jugada> leerFicheroRecorrido(const std::string &ruta, std::string &error);
