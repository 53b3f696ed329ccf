/*
 * Constructs Acercade from its title, size numbers and object name only.
 */
#include "screens/Acercade.h"

Acercade::Acercade(Juego &j) : Ventana(j, QStringLiteral("Sobre el autor"), 5475, 5610)
{
    setObjectName(QStringLiteral("Acercade"));
}
