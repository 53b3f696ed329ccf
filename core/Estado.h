#pragma once
// The game state: ten 16-bit integers, the whole of what a saved game holds.
#include <cstdint>

struct EstadoJuego {
    std::int16_t llave = 0;         // the key of the front door, from the safe
    std::int16_t Zombi2Muerto = 0;  // the ghost upstairs is destroyed
    std::int16_t NoSalir = 0;       // the toilet creature will not come out again
    std::int16_t brebaje = 0;       // the potion from the medicine cabinet
    std::int16_t Diente = 0;        // the creature's tooth
    std::int16_t Diario = 0;        // the diary from the bedroom
    std::int16_t Zombi1Muerto = 0;  // the zombie of the hall is killed
    std::int16_t Pistola = 0;       // the pistol from the kitchen
    std::int16_t pasos = 0;         // step counter shared by both enemy walks
    std::int16_t pantalla = 0;      // current room, 1 to 8

    bool operator==(const EstadoJuego &) const = default;
};

// A flag is one of the integers above; it counts as set only when it holds exactly 1.
using Bandera = std::int16_t EstadoJuego::*;

inline bool activa(const EstadoJuego &e, Bandera b) { return e.*b == 1; }
