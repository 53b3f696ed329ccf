/*
 * Gives ordenesSala6 one static TablaOrdenes, empty, built once and returned by reference.
 */
#include "game/Ordenes.h"

const TablaOrdenes &ordenesSala6()
{
    static const TablaOrdenes tabla = {};
    return tabla;
}
