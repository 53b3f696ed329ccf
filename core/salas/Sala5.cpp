// The upper hall: the ghost and the safe. The safe is refused while the ghost lives.
#include "core/Salas.h"

// Built once on the first call and returned by reference, like every room.
const Sala &sala5()
{
    using namespace flag;
    // The ghost dies only to BREBAJE FANTASMA with both Diente and brebaje set: Zombi2 is hidden
    // and Zombi2Muerto set, and Timer2 is not stopped here. The three CAJA FUERTE entries go in
    // the order written: once llave is set the safe only says it is empty, before that a dead
    // ghost opens the safe's side window, and a living ghost gets a refusal. COMEDOR, back to room
    // 4, always stops Timer2 and hides Zombi2, dead or not. The ghost faces right, where room 2's
    // zombie faces left, and walks by paseoFantasma on Timer2.
    static const Sala sala = {5, "arriba2.jpg",
    {  // under the mouse: name, X1, X2, Y1, Y2 in twips of the picture
        {"Cuadro", 2505, 3600, 390, 1095},
        {"Caja Fuerte", 2880, 3900, 2625, 3675},
        {"Sangre", 3145, 5970, 5865, 6630},
        {"Comedor", 8595, 9690, 195, 7005},
    },
    {  // orders
        {{"BREBAJE FANTASMA"}, {Diente, brebaje},
         {limpiar(),
          responder({"¡Mezclando el diente con el brebaje conseguí",
                     "la fórmula de eliminar al fantasma!, ¡¡Anda!!"}),
          ocultar(Imagen::Zombi2),
          poner(Zombi2Muerto)}},
        {{"CUADRO"}, {},
         {limpiar(), responder({"Tiene un dibujo de una antorcha...", "O al menos, eso parece"})}},
        {{"SANGRE"}, {},
         {limpiar(), responder({"¡¿Más sangre!?", "Por lo visto, a alguien le sobra ..."})}},
        {{"LANZAR PISTOLA FANTASMA"}, {},
         {limpiar(),
          responder({"Ese truco no va a funcionar con este zombi.",
                     "Este hay que matarlo de otra manera ...",
                     "¿Creias que se podían matar a los dos del mismo modo?, ¡no flipes!"})}},
        {{"FANTASMA"}, {Zombi2Muerto},
         {limpiar(), responder({"¡A este también me lo he cargado!"})}},
        {{"FANTASMA"}, {},
         {limpiar(),
          responder({"¡Mierda!, un fantasma ...",
                     "Este tiene todavía más cara de tonto que el anterior",
                     "Tendré que encontrar la manera de matarlo"})}},
        {{"CAJA FUERTE"}, {llave},
         {limpiar(), responder({"No hay nada más ahí ..."})}},
        {{"CAJA FUERTE"}, {Zombi2Muerto},
         {limpiar(), abrir(VentanaLateral::CajaFuerte)}},
        {{"CAJA FUERTE"}, {},
         {limpiar(),
          responder({"Mientras esté el fantasma, no podré ni acercarme a la caja fuerte"})}},
        {{"COMEDOR"}, {},
         {limpiar(), irA(4), parar(Reloj::Timer2), ocultar(Imagen::Zombi2)}},
    },
    {  // what lives here
        {Imagen::Zombi2, "Zombi2", "Fantasma", "fantasma", Mirada::Derecha, pixelDeFondo(paseoFantasma.casa),
         272, 100, 153, flag::Zombi2Muerto, &paseoFantasma, Reloj::Timer2},
    },
    };
    return sala;
}
