// The entrance hall: the locked front door and two pictures whose drawings are safe symbols.
#include "core/Ordenes.h"

const TablaOrdenes &ordenesSala1()
{
    using namespace flag;
    static const TablaOrdenes tabla = {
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
          irA(2, "casa2.jpg"),
          si(Zombi1Muerto, {ocultar(Imagen::Zombi1), parar(Reloj::Timer1)},
                           {mostrar(Imagen::Zombi1), arrancar(Reloj::Timer1)})}},
    };
    return tabla;
}
