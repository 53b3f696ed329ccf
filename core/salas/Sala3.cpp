// The kitchen. Any order with "PISTOLA" lands here, so looking at the pistol takes it.
#include "core/Salas.h"

// Same pattern as every room: one constant Sala, built on the first call and returned by
// reference.
const Sala &sala3()
{
    using namespace flag;
    // The two cabinet boxes share the name Armario. Leaving by PUERTA for room 2 restarts Timer1
    // and shows the zombie only while Zombi1Muerto is unset, and always hides Pistolita, an icon
    // of this room alone. The PISTOLA entry needing Pistola answers once the gun is held; before
    // that the plain one takes it, setting Pistola and hiding the icon. Pistolita is given no walk
    // (nullptr) and no clock (nullopt).
    static const Sala sala = {3, "cocina.jpg",
    {  // under the mouse: name, X1, X2, Y1, Y2 in twips of the picture
        {"Sofá", 7755, 9330, 4605, 6690},
        {"Armario", 5940, 6930, 2280, 3285},
        {"Armario", 4575, 5610, 2265, 3270},
        {"Frigorífico", 2190, 3570, 3555, 5895},
        {"Puerta", 360, 1305, 3000, 5595},
    },
    {  // orders
        {{"FRIGORIFICO"}, {},
         {limpiar(),
          responder({"¿Tendrán coca-cola?",
                     "Mejor no tocaré nada, no sea que pase cualquier cosa ...",
                     "Como por ejemplo que me caiga un meteorito mientras la abro"})}},
        {{"PUERTA"}, {},
         {limpiar(),
          irA(2),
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
    },
    {  // what lives here
        {Imagen::Pistolita, "Pistolita", "Pistola", "pistola", Mirada::SinCambio, 392, 328, 28, 28,
         flag::Pistola, nullptr, std::nullopt},
    },
    };
    return sala;
}
