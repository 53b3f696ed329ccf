// The bedroom with the diary. Taking it again only repeats the lines.
#include "core/Salas.h"

// Built once on the first call; every call returns the same static room.
const Sala &sala7()
{
    using namespace flag;
    // No box overlaps the door's X range of 345 to 1230, and PUERTA is the only order that leaves.
    // COGER DIARIO has no flag condition, so each time it is given it hides Libro and sets Diario
    // again. Leaving for room 6 hides Libro whatever the flag, because room 6's PUERTA IZQUIERDA
    // shows it again on the way in only while Diario is unset. Unlike the pistol, taken on its
    // bare name in the kitchen, the diary needs the verb COGER. The book, like the pistol, is
    // given no walk and no clock.
    static const Sala sala = {7, "habitacion.jpg",
    {  // under the mouse: name, X1, X2, Y1, Y2 in twips of the picture
        {"Cartel Grande", 2415, 6180, 780, 1545},
        {"Cartel Pequeño", 4740, 6780, 2835, 3570},
        {"Cama", 4785, 7455, 4905, 5745},
        {"Estantería", 7770, 8835, 3825, 4665},
        {"Armario", 2040, 3690, 2730, 5745},
        {"Alfombra", 4875, 8385, 6315, 6780},
        {"Puerta", 345, 1230, 3345, 5670},
    },
    {  // orders
        {{"COGER DIARIO"}, {},
         {limpiar(),
          ocultar(Imagen::Libro),
          poner(Diario),
          responder({"¡El diario de Mr. Cipotini!.", "Era el dueño de esta casa ..."})}},
        {{"PUERTA"}, {},
         {limpiar(), irA(6), ocultar(Imagen::Libro)}},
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
    },
    {  // what lives here
        {Imagen::Libro, "Libro", "Diario", "libro", Mirada::SinCambio, 616, 304, 28, 28,
         flag::Diario, nullptr, std::nullopt},
    },
    };
    return sala;
}
