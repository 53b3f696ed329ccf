// The orders of the eight rooms and those that work anywhere. One table: where the player
// stands (a saved game loaded there, then any earlier actions played), the order typed, and
// the whole outcome: the reply, the room, what is on, the window on screen, the picture.
#include "JuegoDePrueba.h"

#include <optional>

namespace {

// The replies that more than one row expects.
const Lineas PuertaCerrada = lineas({"¡La leche!, está cerrada. ¿Pero si yo acabo de entrar y la muy",
                                     "puta estaba abierta?, joé, esto es muy extraño, tendré que",
                                     "encontrar el modo de poder abrirla."});
// Given to "usar pistola zombi" in the hall whether the zombie is alive or dead, since the pistol
// has no bullets.
const Lineas SinBalas = lineas({"¡Pero si no tiene balas!, ¿cómo quieres que lo mate?"});
// Throwing the pistol at the live zombie kills it whether or not the pistol is carried; a second
// throw gets a different reply.
const Lineas MataZombi = lineas({"¡Toma pedazo de cabrón!, ¡¡muere!! ... Bueno, si te paras",
                                 "a pensar, ya estaba muerto ...", "¡Bag!, que se joda y se muera otra vez"});
// Also the reply to "lanzar al zombi la pistola", which is not taken as a throw because its words
// come in another order.
const Lineas CaraZombi = lineas({"Tiene cara de no haber cagado al medio día.",
                                 "Mejor me mantengo alejado de esa cosa ..."});
// The first "coger pistola" or "mirar pistola" in the kitchen sets Pistola and hides the icon; any
// later attempt gets PenaPistola.
const Lineas CogePistola = lineas({"¡Menuda pistola de mierda!. La cogeré.",
                                   "Total, después de todo, la mía se me olvidó en el cole del niño ...",
                                   "¡Coño!, no tiene balas, joé, que putada."});
// The reply to taking or looking at the pistol once it is already carried.
const Lineas PenaPistola = lineas({"Que pena que la pistola no tenga balas ..."});
// Needs both Diente and brebaje at 1. It kills the ghost, and it answers the same when repeated
// over the dead ghost.
const Lineas Formula = lineas({"¡Mezclando el diente con el brebaje conseguí",
                               "la fórmula de eliminar al fantasma!, ¡¡Anda!!"});
// The live ghost's reply. The same reply comes when the potion is thrown lacking Diente or
// brebaje, and when the pistol is thrown at it with "tirar".
const Lineas Fantasma = lineas({"¡Mierda!, un fantasma ...", "Este tiene todavía más cara de tonto que el anterior",
                                "Tendré que encontrar la manera de matarlo"});
// The reply to looking at the dead ghost, and to "tirar pistola fantasma" once it is dead.
const Lineas FantasmaMuerto = lineas({"¡A este también me lo he cargado!"});
// "lanzar pistola fantasma" gets this whether the ghost lives or not, and with or without the
// pistol.
const Lineas Truco = lineas({"Ese truco no va a funcionar con este zombi.", "Este hay que matarlo de otra manera ...",
                             "¿Creias que se podían matar a los dos del mismo modo?, ¡no flipes!"});
// A repeated "coger diario" gives this same reply again.
const Lineas CogeDiario = lineas({"¡El diario de Mr. Cipotini!.", "Era el dueño de esta casa ..."});
// After "@Bicharraco.Pegarle", which sets Diente and NoSalir, the toilet answers with this instead
// of opening Bicharraco again.
const Lineas Vater = lineas({"Mejor me alejo, no sea que salga otra vez el bicho ese",
                             "y esta vez me parta la cara ..."});
// The reply to "mojar diente brebaje", "usar brebaje con diente" and "mirar diente brebaje" when
// both are carried.
const Lineas Pista = lineas({"Con que el diente se moje una vez con el brebaje,", "sobrará..."});
// An order that moves to another room or opens a window leaves the list empty.
const Lineas Movimiento = {};
// With the draw at 0 each random reply gives its first line.
const Lineas Mirar = lineas({"Mmm ... Cojonudo, ¿verdad?"});
// The reply to anything no rule takes: unknown verbs, blanks, a lone dot, or words out of order.
const Lineas NoPuedo = lineas({"Intenta expresarte de otra manera ..."});
// Both "leer" and "mirar" with "revista porno" get this; "revista" alone does not.
const Lineas Revista = lineas({"Mmmm ... culitos y tetasss!!"});

// The room pictures, each with its one spelling.
const char *const Fondos[] = {"", "casa1.jpg", "casa2.jpg", "cocina.jpg", "arriba1.jpg",
                              "arriba2.jpg", "casa3.jpg", "habitacion.jpg", "aseo.jpg"};

// One row of the table: a starting situation, an order, and the whole outcome expected.
struct Fila {
    const char *nombre;
    // The room the saved game loads into before anything is played.
    int sala;
    const char *banderas;               // at 1 in the saved game loaded there
    std::vector<std::string> previas;  // orders, or "@Ventana.Control", played before
    // The order under test, typed after previas and after a filler line.
    const char *orden;
    // The pantalla expected afterwards; when it differs from the start, the update must also carry
    // the new room's picture and announcement.
    int salaDespues;
    // Expected both in the game's list and in the update's lines.
    Lineas respuesta;
    const char *despues;                // flags at 1, icons and enemies shown, clocks running
    // The window expected afterwards; rows that open CajaFuerte, LibroAbierto or Bicharraco set
    // it, and the rest keep Form1.
    IdVentana ventana = IdVentana::Form1;
};

// Lets a failing row print by its nombre.
void PrintTo(const Fila &f, std::ostream *os) { *os << f.nombre; }

// Matching ignores letter case (LEER CARTEL PEQUEÑO), but pequeno and banera without ñ fall to
// Mirar. Word order matters: "izquierda puerta" gets NoPuedo. Where two rules could take an order,
// the first wins, so "abrir la puerta del vater" leaves the bathroom and "mirar llave diente"
// describes the key. After the zombie dies, Timer1 keeps running through the door to room 4 but
// stops along the corridor to room 6. Going to room 4 after the ghost dies stops Timer2. General
// orders come last, in rooms where no local rule takes them.
const Fila Filas[] = {
    // Room 1, entrance hall.
    {"cuadro izquierdo", 1, "", {}, "mirar cuadro izquierdo", 1,
     lineas({"Es un cuadro algo raro, parece que es el dibujo de la huella de", "un zapato, o algo así ..."}), ""},
    {"cuadro derecho", 1, "", {}, "ver el cuadro derecho", 1,
     lineas({"Es un cuadro extraño, el dibujo es irreconocible ..."}), ""},
    {"abrir puerta cerrada", 1, "", {}, "abrir puerta", 1, PuertaCerrada, ""},
    {"ir a la puerta", 1, "", {}, "ir a la puerta", 1, PuertaCerrada, ""},
    {"salir por la puerta es la puerta", 1, "", {}, "salir por la puerta", 1, PuertaCerrada, ""},
    {"pasillo con el zombi vivo", 1, "", {}, "pasillo", 2, Movimiento, "Zombi1 Timer1"},
    {"pasillo con el zombi muerto", 1, "Zombi1Muerto", {}, "ir por el pasillo", 2, Movimiento, "Zombi1Muerto"},
    {"mirar algo sin orden en la entrada", 1, "", {}, "mirar", 1, Mirar, ""},
    {"ver techo es mirar", 1, "", {}, "ver techo", 1, Mirar, ""},
    {"orden sin sentido", 1, "", {}, "bailar", 1, NoPuedo, ""},
    {"solo blancos", 1, "", {}, "   ", 1, NoPuedo, ""},
    {"solo un punto", 1, "", {}, ".", 1, NoPuedo, ""},

    // Room 2, hall.
    {"principal", 2, "", {}, "puerta principal", 1, Movimiento, ""},
    {"cocina con la pistola alli", 2, "", {}, "puerta izquierda", 3, Movimiento, "Pistolita"},
    {"cocina con la pistola cogida", 2, "Pistola", {}, "puerta izquierda", 3, Movimiento, "Pistola"},
    {"izquierda puerta no es una orden", 2, "", {}, "izquierda puerta", 2, NoPuedo, "Zombi1 Timer1"},
    {"puerta derecha con el zombi vivo", 2, "", {}, "puerta derecha", 2,
     lineas({"No puedo entrar ahí, esta el zombi y me comería ... (y no el nabo)",
             "Tendré que matarlo de alguna manera"}),
     "Zombi1 Timer1"},
    {"puerta derecha tras matar al zombi", 2, "", {"tirar pistola zombi"}, "puerta derecha", 4, Movimiento,
     "Zombi1Muerto Timer1"},
    {"puerta derecha con el zombi muerto", 2, "Zombi1Muerto", {}, "puerta derecha", 4, Movimiento, "Zombi1Muerto"},
    {"pasillo con el zombi vivo en el recibidor", 2, "", {}, "pasillo", 2,
     lineas({"No puedo ir allí, esta el zombi y me quiere comer.", "Tendré que matarlo de alguna manera"}),
     "Zombi1 Timer1"},
    {"pasillo tras matar al zombi para su reloj", 2, "", {"lanzar pistola zombi"}, "pasillo", 6, Movimiento,
     "Zombi1Muerto"},
    {"usar pistola zombi vivo", 2, "Pistola", {}, "usar pistola zombi", 2, SinBalas, "Pistola Zombi1 Timer1"},
    {"usar pistola zombi muerto", 2, "Zombi1Muerto", {}, "usar pistola zombi", 2, SinBalas, "Zombi1Muerto"},
    {"tirar pistola sin tenerla mata", 2, "", {}, "tirar pistola zombi", 2, MataZombi, "Zombi1Muerto Timer1"},
    {"lanzar pistola teniendola mata", 2, "Pistola", {}, "lanzar la pistola al zombi", 2, MataZombi,
     "Pistola Zombi1Muerto Timer1"},
    {"lanzar al zombi la pistola no es lanzar", 2, "", {}, "lanzar al zombi la pistola", 2, CaraZombi,
     "Zombi1 Timer1"},
    {"tirar pistola otra vez", 2, "", {"tirar pistola zombi"}, "tirar pistola zombi", 2,
     lineas({"Ya's ta muerto ..."}), "Zombi1Muerto Timer1"},
    {"zombi vivo", 2, "", {}, "mirar zombi", 2, CaraZombi, "Zombi1 Timer1"},
    {"zombi muerto", 2, "", {"tirar pistola zombi"}, "mirar zombi", 2, lineas({"¡Me he cargado a ese cabrón!"}),
     "Zombi1Muerto Timer1"},
    {"ida y vuelta a la cocina con el zombi vivo", 2, "", {"puerta izquierda"}, "puerta", 2, Movimiento,
     "Zombi1 Timer1"},

    // Room 3, kitchen.
    {"frigorifico", 3, "", {}, "abrir el frigorífico", 3,
     lineas({"¿Tendrán coca-cola?", "Mejor no tocaré nada, no sea que pase cualquier cosa ...",
             "Como por ejemplo que me caiga un meteorito mientras la abro"}),
     "Pistolita"},
    {"coger pistola", 3, "", {}, "coger pistola", 3, CogePistola, "Pistola"},
    {"mirar pistola la coge", 3, "", {}, "mirar pistola", 3, CogePistola, "Pistola"},
    {"coger pistola otra vez", 3, "", {"coger pistola"}, "coger pistola", 3, PenaPistola, "Pistola"},
    {"mirar pistola ya cogida", 3, "", {"agarrar la pistola"}, "ver pistola", 3, PenaPistola, "Pistola"},
    {"puerta de la cocina con el zombi vivo", 3, "", {}, "puerta", 2, Movimiento, "Zombi1 Timer1"},
    {"puerta de la cocina con el zombi muerto", 3, "Zombi1Muerto Pistola", {}, "puerta", 2, Movimiento,
     "Zombi1Muerto Pistola"},
    {"armario de la cocina", 3, "", {}, "abrir armario", 3,
     lineas({"¡Estos armarios están cerrados con llave!", "Vaya, a lo mejor habían donuts o algo así, ¡cagontó!"}),
     "Pistolita"},
    {"sofa de la cocina", 3, "", {}, "mirar el sofá", 3,
     lineas({"Un sitio algo raro para poner un sofá.", "¿Con lo normal que es ponerlo en el baño?, hay gente pa tó"}),
     "Pistolita"},

    // Room 4, living room.
    {"sofa del comedor", 4, "Zombi1Muerto", {}, "sentarse en el sofa", 4,
     lineas({"Este sofá está pegado a la pared ...", "¿¿Quién decía esa célebre frase??"}), "Zombi1Muerto"},
    {"cuadro izquierdo del comedor", 4, "", {}, "mirar cuadro izquierdo", 4,
     lineas({"Vaya cuadros más raros, joé.", "Con imaginación parece que es como una sonrisa ..."}), ""},
    {"cuadro derecho del comedor", 4, "", {}, "mirar cuadro derecho", 4,
     lineas({"De los cuadros malos este parece ser uno de los peores.",
             "¿Qué podría parecer este ...?. ¿¿Una pelota de tenis rajada??", "¿O son dos líneas?"}),
     ""},
    {"tele", 4, "", {}, "mirar tele", 4,
     lineas({"Está rota ...", "¡Es una lástima, ahora están haciendo corazón de Enero!"}), ""},
    {"television es tele", 4, "", {}, "encender la televisión", 4,
     lineas({"Está rota ...", "¡Es una lástima, ahora están haciendo corazón de Enero!"}), ""},
    {"sangre del comedor", 4, "", {}, "mirar sangre", 4,
     lineas({"¡Bag!, ¡¡es sangre de verdad!!", "No quiero ni pensar lo que costará de limpiar del suelo"}), ""},
    {"abajo con el zombi vivo", 4, "", {}, "bajar abajo", 2, Movimiento, "Zombi1 Timer1"},
    {"abajo con el zombi muerto", 4, "Zombi1Muerto", {}, "abajo", 2, Movimiento, "Zombi1Muerto"},
    {"pasillo con el fantasma vivo", 4, "Zombi1Muerto", {}, "pasillo", 5, Movimiento, "Zombi1Muerto Zombi2 Timer2"},
    {"pasillo con el fantasma muerto", 4, "Zombi1Muerto Zombi2Muerto", {}, "pasillo", 5, Movimiento,
     "Zombi1Muerto Zombi2Muerto"},

    // Room 5, upper hall.
    {"brebaje fantasma sin diente", 5, "brebaje", {}, "brebaje fantasma", 5, Fantasma, "brebaje Zombi2 Timer2"},
    {"brebaje fantasma sin brebaje", 5, "Diente NoSalir", {}, "brebaje fantasma", 5, Fantasma,
     "Diente NoSalir Zombi2 Timer2"},
    {"brebaje fantasma con los dos", 5, "Diente brebaje", {}, "echar el brebaje al fantasma", 5, Formula,
     "Diente brebaje Zombi2Muerto Timer2"},
    {"brebaje fantasma otra vez", 5, "Diente brebaje", {"brebaje fantasma"}, "brebaje fantasma", 5, Formula,
     "Diente brebaje Zombi2Muerto Timer2"},
    {"fantasma vivo", 5, "", {}, "mirar fantasma", 5, Fantasma, "Zombi2 Timer2"},
    {"fantasma muerto", 5, "Diente brebaje", {"brebaje fantasma"}, "mirar fantasma", 5, FantasmaMuerto,
     "Diente brebaje Zombi2Muerto Timer2"},
    {"lanzar pistola fantasma vivo", 5, "Pistola", {}, "lanzar pistola fantasma", 5, Truco, "Pistola Zombi2 Timer2"},
    {"lanzar pistola fantasma muerto", 5, "Zombi2Muerto", {}, "lanzar pistola fantasma", 5, Truco, "Zombi2Muerto"},
    {"tirar pistola fantasma vivo", 5, "Pistola", {}, "tirar pistola fantasma", 5, Fantasma, "Pistola Zombi2 Timer2"},
    {"tirar pistola fantasma muerto", 5, "Zombi2Muerto", {}, "tirar pistola fantasma", 5, FantasmaMuerto,
     "Zombi2Muerto"},
    {"cuadro de arriba", 5, "", {}, "mirar cuadro", 5,
     lineas({"Tiene un dibujo de una antorcha...", "O al menos, eso parece"}), "Zombi2 Timer2"},
    {"sangre de arriba", 5, "", {}, "ver sangre", 5, lineas({"¡¿Más sangre!?", "Por lo visto, a alguien le sobra ..."}),
     "Zombi2 Timer2"},
    {"caja fuerte con el fantasma vivo", 5, "", {}, "abrir caja fuerte", 5,
     lineas({"Mientras esté el fantasma, no podré ni acercarme a la caja fuerte"}), "Zombi2 Timer2"},
    {"caja fuerte tras matar al fantasma", 5, "Diente brebaje", {"brebaje fantasma"}, "abrir caja fuerte", 5,
     Movimiento, "Diente brebaje Zombi2Muerto Timer2", IdVentana::CajaFuerte},
    {"caja fuerte con la llave", 5, "llave Zombi2Muerto", {}, "abrir caja fuerte", 5,
     lineas({"No hay nada más ahí ..."}), "llave Zombi2Muerto"},
    {"caja fuerte con la llave y el fantasma", 5, "llave", {}, "caja fuerte", 5, lineas({"No hay nada más ahí ..."}),
     "llave Zombi2 Timer2"},
    {"comedor con el fantasma vivo", 5, "", {}, "comedor", 4, Movimiento, ""},
    {"comedor tras matar al fantasma para su reloj", 5, "Diente brebaje", {"brebaje fantasma"}, "ir al comedor", 4,
     Movimiento, "Diente brebaje Zombi2Muerto"},

    // Room 6, back hall.
    {"planta", 6, "", {}, "mirar planta", 6,
     lineas({"Es una inkea-ida. Una planta que sólo la puedes encontrar", "en África o en casa 'der Pepe' ...",
             "Mejor no la tocaré, suelen ser muy frágiles ..."}),
     ""},
    {"dormitorio con el diario alli", 6, "", {}, "puerta izquierda", 7, Movimiento, "Libro"},
    {"dormitorio con el diario cogido", 6, "", {"puerta izquierda", "coger diario", "puerta"}, "puerta izquierda", 7,
     Movimiento, "Diario"},
    {"aseo", 6, "", {}, "puerta derecha", 8, Movimiento, ""},
    {"pasillo de atras", 6, "Zombi1Muerto", {}, "pasillo", 2, Movimiento, "Zombi1Muerto"},
    // The way back does not look at the flag: a saved game may have it at 0.
    {"pasillo de atras con el zombi vivo", 6, "", {}, "pasillo", 2, Movimiento, ""},

    // Room 7, bedroom.
    {"coger diario", 7, "", {}, "coger diario", 7, CogeDiario, "Diario"},
    {"agarrar diario", 7, "", {}, "agarrar el diario", 7, CogeDiario, "Diario"},
    {"coger diario otra vez", 7, "", {"coger diario"}, "coger diario", 7, CogeDiario, "Diario"},
    {"mirar diario sin cogerlo", 7, "", {}, "mirar diario", 7, Mirar, "Libro"},
    {"leer diario sin cogerlo", 7, "", {}, "leer diario", 7, NoPuedo, "Libro"},
    {"leer diario tras cogerlo", 7, "", {"coger diario"}, "leer diario", 7, Movimiento, "Diario",
     IdVentana::LibroAbierto},
    {"puerta del dormitorio", 7, "", {}, "puerta", 6, Movimiento, ""},
    {"cartel grande", 7, "", {}, "leer cartel grande", 7,
     lineas({"Es la dirección de internet de Zarpolin Juegos.", "...Si te paras a pensar... ¿Si aquí no hay nadie desde",
             "el siglo pasado ... ¿quién coño ha puesto ese cartel ahí?"}),
     "Libro"},
    {"cartel pequeño", 7, "", {}, "leer cartel pequeño", 7,
     lineas({"Zarpolin Juegos.", "Tecnología Chapuza de Pifiatron.", "La mejor marca de juegos malos ..."}), "Libro"},
    {"cartel pequeño en mayusculas", 7, "", {}, "LEER CARTEL PEQUEÑO", 7,
     lineas({"Zarpolin Juegos.", "Tecnología Chapuza de Pifiatron.", "La mejor marca de juegos malos ..."}), "Libro"},
    {"cartel pequeno sin eñe", 7, "", {}, "mirar cartel pequeno", 7, Mirar, "Libro"},
    {"cama", 7, "", {}, "dormir en la cama", 7,
     lineas({"Mmm ... Una buena sobada ahora me sentaría MUY bién.",
             "Pero teniendo en cuenta que estoy en una casa encantada,", "mejor me mantengo despierto ..."}),
     "Libro"},
    {"alfombra del dormitorio", 7, "", {}, "mirar alfombra", 7,
     lineas({"Se parece a la alfombra que el otro día me quería vender", "el moro ese ...", "Mejor no la toco"}),
     "Libro"},
    {"armario del dormitorio", 7, "", {}, "abrir armario", 7,
     lineas({"¿Que habrá dentro?", "Mejor lo dejo, abrirlo sin permiso sería ilegal",
             "... ¡Qué chorrada acabo de decir! ... ¡¡Pero no lo abro!!"}),
     "Libro"},
    {"estanteria", 7, "", {}, "mirar estantería", 7,
     lineas({"Mmm ... Esta estantería está hecha de madera de la buena.",
             "Tal vez si salgo vivo de aquí, me pase a robarlo ..."}),
     "Libro"},

    // Room 8, bathroom.
    {"puerta del aseo", 8, "", {}, "puerta", 6, Movimiento, ""},
    {"la puerta va antes que el vater", 8, "", {}, "abrir la puerta del vater", 6, Movimiento, ""},
    {"usar vater", 8, "", {}, "usar vater", 8, Movimiento, "", IdVentana::Bicharraco},
    {"usar vater tras pegarle", 8, "", {"usar vater", "@Bicharraco.Pegarle"}, "usar vater", 8, Vater,
     "Diente NoSalir"},
    {"usar vater tras alejarse", 8, "", {"usar vater", "@Bicharraco.Alejarse"}, "usar vater", 8, Movimiento, "",
     IdVentana::Bicharraco},
    {"botiquin", 8, "", {}, "mirar botiquin", 8, lineas({"¡Aquí hay un tarro con un brebaje dentro!", "Lo cogeré ..."}),
     "brebaje"},
    {"botiquin otra vez", 8, "", {"mirar botiquin"}, "mirar botiquín", 8,
     lineas({"Mejor dejo el botiquín ahí,", "Ya no hay nada importante ..."}), "brebaje"},
    {"bañera", 8, "", {}, "mirar bañera", 8,
     lineas({"Me huelen los sobacos que te cagas.", "¡Bag!, ¡¡los hombres tenemos que oler a tigre!!"}), ""},
    {"banera sin eñe", 8, "", {}, "mirar banera", 8, Mirar, ""},
    {"lavabo", 8, "", {}, "usar el lavabo", 8,
     lineas({"En esta casa no hay agua.", "Es una lástima que no se pueda usar el lavabo"}), ""},
    {"alfombra del aseo", 8, "", {}, "mirar alfombra", 8,
     lineas({"Es una alfombra Persa...", "¿¿Y tú vas y te lo crees??"}), ""},

    // The orders that work anywhere, after the room's own.
    {"mirar llave con la llave", 6, "llave", {}, "mirar llave", 6, lineas({"Una bonita llave, nada más ..."}), "llave"},
    {"mirar llave sin la llave", 6, "", {}, "observar la llave", 6, Mirar, ""},
    {"mirar llave y diente va primero la llave", 6, "llave Diente", {}, "mirar llave diente", 6,
     lineas({"Una bonita llave, nada más ..."}), "llave Diente"},
    {"mojar diente brebaje con los dos", 6, "Diente brebaje", {}, "mojar diente brebaje", 6, Pista, "Diente brebaje"},
    {"brebaje con diente con los dos", 6, "Diente brebaje", {}, "usar brebaje con diente", 6, Pista,
     "Diente brebaje"},
    {"mirar diente brebaje va antes que el diente", 6, "Diente brebaje", {}, "mirar diente brebaje", 6, Pista,
     "Diente brebaje"},
    {"mojar diente brebaje sin brebaje", 6, "Diente", {}, "mojar diente brebaje", 6, NoPuedo, "Diente"},
    {"mirar diente con el diente", 6, "Diente", {}, "mirar diente", 6,
     lineas({"Es el diente del bicharraco del vater.", "Es amarillo y negro a la vez ..."}), "Diente"},
    {"mirar diente sin el diente", 6, "", {}, "mirar diente", 6, Mirar, ""},
    {"mirar brebaje con el brebaje", 6, "brebaje", {}, "ver brebaje", 6,
     lineas({"Es de color verde, ¡bag!, que mal huele ..."}), "brebaje"},
    {"mirar brebaje sin el brebaje", 6, "", {}, "mirar brebaje", 6, Mirar, ""},
    {"leer diario en otra sala", 4, "Diario", {}, "leer el diario", 4, Movimiento, "Diario", IdVentana::LibroAbierto},
    {"mirar diario en otra sala", 8, "Diario", {}, "mirar diario", 8, Movimiento, "Diario", IdVentana::LibroAbierto},
    {"mirar pistola con la pistola", 1, "Pistola", {}, "mirar pistola", 1,
     lineas({"Pues una simple pistola, sólo que esta está descagada"}), "Pistola"},
    {"mirar pistola sin la pistola", 1, "", {}, "mirar pistola", 1, Mirar, ""},
    {"revista porno", 6, "", {}, "leer la revista porno", 6, Revista, ""},
    {"mirar revista porno va antes que mirar", 6, "", {}, "mirar revista porno", 6, Revista, ""},
    {"revista sin porno", 6, "", {}, "leer revista", 6, NoPuedo, ""},
};

class OrdenesDeLasSalas : public testing::TestWithParam<Fila> {};

TEST_P(OrdenesDeLasSalas, respuesta_sala_y_figuras)
{
    const Fila &f = GetParam();
    Juego j;
    // Load the row's room and flags, then play previas, which may be typed orders or window
    // buttons.
    j.cargar(f.sala, f.banderas);
    j.hacer(f.previas);
    // Every row's order is typed in the main window, so previas must end back on Form1.
    ASSERT_EQ(j.juego.ventana(), IdVentana::Form1);
    // A line in the list, so that a reply is seen to empty it.
    j.orden("mirar el techo");
    ASSERT_EQ(j.juego.lista(), Mirar);
    // Snapshot after the filler line, used for the pasos and room-change checks.
    const EstadoJuego antes = j.juego.estado();

    const Actualizacion u = j.orden(f.orden);


    EXPECT_EQ(j.juego.estado().pantalla, f.salaDespues);
    // The reply replaces the list rather than adding to it, so the Mirar line put there before
    // must be gone.
    EXPECT_EQ(j.juego.lista(), f.respuesta);
    // limpiar is set for every order, even one that moves and leaves the list empty.
    EXPECT_TRUE(u.limpiar);
    EXPECT_EQ(u.lineas, f.respuesta);
    EXPECT_EQ(encendido(j.juego), palabras(f.despues));
    EXPECT_EQ(j.juego.ventana(), f.ventana);
    // The update names a window only when one other than Form1 opens.
    EXPECT_EQ(u.ventana, f.ventana == IdVentana::Form1 ? std::nullopt : std::optional(f.ventana));
    // None of these orders shows a message box or ends the game.
    EXPECT_TRUE(u.mensajes.empty());
    EXPECT_FALSE(u.fin);
    // None of these orders changes pasos.
    EXPECT_EQ(j.juego.estado().pasos, antes.pasos);
    // A move sends the new room's picture and announces the room. Fondos is indexed by room
    // number, so slot 0 is never used. Staying in the room sends neither.
    if (f.salaDespues != antes.pantalla) {
        EXPECT_EQ(u.fondo, Fondos[f.salaDespues]);
        EXPECT_TRUE(u.anunciarSala);
    } else {
        EXPECT_EQ(u.fondo, "");
        EXPECT_FALSE(u.anunciarSala);
    }
}

INSTANTIATE_TEST_SUITE_P(Nucleo, OrdenesDeLasSalas, testing::ValuesIn(Filas),
                         [](const auto &info) { return nombreDePrueba(info.param.nombre); });

TEST(OrdenesGenerales, salir_se_despide_con_punto_y_no_toca_la_lista)
{
    Juego j;
    j.jugar();
    j.orden("mirar el techo");
    // "salir" answers with a single Salir message ending in a dot. limpiar stays false, so the
    // earlier Mirar line remains.
    const Actualizacion u = j.orden("salir");
    ASSERT_EQ(u.mensajes.size(), 1u);
    EXPECT_EQ(u.mensajes[0], (Mensaje{"¡Gracias por jugar!, y vuelva pronto.", "Salir", true}));
    EXPECT_EQ(u.fin, 0);
    EXPECT_FALSE(u.limpiar);
    EXPECT_EQ(j.juego.lista(), Mirar);
}

TEST(OrdenesGenerales, escape_se_despide_sin_punto)
{
    Juego j;
    j.jugar();
    j.orden("mirar el techo");
    // Escape gives the same farewell without the final dot, and also leaves the list untouched.
    const Actualizacion u = j.juego.escape();
    ASSERT_EQ(u.mensajes.size(), 1u);
    EXPECT_EQ(u.mensajes[0], (Mensaje{"¡Gracias por jugar!, y vuelva pronto", "Salir", true}));
    EXPECT_EQ(u.fin, 0);
    EXPECT_FALSE(u.limpiar);
    EXPECT_EQ(j.juego.lista(), Mirar);
}

TEST(OrdenesGenerales, intro_con_la_caja_vacia_no_hace_nada)
{
    Juego j;
    j.cargar(2);
    j.orden("mirar el techo");
    const std::vector<std::string> antes = encendido(j.juego);
    // An empty order gives an empty update and changes neither the list nor the shown figures.
    const Actualizacion u = j.orden("");
    EXPECT_TRUE(u.vacia());
    EXPECT_EQ(j.juego.lista(), Mirar);
    EXPECT_EQ(encendido(j.juego), antes);
}

TEST(OrdenesGenerales, fuera_de_las_ocho_salas_solo_valen_las_generales)
{
    Juego j;
    j.jugar();
    // For a pantalla outside 1..8, a room order such as "pasillo" gets NoPuedo and moves nowhere,
    // while a general look still gets Mirar.
    for (const std::int16_t sala : {0, 9, -1}) {
        // PruebasAventura gives write access to the state, letting pantalla take a value that a
        // load refuses.
        PruebasAventura(j.juego).estado().pantalla = sala;
        j.orden("pasillo");
        EXPECT_EQ(j.juego.lista(), NoPuedo) << sala;
        EXPECT_EQ(j.juego.estado().pantalla, sala);
        j.orden("mirar puerta");
        EXPECT_EQ(j.juego.lista(), Mirar) << sala;
    }
}

// A flag counts only when it holds exactly 1: a saved game may hold anything.
TEST(OrdenesGenerales, una_bandera_que_no_vale_1_no_cuenta)
{
    Juego j;
    j.jugar();
    EstadoJuego e;
    e.pantalla = 2;
    // Zombi1Muerto at 2 counts as alive: the zombie and Timer1 show, and "pasillo" is refused.
    // Diente at -1 counts as not carried, so "mojar diente brebaje" gets NoPuedo although brebaje
    // is 1.
    e.Zombi1Muerto = 2;
    e.Diente = -1;
    e.brebaje = 1;
    // The state is written and read like a real save, so the odd flag values pass through
    // leerPartida unchanged.
    j.cargarBytes(escribirPartida(valoresDe(e)));
    EXPECT_EQ(encendido(j.juego), palabras("brebaje Zombi1 Timer1"));
    j.orden("pasillo");
    EXPECT_EQ(j.juego.estado().pantalla, 2);
    j.orden("mojar diente brebaje");
    EXPECT_EQ(j.juego.lista(), NoPuedo);
}

// Objects: the magazine always, then what is carried, in a fixed order.
TEST(Objetos, sin_nada_solo_la_revista)
{
    Juego j;
    j.jugar();
    // Form1.Command3 replaces the list with the objects; the magazine is listed even when nothing
    // else is carried.
    const Actualizacion u = j.pulsar("Form1.Command3");
    EXPECT_TRUE(u.limpiar);
    EXPECT_EQ(j.juego.lista(), lineas({"Objetos: ", "- Revista Porno"}));
}

TEST(Objetos, con_todo_siete_lineas_en_orden)
{
    Juego j;
    // All eight flags are at 1, yet only five items follow the magazine, because the two deaths
    // and NoSalir are not objects. The listing order also differs from the file's order.
    j.cargar(6, "llave Zombi2Muerto NoSalir brebaje Diente Diario Zombi1Muerto Pistola");
    j.pulsar("Form1.Command3");
    EXPECT_EQ(j.juego.lista(), lineas({"Objetos: ", "- Revista Porno", "- Pistola", "- Diario", "- Diente",
                                       "- Brebaje", "- Llave"}));
}

TEST(Objetos, lo_cogido_jugando_aparece)
{
    Juego j;
    j.cargar(3);
    // A pistol taken in play, not loaded from a save, is listed the same way.
    j.orden("coger pistola");
    j.pulsar("Form1.Command3");
    EXPECT_EQ(j.juego.lista(), lineas({"Objetos: ", "- Revista Porno", "- Pistola"}));
}

}  // namespace
