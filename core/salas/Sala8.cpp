// The bathroom. The door comes first, so any order with "PUERTA" leaves the room.
#include "core/Ordenes.h"

const TablaOrdenes &ordenesSala8()
{
    using namespace flag;
    static const TablaOrdenes tabla = {
        {{"PUERTA"}, {},
         {limpiar(), irA(6, "casa3.jpg")}},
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
    };
    return tabla;
}
