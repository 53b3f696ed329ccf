// The hall where the zombie walks. Each way out hides it and stops its timer; the kill
// leaves the timer running, and its next tick stops it.
#include "core/Salas.h"

// Built once, on the first call, as a function-local static; every later call returns a reference
// to that same constant room.
const Sala &sala2()
{
    using namespace flag;
    // Hotspots are boxes in the picture's twips: a pointer at (2000, 3000) lies within Puerta
    // Izquierda, whose X runs 1275 to 3165 and Y 2520 to 5595. Where two orders share words, the
    // one needing Zombi1Muerto is listed before the plain one, which answers while the flag is
    // unset; so the right door and the hall stay closed until the zombie is dead. Going into the
    // kitchen shows Pistolita only while Pistola is unset. The one figure ties the zombie to its
    // death flag, to the walk paseoZombi and to Timer1, the clock the ways out stop.
    static const Sala sala = {2, "casa2.jpg",
    {  // under the mouse: name, X1, X2, Y1, Y2 in twips of the picture
        {"Puerta Izquierda", 1275, 3165, 2520, 5595},
        {"Puerta Derecha", 6045, 8010, 135, 2295},
        {"Principal", 225, 765, 965, 6885},
        {"Pasillo", 8835, 9690, 135, 7005},
    },
    {  // orders
        {{"PRINCIPAL"}, {},
         {limpiar(), irA(1), ocultar(Imagen::Zombi1), parar(Reloj::Timer1)}},
        {{"PUERTA IZQUIERDA"}, {},
         {limpiar(),
          irA(3),
          ocultar(Imagen::Zombi1),
          parar(Reloj::Timer1),
          si(Pistola, {ocultar(Imagen::Pistolita)}, {mostrar(Imagen::Pistolita)})}},
        {{"PUERTA DERECHA"}, {Zombi1Muerto},
         {limpiar(), irA(4)}},
        {{"PUERTA DERECHA"}, {},
         {limpiar(),
          responder({"No puedo entrar ahí, esta el zombi y me comería ... (y no el nabo)",
                     "Tendré que matarlo de alguna manera"})}},
        {{"PASILLO"}, {},
         {limpiar(),
          si(Zombi1Muerto, {irA(6), ocultar(Imagen::Zombi1), parar(Reloj::Timer1)},
                           {responder({"No puedo ir allí, esta el zombi y me quiere comer.",
                                       "Tendré que matarlo de alguna manera"})})}},
        {{"USAR PISTOLA ZOMBI"}, {},
         {limpiar(), responder({"¡Pero si no tiene balas!, ¿cómo quieres que lo mate?"})}},
        {{"LANZAR PISTOLA ZOMBI", "TIRAR PISTOLA ZOMBI"}, {Zombi1Muerto},
         {limpiar(), responder({"Ya's ta muerto ..."})}},
        {{"LANZAR PISTOLA ZOMBI", "TIRAR PISTOLA ZOMBI"}, {},
         {limpiar(),
          responder({"¡Toma pedazo de cabrón!, ¡¡muere!! ... Bueno, si te paras",
                     "a pensar, ya estaba muerto ...",
                     "¡Bag!, que se joda y se muera otra vez"}),
          ocultar(Imagen::Zombi1),
          poner(Zombi1Muerto)}},
        {{"ZOMBI"}, {Zombi1Muerto},
         {limpiar(), responder({"¡Me he cargado a ese cabrón!"})}},
        {{"ZOMBI"}, {},
         {limpiar(),
          responder({"Tiene cara de no haber cagado al medio día.",
                     "Mejor me mantengo alejado de esa cosa ..."})}},
    },
    {  // what lives here
        {Imagen::Zombi1, "Zombi1", "Zombi", "zombi", Mirada::Izquierda, pixelDeFondo(paseoZombi.casa),
         232, 100, 210, flag::Zombi1Muerto, &paseoZombi, Reloj::Timer1},
    },
    };
    // The reference stays valid for the whole run, since the room is static.
    return sala;
}
