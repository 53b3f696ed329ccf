// The kitchen. Any order with "PISTOLA" lands here, so looking at the pistol takes it.
#include "core/Ordenes.h"

const TablaOrdenes &ordenesSala3()
{
    using namespace flag;
    static const TablaOrdenes tabla = {
        {{"FRIGORIFICO"}, {},
         {limpiar(),
          responder({"¿Tendrán coca-cola?",
                     "Mejor no tocaré nada, no sea que pase cualquier cosa ...",
                     "Como por ejemplo que me caiga un meteorito mientras la abro"})}},
        {{"PUERTA"}, {},
         {limpiar(),
          irA(2, "casa2.jpg"),
          si(Zombi1Muerto, {ocultar(Imagen::Zombi1), parar(Reloj::Timer1)},
                           {mostrar(Imagen::Zombi1), arrancar(Reloj::Timer1)}),
          ocultar(Imagen::Pistolita)}},
        {{"PISTOLA"}, {Pistola},
         {limpiar(), responder({"Que pena que la pistola no tenga balas ..."})}},
        {{"PISTOLA"}, {},
         {limpiar(),
          responder({"¡Menuda pistola de mierda!. La cogeré.",
                     "Total, después de todo, la mía se me olvidó en el cole del niño ...",
                     "¡Coño!, no tiene balas, joé, que putada."}),
          ocultar(Imagen::Pistolita),
          poner(Pistola)}},
        {{"ARMARIO"}, {},
         {limpiar(),
          responder({"¡Estos armarios están cerrados con llave!",
                     "Vaya, a lo mejor habían donuts o algo así, ¡cagontó!"})}},
        {{"SOFA"}, {},
         {limpiar(),
          responder({"Un sitio algo raro para poner un sofá.",
                     "¿Con lo normal que es ponerlo en el baño?, hay gente pa tó"})}},
    };
    return tabla;
}
