/*
 * Declares Final, a Ventana with only a constructor taking Juego.
 */
#pragma once
#include "game/Ventana.h"

class Final : public Ventana {
    Q_OBJECT
public:
    explicit Final(Juego &juego);
};
