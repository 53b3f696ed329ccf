/*
 * Constructs PutaAyuda from its title, size numbers and object name only.
 */
#include "screens/PutaAyuda.h"

PutaAyuda::PutaAyuda(Juego &j) : Ventana(j, QStringLiteral("Ayuda"), 6690, 4275)
{
    setObjectName(QStringLiteral("PutaAyuda"));
}
