/*
 * Declares Intro, a Ventana with a constructor taking Juego.
 */
#pragma once
#include "game/Ventana.h"

class Intro : public Ventana {
    Q_OBJECT
public:
    explicit Intro(Juego &juego);
};
