// The entrance hall: the locked front door and two pictures whose drawings are safe symbols.
#include "core/Salas.h"

const Sala &sala1()
{
    using namespace flag;
    static const Sala sala = {1, "casa1.jpg",
    {  // under the mouse: name, X1, X2, Y1, Y2 in twips of the picture
        {"Puerta", 285, 1230, 2430, 5760},
        {"Pasillo", 9000, 9675, 210, 6930},
        {"Cuadro Izquierdo", 2310, 3840, 1500, 3135},
        {"Cuadro Derecho", 6270, 8145, 1995, 2985},
    },
    {  // orders
        {{"CUADRO IZQUIERDO"}, {},
         {limpiar(),
          responder({"Es un cuadro algo raro, parece que es el dibujo de la huella de",
                     "un zapato, o algo así ..."})}},
        {{"CUADRO DERECHO"}, {},
         {limpiar(), responder({"Es un cuadro extraño, el dibujo es irreconocible ..."})}},
        {{"PUERTA", "USAR PUERTA", "IR A PUERTA", "ABRE PUERTA"}, {},
         {limpiar(),
          responder({"¡La leche!, está cerrada. ¿Pero si yo acabo de entrar y la muy",
                     "puta estaba abierta?, joé, esto es muy extraño, tendré que",
                     "encontrar el modo de poder abrirla."})}},
        {{"PASILLO"}, {},
         {limpiar(),
          irA(2),
          si(Zombi1Muerto, {ocultar(Imagen::Zombi1), parar(Reloj::Timer1)},
                           {mostrar(Imagen::Zombi1), arrancar(Reloj::Timer1)})}},
    },
    {},  // nothing lives here
    };
    return sala;
}
