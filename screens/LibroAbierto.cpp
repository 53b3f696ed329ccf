/*
 * Constructs LibroAbierto from its title, size numbers and object name only.
 */
#include "screens/LibroAbierto.h"

LibroAbierto::LibroAbierto(Juego &j) : Ventana(j, QStringLiteral("Diario de Mr. Cipotini"), 4365, 6075)
{
    setObjectName(QStringLiteral("LibroAbierto"));
}
