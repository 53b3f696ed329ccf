/*
 * Declares Acercade, a Ventana with only a constructor taking Juego.
 */
#pragma once
#include "game/Ventana.h"

class Acercade : public Ventana {
    Q_OBJECT
public:
    explicit Acercade(Juego &juego);
};
