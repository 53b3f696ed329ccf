#include "screens/Intro.h"

Intro::Intro(Juego &j) : Ventana(j, QStringLiteral("Introducción ..."), 7470, 7380)
{
    setObjectName(QStringLiteral("Intro"));
}
