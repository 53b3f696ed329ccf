/*
 * Gives ordenesSala7 one static TablaOrdenes, empty, built once and returned by reference.
 */
#include "game/Ordenes.h"

const TablaOrdenes &ordenesSala7()
{
    static const TablaOrdenes tabla = {};
    return tabla;
}
