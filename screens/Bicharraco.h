/*
 * Declares Bicharraco, a Ventana with only a constructor taking Juego.
 */
#pragma once
#include "game/Ventana.h"

class Bicharraco : public Ventana {
    Q_OBJECT
public:
    explicit Bicharraco(Juego &juego);
};
