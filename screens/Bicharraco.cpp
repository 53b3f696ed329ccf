/*
 * Constructs Bicharraco from its title, size numbers and object name only.
 */
#include "screens/Bicharraco.h"

Bicharraco::Bicharraco(Juego &j) : Ventana(j, QStringLiteral("Nublerio en \"La Zurrumbla\""), 4395, 7845)
{
    setObjectName(QStringLiteral("Bicharraco"));
}
