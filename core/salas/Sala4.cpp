// The living room upstairs. Its pictures describe two of the safe's symbols.
#include "core/Ordenes.h"

const TablaOrdenes &ordenesSala4()
{
    using namespace flag;
    static const TablaOrdenes tabla = {
        {{"SOFA"}, {},
         {limpiar(),
          responder({"Este sofá está pegado a la pared ...", "¿¿Quién decía esa célebre frase??"})}},
        {{"CUADRO IZQUIERDO"}, {},
         {limpiar(),
          responder({"Vaya cuadros más raros, joé.",
                     "Con imaginación parece que es como una sonrisa ..."})}},
        {{"CUADRO DERECHO"}, {},
         {limpiar(),
          responder({"De los cuadros malos este parece ser uno de los peores.",
                     "¿Qué podría parecer este ...?. ¿¿Una pelota de tenis rajada??",
                     "¿O son dos líneas?"})}},
        {{"TELE"}, {},
         {limpiar(),
          responder({"Está rota ...", "¡Es una lástima, ahora están haciendo corazón de Enero!"})}},
        {{"SANGRE"}, {},
         {limpiar(),
          responder({"¡Bag!, ¡¡es sangre de verdad!!",
                     "No quiero ni pensar lo que costará de limpiar del suelo"})}},
        {{"ABAJO"}, {},
         {limpiar(),
          irA(2, "casa2.jpg"),
          si(Zombi1Muerto, {ocultar(Imagen::Zombi1), parar(Reloj::Timer1)},
                           {mostrar(Imagen::Zombi1), arrancar(Reloj::Timer1)})}},
        {{"PASILLO"}, {},
         {limpiar(),
          irA(5, "arriba2.jpg"),
          si(Zombi2Muerto, {parar(Reloj::Timer2), ocultar(Imagen::Zombi2)},
                           {arrancar(Reloj::Timer2), mostrar(Imagen::Zombi2)})}},
    };
    return tabla;
}
