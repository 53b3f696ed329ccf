// The back hall. The way back hides the zombie whatever its flag: it is dead by then.
#include "core/Ordenes.h"

const TablaOrdenes &ordenesSala6()
{
    using namespace flag;
    static const TablaOrdenes tabla = {
        {{"PLANTA"}, {},
         {limpiar(),
          responder({"Es una inkea-ida. Una planta que sólo la puedes encontrar",
                     "en África o en casa 'der Pepe' ...",
                     "Mejor no la tocaré, suelen ser muy frágiles ..."})}},
        {{"PUERTA IZQUIERDA"}, {},
         {limpiar(),
          irA(7, "habitacion.jpg"),
          si(Diario, {ocultar(Imagen::Libro)}, {mostrar(Imagen::Libro)})}},
        {{"PUERTA DERECHA"}, {},
         {limpiar(), irA(8, "Aseo.jpg")}},
        {{"PASILLO"}, {},
         {limpiar(), irA(2, "casa2.jpg"), parar(Reloj::Timer1), ocultar(Imagen::Zombi1)}},
    };
    return tabla;
}
