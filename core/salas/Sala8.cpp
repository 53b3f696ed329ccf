// The bathroom. The door comes first, so any order with "PUERTA" leaves the room.
#include "core/Salas.h"

const Sala &sala8()
{
    using namespace flag;
    static const Sala sala = {8, "aseo.jpg",
    {  // under the mouse: name, X1, X2, Y1, Y2 in twips of the picture
        {"Puerta", 330, 1275, 2400, 5565},
        {"lavabo", 2280, 3435, 2535, 5355},
        {"Botiquín", 5325, 6555, 1320, 2505},
        {"Bañera", 4695, 6510, 3345, 5550},
        {"Vater", 8115, 8925, 1350, 6300},
        {"Alfombra", 1740, 7305, 5925, 6675},
    },
    {  // orders
        {{"PUERTA"}, {},
         {limpiar(), irA(6)}},
        {{"VATER"}, {NoSalir},
         {limpiar(),
          responder({"Mejor me alejo, no sea que salga otra vez el bicho ese",
                     "y esta vez me parta la cara ..."})}},
        {{"VATER"}, {},
         {limpiar(), abrir(VentanaLateral::Bicharraco)}},
        {{"BOTIQUIN"}, {brebaje},
         {limpiar(), responder({"Mejor dejo el botiquín ahí,", "Ya no hay nada importante ..."})}},
        {{"BOTIQUIN"}, {},
         {limpiar(),
          responder({"¡Aquí hay un tarro con un brebaje dentro!", "Lo cogeré ..."}),
          poner(brebaje)}},
        {{"BAÑERA"}, {},
         {limpiar(),
          responder({"Me huelen los sobacos que te cagas.",
                     "¡Bag!, ¡¡los hombres tenemos que oler a tigre!!"})}},
        {{"LAVABO"}, {},
         {limpiar(),
          responder({"En esta casa no hay agua.", "Es una lástima que no se pueda usar el lavabo"})}},
        {{"ALFOMBRA"}, {},
         {limpiar(), responder({"Es una alfombra Persa...", "¿¿Y tú vas y te lo crees??"})}},
    },
    {},  // nothing lives here
    };
    return sala;
}
