/*
 * Constructs CajaFuerte from its title, size numbers and object name only.
 */
#include "screens/CajaFuerte.h"

CajaFuerte::CajaFuerte(Juego &j) : Ventana(j, QStringLiteral("Combinación de la caja fuerte"), 5445, 4485)
{
    setObjectName(QStringLiteral("CajaFuerte"));
}
