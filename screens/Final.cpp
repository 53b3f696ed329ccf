/*
 * Constructs Final from its title, size numbers and object name only.
 */
#include "screens/Final.h"

Final::Final(Juego &j) : Ventana(j, QStringLiteral("Fin del juego"), 6150, 3090)
{
    setObjectName(QStringLiteral("Final"));
}
