/*
 * Declares CajaFuerte, a Ventana with only a constructor taking Juego.
 */
#pragma once
#include "game/Ventana.h"

class CajaFuerte : public Ventana {
    Q_OBJECT
public:
    explicit CajaFuerte(Juego &juego);
};
