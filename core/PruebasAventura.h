#pragma once
// A test's hand on the rule book: what no front end does. A test sets the state, an icon or
// a clock as a screen it starts from needs, and reads the message texts of the saved game.
#include "core/Aventura.h"

class PruebasAventura {
public:
    explicit PruebasAventura(Aventura &juego) : juego_(juego) {}

    EstadoJuego &estado() { return juego_.estado_; }
    void ponerFigura(Imagen i, bool visible) { juego_.visibles_[std::size_t(i)] = visible; }
    void ponerReloj(Reloj r, bool activo) { juego_.activos_[std::size_t(r)] = activo; }
    // A window shown as a hand-over would show it.
    void ponerVentana(IdVentana v)
    {
        juego_.ventana_ = v;
        juego_.cargarVentana(v);
    }
    // Icons, sprites and clocks made to agree with the room and the flags, as a load does.
    Actualizacion verObjetos()
    {
        Actualizacion u;
        juego_.VerObjetos(u);
        return u;
    }

private:
    Aventura &juego_;
};

// The saved game's messages.
extern const char *const MensajeNoSeCarga;
std::string mensajeGuardado(const ResultadoGuardado &r);
