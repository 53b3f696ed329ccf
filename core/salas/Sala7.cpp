// The bedroom with the diary. Taking it again only repeats the lines.
#include "core/Ordenes.h"

const TablaOrdenes &ordenesSala7()
{
    using namespace flag;
    static const TablaOrdenes tabla = {
        {{"COGER DIARIO"}, {},
         {limpiar(),
          ocultar(Imagen::Libro),
          poner(Diario),
          responder({"¡El diario de Mr. Cipotini!.", "Era el dueño de esta casa ..."})}},
        {{"PUERTA"}, {},
         {limpiar(), irA(6, "casa3.jpg"), ocultar(Imagen::Libro)}},
        {{"CARTEL GRANDE"}, {},
         {limpiar(),
          responder({"Es la dirección de internet de Zarpolin Juegos.",
                     "...Si te paras a pensar... ¿Si aquí no hay nadie desde",
                     "el siglo pasado ... ¿quién coño ha puesto ese cartel ahí?"})}},
        {{"CARTEL PEQUEÑO"}, {},
         {limpiar(),
          responder({"Zarpolin Juegos.",
                     "Tecnología Chapuza de Pifiatron.",
                     "La mejor marca de juegos malos ..."})}},
        {{"CAMA"}, {},
         {limpiar(),
          responder({"Mmm ... Una buena sobada ahora me sentaría MUY bién.",
                     "Pero teniendo en cuenta que estoy en una casa encantada,",
                     "mejor me mantengo despierto ..."})}},
        {{"ALFOMBRA"}, {},
         {limpiar(),
          responder({"Se parece a la alfombra que el otro día me quería vender",
                     "el moro ese ...",
                     "Mejor no la toco"})}},
        {{"ARMARIO"}, {},
         {limpiar(),
          responder({"¿Que habrá dentro?",
                     "Mejor lo dejo, abrirlo sin permiso sería ilegal",
                     "... ¡Qué chorrada acabo de decir! ... ¡¡Pero no lo abro!!"})}},
        {{"ESTANTERIA"}, {},
         {limpiar(),
          responder({"Mmm ... Esta estantería está hecha de madera de la buena.",
                     "Tal vez si salgo vivo de aquí, me pase a robarlo ..."})}},
    };
    return tabla;
}
