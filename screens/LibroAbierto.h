/*
 * Declares LibroAbierto, a Ventana with only a constructor taking Juego.
 */
#pragma once
#include "game/Ventana.h"

class LibroAbierto : public Ventana {
    Q_OBJECT
public:
    explicit LibroAbierto(Juego &juego);
};
