#pragma once
// The walk of an enemy, one tick at a time: a pure function of the shared step counter
// and the sprite's left edge (in twips).
#include <cstdint>

struct Paseo {
    int ultimoIzquierda;  // last counter value of the leftward walk
    int ultimoDerecha;    // last counter value of the rightward walk
    int casa;             // left edge at home, where every cycle starts again
    const char *ficheroIzquierda;
    const char *ficheroDerecha;
};

// The zombie of the hall and the ghost upstairs.
extern const Paseo paseoZombi;
extern const Paseo paseoFantasma;

constexpr int PasoTwips = 50;
// An enemy's clock ticks every 50 ms: the walk was laid out for "as fast as the timer goes".
constexpr int PeriodoRelojMs = 50;

enum class Mirada { SinCambio, Izquierda, Derecha };

struct Paso {
    std::int16_t pasos;
    int left;
    Mirada mirada;  // the picture to show after the tick; SinCambio when it did not move
};

Paso darPaso(const Paseo &paseo, std::int16_t pasos, int left);
