/*
 * Gives ordenesSala8 one static TablaOrdenes, empty, built once and returned by reference.
 */
#include "game/Ordenes.h"

const TablaOrdenes &ordenesSala8()
{
    static const TablaOrdenes tabla = {};
    return tabla;
}
