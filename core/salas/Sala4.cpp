// The living room upstairs. Its pictures describe two of the safe's symbols.
#include "core/Salas.h"

// Built once on the first call; the reference returned is to that static room.
const Sala &sala4()
{
    using namespace flag;
    // Pasillo is a strip down the left edge (X 195 to 585) and Abajo a strip along the bottom (Y
    // 6735 to 6930), the two ways out; both Sangre boxes share one name. Going down to room 2
    // restarts Timer1 and shows the zombie unless Zombi1Muerto is set; the hall to room 5 does the
    // same with Timer2 and the ghost, keyed on Zombi2Muerto. The room declares no figures of its
    // own.
    static const Sala sala = {4, "arriba1.jpg",
    {  // under the mouse: name, X1, X2, Y1, Y2 in twips of the picture
        {"Cuadro Izquierdo", 1125, 2970, 975, 2400},
        {"Cuadro Derecho", 4035, 5875, 975, 2415},
        {"Televisión", 3450, 4575, 3300, 4140},
        {"Sofá", 7095, 8895, 3945, 6405},
        {"Sangre", 2055, 2820, 5790, 6600},
        {"Sangre", 3885, 4560, 6000, 6525},
        {"Pasillo", 195, 585, 120, 6915},
        {"Abajo", 1065, 9585, 6735, 6930},
    },
    {  // orders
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
          irA(2),
          si(Zombi1Muerto, {ocultar(Imagen::Zombi1), parar(Reloj::Timer1)},
                           {mostrar(Imagen::Zombi1), arrancar(Reloj::Timer1)})}},
        {{"PASILLO"}, {},
         {limpiar(),
          irA(5),
          si(Zombi2Muerto, {parar(Reloj::Timer2), ocultar(Imagen::Zombi2)},
                           {arrancar(Reloj::Timer2), mostrar(Imagen::Zombi2)})}},
    },
    {},  // nothing lives here
    };
    return sala;
}
