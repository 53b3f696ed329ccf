#include "core/Paseo.h"

const Paseo paseoZombi{20, 40, 7080, "zombi2Izqui.gif", "zombi2Dere.gif"};
const Paseo paseoFantasma{40, 80, 3600, "zombi1Izqui.gif", "zombi1Dere.gif"};

Paso darPaso(const Paseo &p, std::int16_t pasos, int left)
{
    // The three tests run one after another on the updated counter, so the tick at the
    // end of a leg both turns and steps back (and the last one goes home).
    Paso r{pasos, left, Mirada::SinCambio};
    if (r.pasos >= 0 && r.pasos <= p.ultimoIzquierda) {
        r.mirada = Mirada::Izquierda;
        r.left -= PasoTwips;
        ++r.pasos;
    }
    if (r.pasos >= p.ultimoIzquierda + 1 && r.pasos <= p.ultimoDerecha) {
        r.mirada = Mirada::Derecha;
        r.left += PasoTwips;
        ++r.pasos;
    }
    if (r.pasos >= p.ultimoDerecha + 1) {
        r.pasos = 0;
        r.left = p.casa;
    }
    return r;
}
