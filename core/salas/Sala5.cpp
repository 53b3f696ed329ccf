// The upper hall: the ghost and the safe. The safe is refused while the ghost lives.
#include "core/Ordenes.h"

const TablaOrdenes &ordenesSala5()
{
    using namespace flag;
    static const TablaOrdenes tabla = {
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
         {limpiar(), irA(4, "arriba1.jpg"), parar(Reloj::Timer2), ocultar(Imagen::Zombi2)}},
    };
    return tabla;
}
