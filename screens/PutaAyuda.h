/*
 * Declares PutaAyuda, a Ventana with only a constructor taking Juego.
 */
#pragma once
#include "game/Ventana.h"

class PutaAyuda : public Ventana {
    Q_OBJECT
public:
    explicit PutaAyuda(Juego &juego);
};
