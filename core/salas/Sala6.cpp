// The back hall. The way back hides the zombie whatever its flag: it is dead by then.
#include "core/Salas.h"

const Sala &sala6()
{
    using namespace flag;
    static const Sala sala = {6, "casa3.jpg",
    {  // under the mouse: name, X1, X2, Y1, Y2 in twips of the picture
        {"Planta", 1155, 3585, 3315, 5325},
        {"Puerta Izquierda", 4665, 6135, 2460, 5130},
        {"Puerta Derecha", 7965, 8700, 3150, 6270},
        {"Pasillo", 210, 810, 150, 6930},
    },
    {  // orders
        {{"PLANTA"}, {},
         {limpiar(),
          responder({"Es una inkea-ida. Una planta que sólo la puedes encontrar",
                     "en África o en casa 'der Pepe' ...",
                     "Mejor no la tocaré, suelen ser muy frágiles ..."})}},
        {{"PUERTA IZQUIERDA"}, {},
         {limpiar(),
          irA(7),
          si(Diario, {ocultar(Imagen::Libro)}, {mostrar(Imagen::Libro)})}},
        {{"PUERTA DERECHA"}, {},
         {limpiar(), irA(8)}},
        {{"PASILLO"}, {},
         {limpiar(), irA(2), parar(Reloj::Timer1), ocultar(Imagen::Zombi1)}},
    },
    {},  // nothing lives here
    };
    return sala;
}
