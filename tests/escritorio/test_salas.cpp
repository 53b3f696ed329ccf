// The orders of the eight rooms, typed into the real game window. One table: where the
// player stands and what is on (flags at 1, sprites shown, timers running), the order
// typed, and where the player ends up, the reply, and what is on afterwards.
#include "Fixture.h"
#include "desktop/Bicharraco.h"
#include "desktop/Imagenes.h"
#include "core/Ordenes.h"

#include <QPushButton>
#include <initializer_list>

namespace {

using Lineas = std::initializer_list<const char *>;

// The random replies at the test platform's clock (1234.5 seconds past midnight).
const char *const Mirar = "Mmm ... Cojonudo, ¿verdad?";
const char *const NoPuedo = "Intenta expresarte de otra manera ...";

// The order here must match the pointer array in bandera() entry by entry, since a name's index
// picks the field; encendido() also reports flags under these names.
const char *const Banderas[] = {"llave", "Zombi2Muerto", "NoSalir", "brebaje",
                                "Diente", "Diario", "Zombi1Muerto", "Pistola"};
// Object names looked up with findChild in the game window; encendido() dereferences the result
// unchecked, so a name with no widget behind it crashes the test.
const char *const Imagenes[] = {"Zombi1", "Zombi2", "Pistolita", "Libro"};
// Read as Relojes[int(reloj)], so the order must follow the numbering of Reloj: Timer1 first,
// Timer2 second.
const char *const Relojes[] = {"Timer1", "Timer2"};

// Indexed by room number: the empty entry fills index 0, so room 1 maps to casa1.jpg and room 8 to
// aseo.jpg.
const char *const Fondos[] = {"", "casa1.jpg", "casa2.jpg", "cocina.jpg", "arriba1.jpg",
                              "arriba2.jpg", "casa3.jpg", "habitacion.jpg", "aseo.jpg"};

// Returns a reference into the live game state, so callers can both read and set a flag by the
// name a table row uses.
qint16 &bandera(Partida &p, const QString &nombre)
{
    // Same order as Banderas; the loop below pairs them by position.
    qint16 *b[] = {&p.estado().llave, &p.estado().Zombi2Muerto, &p.estado().NoSalir, &p.estado().brebaje,
                   &p.estado().Diente, &p.estado().Diario, &p.estado().Zombi1Muerto, &p.estado().Pistola};
    for (int i = 0; i < 8; ++i)
        if (nombre == QLatin1String(Banderas[i]))
            return *b[i];
    // qFatal does not return, so a misspelt name in a row aborts the whole run instead of failing
    // that row.
    qFatal("bandera desconocida: %s", qPrintable(nombre));
}

// Everything that is on: flags at 1, sprites and icons shown, clocks running.
QStringList encendido(Partida &p)
{
    // Sprites are looked up in the window the game is showing now, not in the one jugar() first
    // returned.
    Form1 &f = p.form();
    QStringList r;
    // Only the value 1 counts as on; a flag holding any other value is left out and so fails the
    // comparison with the row.
    for (const char *n : Banderas)
        if (bandera(p, QString::fromLatin1(n)) == 1)
            r << QString::fromLatin1(n);
    for (const char *n : Imagenes) {
        auto *w = f.findChild<FiguraDibujada *>(QString::fromLatin1(n));
        if (!w->isHidden())
            r << QString::fromLatin1(n);
        // Flags a sprite whose visibility and enabled state disagree; a shown but disabled Zombi1
        // yields both "Zombi1" and "Zombi1 a medias".
        if (w->isHidden() == w->isEnabled())  // shown means enabled, hidden means disabled
            r << QStringLiteral("%1 a medias").arg(QString::fromLatin1(n));
    }
    // Timers are read from the rule book, not from the window, so the next check can compare the
    // two.
    const Aventura &a = p.juego->aventura();
    for (const Reloj reloj : {Reloj::Timer1, Reloj::Timer2})
        if (a.activo(reloj))
            r << QString::fromLatin1(Relojes[int(reloj)]);
    // The window's clock runs while one of the rule book's does, and only then.
    if (p.juego->reloj().isActive() != a.enMarcha())
        r << QStringLiteral("reloj a medias");
    // Sorted because palabras() sorts the expected list too, letting rows name things in any
    // order.
    r.sort();
    return r;
}

// Turns each word of a row's "antes" on: timer names start that timer, sprite names show that
// sprite, and any other word is set to 1 as a flag through bandera().
void encender(Partida &p, const QStringList &cosas)
{
    // Wraps the game's rule book so the test can set timers and figures directly, without playing
    // the orders that would do it.
    PruebasAventura a(p.juego->aventura());
    const std::pair<const char *, Imagen> imagenes[] = {
        {"Zombi1", Imagen::Zombi1}, {"Zombi2", Imagen::Zombi2},
        {"Pistolita", Imagen::Pistolita}, {"Libro", Imagen::Libro}};
    for (const QString &c : cosas) {
        // Stays false for words that are neither a timer nor a sprite, which then fall through to
        // the flag lookup.
        bool hecho = false;
        if (c == QLatin1String("Timer1") || c == QLatin1String("Timer2")) {
            a.ponerReloj(c == QLatin1String("Timer1") ? Reloj::Timer1 : Reloj::Timer2, true);
            hecho = true;
        }
        for (const auto &[nombre, imagen] : imagenes)
            if (c == QLatin1String(nombre)) {
                a.ponerFigura(imagen, true);
                hecho = true;
            }
        if (!hecho)
            bandera(p, c) = 1;
    }
    // Called once after every change, so the window's sprites are drawn from the state just set
    // before the order is typed.
    p.dibujarFiguras();
}

// Splits on spaces and drops empty pieces, so "" gives an empty list and doubled spaces are
// harmless; the sort matches encendido().
QStringList palabras(const char *texto)
{
    QStringList r = QString::fromLatin1(texto).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    r.sort();
    return r;
}

// The replies that more than one row expects.
const Lineas PuertaCerrada = {
    "¡La leche!, está cerrada. ¿Pero si yo acabo de entrar y la muy",
    "puta estaba abierta?, joé, esto es muy extraño, tendré que",
    "encontrar el modo de poder abrirla."};
// Expected whether or not the Pistola flag is set, and whether the zombie is alive or dead.
const Lineas SinBalas = {"¡Pero si no tiene balas!, ¿cómo quieres que lo mate?"};
// Given on "tirar" and "lanzar" alike, even when the player never picked the pistol up.
const Lineas MataZombi = {"¡Toma pedazo de cabrón!, ¡¡muere!! ... Bueno, si te paras",
                          "a pensar, ya estaba muerto ...",
                          "¡Bag!, que se joda y se muera otra vez"};
const Lineas CaraZombi = {"Tiene cara de no haber cagado al medio día.",
                          "Mejor me mantengo alejado de esa cosa ..."};
// Both "coger" and "mirar" on the pistol in the kitchen pick it up with this reply.
const Lineas CogePistola = {"¡Menuda pistola de mierda!. La cogeré.",
                            "Total, después de todo, la mía se me olvidó en el cole del niño ...",
                            "¡Coño!, no tiene balas, joé, que putada."};
const Lineas PenaPistola = {"Que pena que la pistola no tenga balas ..."};
// Said on the kill and again on every later try once both ingredients are held.
const Lineas Formula = {"¡Mezclando el diente con el brebaje conseguí",
                        "la fórmula de eliminar al fantasma!, ¡¡Anda!!"};
const Lineas Fantasma = {"¡Mierda!, un fantasma ...",
                         "Este tiene todavía más cara de tonto que el anterior",
                         "Tendré que encontrar la manera de matarlo"};
const Lineas FantasmaMuerto = {"¡A este también me lo he cargado!"};
// "lanzar" at the ghost gets this whether it is alive or dead, while "tirar" gets the ghost
// replies.
const Lineas Truco = {"Ese truco no va a funcionar con este zombi.",
                      "Este hay que matarlo de otra manera ...",
                      "¿Creias que se podían matar a los dos del mismo modo?, ¡no flipes!"};
// Repeated even when the diary is already taken; the flag just stays at 1.
const Lineas CogeDiario = {"¡El diario de Mr. Cipotini!.", "Era el dueño de esta casa ..."};
// Expected by vaterTrasPegarle on the second visit to the toilet.
const Lineas Vater = {"Mejor me alejo, no sea que salga otra vez el bicho ese",
                      "y esta vez me parta la cara ..."};
// No lines at all: expected where the order moves the player or opens another window.
const Lineas Movimiento = {};

}  // namespace

// Each test starts a fresh Partida, so no state carries from one row or slot to the next.
class PruebaSalas : public QObject {
    Q_OBJECT
private slots:
    void ordenes_data()
    {
        QTest::addColumn<int>("sala");
        QTest::addColumn<QStringList>("antes");
        QTest::addColumn<QString>("orden");
        QTest::addColumn<int>("salaDespues");
        QTest::addColumn<QStringList>("respuesta");
        QTest::addColumn<QStringList>("despues");
        QTest::addColumn<QString>("ventana");  // side window shown instead of the game window

        // Builds one row; the reply lines are read as UTF-8 for their accents, while "antes" and
        // "despues" go through palabras(), and an empty ventana means the game window must be the
        // one shown.
        const auto fila = [](const char *nombre, int sala, const char *antes, const char *orden,
                             int salaDespues, Lineas respuesta, const char *despues,
                             const char *ventana = "") {
            QStringList r;
            for (const char *l : respuesta)
                r << QString::fromUtf8(l);
            QTest::newRow(nombre) << sala << palabras(antes) << QString::fromUtf8(orden)
                                  << salaDespues << r << palabras(despues)
                                  << QString::fromLatin1(ventana);
        };

        // Room 1, entrance hall.
        fila("cuadro izquierdo", 1, "", "mirar cuadro izquierdo", 1,
             {"Es un cuadro algo raro, parece que es el dibujo de la huella de",
              "un zapato, o algo así ..."}, "");
        fila("cuadro derecho", 1, "", "ver el cuadro derecho", 1,
             {"Es un cuadro extraño, el dibujo es irreconocible ..."}, "");
        fila("abrir puerta", 1, "", "abrir puerta", 1, PuertaCerrada, "");
        fila("salir por la puerta", 1, "", "salir por la puerta", 1, PuertaCerrada, "");
        // Entering room 2 with the zombie alive shows it and starts its timer.
        fila("pasillo zombi vivo", 1, "", "pasillo", 2, Movimiento, "Zombi1 Timer1");
        fila("pasillo zombi muerto", 1, "Zombi1Muerto", "ir por el pasillo", 2, Movimiento,
             "Zombi1Muerto");

        // Room 2, hall.
        fila("principal", 2, "Zombi1 Timer1", "puerta principal", 1, Movimiento, "");
        // The pistol sprite appears in the kitchen only while the Pistola flag is 0.
        fila("cocina con la pistola", 2, "Zombi1 Timer1", "puerta izquierda", 3, Movimiento,
             "Pistolita");
        fila("cocina sin la pistola", 2, "Pistola Zombi1 Timer1", "puerta izquierda", 3, Movimiento,
             "Pistola");
        // The right words in the wrong order are not understood.
        fila("izquierda puerta", 2, "Zombi1 Timer1", "izquierda puerta", 2, {NoPuedo},
             "Zombi1 Timer1");
        fila("puerta derecha zombi vivo", 2, "Zombi1 Timer1", "puerta derecha", 2,
             {"No puedo entrar ahí, esta el zombi y me comería ... (y no el nabo)",
              "Tendré que matarlo de alguna manera"}, "Zombi1 Timer1");
        fila("puerta derecha zombi muerto", 2, "Zombi1Muerto", "puerta derecha", 4, Movimiento,
             "Zombi1Muerto");
        fila("pasillo zombi vivo sala 2", 2, "Zombi1 Timer1", "pasillo", 2,
             {"No puedo ir allí, esta el zombi y me quiere comer.",
              "Tendré que matarlo de alguna manera"}, "Zombi1 Timer1");
        // Straight after the kill the timer still runs: leaving stops it.
        fila("pasillo zombi recien muerto", 2, "Zombi1Muerto Timer1", "pasillo", 6, Movimiento,
             "Zombi1Muerto");
        fila("usar pistola zombi vivo", 2, "Pistola Zombi1 Timer1", "usar pistola zombi", 2, SinBalas,
             "Pistola Zombi1 Timer1");
        fila("usar pistola zombi muerto", 2, "Zombi1Muerto", "usar pistola zombi", 2, SinBalas,
             "Zombi1Muerto");
        // The kill sets Zombi1Muerto and hides the sprite but leaves Timer1 running.
        fila("tirar pistola sin tenerla", 2, "Zombi1 Timer1", "tirar pistola zombi", 2, MataZombi,
             "Zombi1Muerto Timer1");
        fila("lanzar pistola teniendola", 2, "Pistola Zombi1 Timer1", "lanzar la pistola al zombi", 2,
             MataZombi, "Pistola Zombi1Muerto Timer1");
        fila("tirar pistola otra vez", 2, "Zombi1Muerto", "tirar pistola zombi", 2,
             {"Ya's ta muerto ..."}, "Zombi1Muerto");
        fila("zombi vivo", 2, "Zombi1 Timer1", "mirar zombi", 2, CaraZombi, "Zombi1 Timer1");
        fila("zombi muerto", 2, "Zombi1Muerto", "mirar zombi", 2,
             {"¡Me he cargado a ese cabrón!"}, "Zombi1Muerto");

        // Room 3, kitchen.
        fila("frigorifico", 3, "Pistolita", "abrir el frigorífico", 3,
             {"¿Tendrán coca-cola?", "Mejor no tocaré nada, no sea que pase cualquier cosa ...",
              "Como por ejemplo que me caiga un meteorito mientras la abro"}, "Pistolita");
        fila("coger pistola", 3, "Pistolita", "coger pistola", 3, CogePistola, "Pistola");
        // Taking the pistol swaps the Pistolita sprite for the Pistola flag.
        fila("mirar pistola la coge", 3, "Pistolita", "mirar pistola", 3, CogePistola, "Pistola");
        fila("coger pistola otra vez", 3, "Pistola", "coger pistola", 3, PenaPistola, "Pistola");
        fila("mirar pistola ya cogida", 3, "Pistola", "ver pistola", 3, PenaPistola, "Pistola");
        fila("puerta zombi vivo", 3, "Pistolita", "puerta", 2, Movimiento, "Zombi1 Timer1");
        fila("puerta zombi muerto", 3, "Zombi1Muerto Pistola", "puerta", 2, Movimiento,
             "Zombi1Muerto Pistola");
        fila("armario cocina", 3, "", "abrir armario", 3,
             {"¡Estos armarios están cerrados con llave!",
              "Vaya, a lo mejor habían donuts o algo así, ¡cagontó!"}, "");
        fila("sofa cocina", 3, "", "mirar el sofá", 3,
             {"Un sitio algo raro para poner un sofá.",
              "¿Con lo normal que es ponerlo en el baño?, hay gente pa tó"}, "");

        // Room 4, living room.
        fila("sofa comedor", 4, "", "sentarse en el sofa", 4,
             {"Este sofá está pegado a la pared ...", "¿¿Quién decía esa célebre frase??"}, "");
        fila("cuadro izquierdo comedor", 4, "", "mirar cuadro izquierdo", 4,
             {"Vaya cuadros más raros, joé.", "Con imaginación parece que es como una sonrisa ..."}, "");
        fila("cuadro derecho comedor", 4, "", "mirar cuadro derecho", 4,
             {"De los cuadros malos este parece ser uno de los peores.",
              "¿Qué podría parecer este ...?. ¿¿Una pelota de tenis rajada??", "¿O son dos líneas?"},
             "");
        fila("tele", 4, "", "mirar tele", 4,
             {"Está rota ...", "¡Es una lástima, ahora están haciendo corazón de Enero!"}, "");
        fila("sangre comedor", 4, "", "mirar sangre", 4,
             {"¡Bag!, ¡¡es sangre de verdad!!",
              "No quiero ni pensar lo que costará de limpiar del suelo"}, "");
        fila("abajo zombi vivo", 4, "", "bajar abajo", 2, Movimiento, "Zombi1 Timer1");
        fila("abajo zombi muerto", 4, "Zombi1Muerto", "abajo", 2, Movimiento, "Zombi1Muerto");
        // Going up with the ghost alive shows Zombi2 and starts Timer2; with Zombi2Muerto neither
        // happens.
        fila("pasillo fantasma vivo", 4, "Zombi1Muerto", "pasillo", 5, Movimiento,
             "Zombi1Muerto Zombi2 Timer2");
        fila("pasillo fantasma muerto", 4, "Zombi1Muerto Zombi2Muerto", "pasillo", 5, Movimiento,
             "Zombi1Muerto Zombi2Muerto");

        // Room 5, upper hall.
        fila("brebaje fantasma sin diente", 5, "brebaje Zombi2 Timer2", "brebaje fantasma", 5,
             Fantasma, "brebaje Zombi2 Timer2");
        fila("brebaje fantasma sin brebaje", 5, "Diente NoSalir Zombi2 Timer2", "brebaje fantasma", 5,
             Fantasma, "Diente NoSalir Zombi2 Timer2");
        // The ghost dies only when both Diente and brebaje are set; the two rows above lack one
        // each.
        fila("brebaje fantasma con los dos", 5, "Diente brebaje Zombi2 Timer2",
             "echar el brebaje al fantasma", 5, Formula, "Diente brebaje Zombi2Muerto Timer2");
        fila("brebaje fantasma otra vez", 5, "Diente brebaje Zombi2Muerto", "brebaje fantasma", 5,
             Formula, "Diente brebaje Zombi2Muerto");
        fila("fantasma vivo", 5, "Zombi2 Timer2", "mirar fantasma", 5, Fantasma, "Zombi2 Timer2");
        fila("fantasma muerto", 5, "Zombi2Muerto", "mirar fantasma", 5, FantasmaMuerto,
             "Zombi2Muerto");
        fila("lanzar pistola fantasma vivo", 5, "Pistola Zombi2 Timer2", "lanzar pistola fantasma", 5,
             Truco, "Pistola Zombi2 Timer2");
        fila("lanzar pistola fantasma muerto", 5, "Zombi2Muerto", "lanzar pistola fantasma", 5, Truco,
             "Zombi2Muerto");
        fila("tirar pistola fantasma vivo", 5, "Pistola Zombi2 Timer2", "tirar pistola fantasma", 5,
             Fantasma, "Pistola Zombi2 Timer2");
        fila("tirar pistola fantasma muerto", 5, "Zombi2Muerto", "tirar pistola fantasma", 5,
             FantasmaMuerto, "Zombi2Muerto");
        fila("cuadro arriba", 5, "", "mirar cuadro", 5,
             {"Tiene un dibujo de una antorcha...", "O al menos, eso parece"}, "");
        fila("sangre arriba", 5, "", "ver sangre", 5,
             {"¡¿Más sangre!?", "Por lo visto, a alguien le sobra ..."}, "");
        fila("caja fuerte fantasma vivo", 5, "Zombi2 Timer2", "abrir caja fuerte", 5,
             {"Mientras esté el fantasma, no podré ni acercarme a la caja fuerte"},
             "Zombi2 Timer2");
        // With the ghost dead and no key, the safe's own window replaces the game window and no
        // reply is written.
        fila("caja fuerte fantasma muerto", 5, "Zombi2Muerto", "abrir caja fuerte", 5, Movimiento,
             "Zombi2Muerto", "CajaFuerte");
        // With the key held the reply is the same whether or not the ghost is there.
        fila("caja fuerte con la llave", 5, "llave Zombi2Muerto", "abrir caja fuerte", 5,
             {"No hay nada más ahí ..."}, "llave Zombi2Muerto");
        fila("caja fuerte con la llave y fantasma", 5, "llave Zombi2 Timer2", "caja fuerte", 5,
             {"No hay nada más ahí ..."}, "llave Zombi2 Timer2");
        // Leaving room 5 hides the ghost and stops Timer2.
        fila("comedor fantasma vivo", 5, "Zombi2 Timer2", "comedor", 4, Movimiento, "");
        fila("comedor fantasma recien muerto", 5, "Zombi2Muerto Timer2", "ir al comedor", 4,
             Movimiento, "Zombi2Muerto");

        // Room 6, back hall.
        fila("planta", 6, "", "mirar planta", 6,
             {"Es una inkea-ida. Una planta que sólo la puedes encontrar",
              "en África o en casa 'der Pepe' ...", "Mejor no la tocaré, suelen ser muy frágiles ..."},
             "");
        // The diary sprite is shown in the bedroom only while the Diario flag is 0.
        fila("dormitorio sin diario", 6, "", "puerta izquierda", 7, Movimiento, "Libro");
        fila("dormitorio con diario", 6, "Diario", "puerta izquierda", 7, Movimiento, "Diario");
        fila("aseo", 6, "", "puerta derecha", 8, Movimiento, "");
        fila("pasillo sala 6", 6, "Zombi1Muerto", "pasillo", 2, Movimiento, "Zombi1Muerto");
        // The way back does not look at the flag: a loaded game may have it at 0.
        fila("pasillo sala 6 zombi vivo", 6, "Zombi1 Timer1", "pasillo", 2, Movimiento, "");

        // Room 7, bedroom.
        fila("coger diario", 7, "Libro", "coger diario", 7, CogeDiario, "Diario");
        fila("agarrar diario", 7, "Libro", "agarrar el diario", 7, CogeDiario, "Diario");
        fila("coger diario otra vez", 7, "Diario", "coger diario", 7, CogeDiario, "Diario");
        // Looking at the diary is not an order of this room, so the fixed random reply comes back.
        fila("mirar diario sin cogerlo", 7, "Libro", "mirar diario", 7, {Mirar}, "Libro");
        fila("leer diario cogido", 7, "Diario", "leer diario", 7, Movimiento, "Diario",
             "LibroAbierto");
        fila("puerta dormitorio", 7, "Libro", "puerta", 6, Movimiento, "");
        fila("cartel grande", 7, "", "leer cartel grande", 7,
             {"Es la dirección de internet de Zarpolin Juegos.",
              "...Si te paras a pensar... ¿Si aquí no hay nadie desde",
              "el siglo pasado ... ¿quién coño ha puesto ese cartel ahí?"}, "");
        fila("cartel pequeño", 7, "", "leer cartel pequeño", 7,
             {"Zarpolin Juegos.", "Tecnología Chapuza de Pifiatron.",
              "La mejor marca de juegos malos ..."}, "");
        // Without the eñe the word does not match, unlike the row above.
        fila("cartel pequeno sin eñe", 7, "", "mirar cartel pequeno", 7, {Mirar}, "");
        fila("cama", 7, "", "dormir en la cama", 7,
             {"Mmm ... Una buena sobada ahora me sentaría MUY bién.",
              "Pero teniendo en cuenta que estoy en una casa encantada,",
              "mejor me mantengo despierto ..."}, "");
        fila("alfombra dormitorio", 7, "", "mirar alfombra", 7,
             {"Se parece a la alfombra que el otro día me quería vender", "el moro ese ...",
              "Mejor no la toco"}, "");
        fila("armario dormitorio", 7, "", "abrir armario", 7,
             {"¿Que habrá dentro?", "Mejor lo dejo, abrirlo sin permiso sería ilegal",
              "... ¡Qué chorrada acabo de decir! ... ¡¡Pero no lo abro!!"}, "");
        fila("estanteria", 7, "", "mirar estantería", 7,
             {"Mmm ... Esta estantería está hecha de madera de la buena.",
              "Tal vez si salgo vivo de aquí, me pase a robarlo ..."}, "");

        // Room 8, bathroom.
        fila("puerta aseo", 8, "", "puerta", 6, Movimiento, "");
        // An order naming both the door and the toilet leaves the room rather than using the
        // toilet.
        fila("puerta antes que vater", 8, "", "abrir la puerta del vater", 6, Movimiento, "");
        // Opens the creature's window in place of the game window, with no reply.
        fila("usar vater", 8, "", "usar vater", 8, Movimiento, "", "Bicharraco");
        // Matched without the accent too, and sets the brebaje flag.
        fila("botiquin", 8, "", "mirar botiquin", 8,
             {"¡Aquí hay un tarro con un brebaje dentro!", "Lo cogeré ..."}, "brebaje");
        fila("botiquin otra vez", 8, "brebaje", "mirar botiquín", 8,
             {"Mejor dejo el botiquín ahí,", "Ya no hay nada importante ..."}, "brebaje");
        fila("bañera", 8, "", "mirar bañera", 8,
             {"Me huelen los sobacos que te cagas.", "¡Bag!, ¡¡los hombres tenemos que oler a tigre!!"},
             "");
        fila("banera sin eñe", 8, "", "mirar banera", 8, {Mirar}, "");
        fila("lavabo", 8, "", "usar el lavabo", 8,
             {"En esta casa no hay agua.", "Es una lástima que no se pueda usar el lavabo"}, "");
        fila("alfombra aseo", 8, "", "mirar alfombra", 8,
             {"Es una alfombra Persa...", "¿¿Y tú vas y te lo crees??"}, "");
    }
    void ordenes()
    {
        QFETCH(int, sala);
        QFETCH(QStringList, antes);
        QFETCH(QString, orden);
        QFETCH(int, salaDespues);
        QFETCH(QStringList, respuesta);
        QFETCH(QStringList, despues);
        QFETCH(QString, ventana);

        Partida p;
        // Starts play in the row's room and gives back the game window that the checks below use.
        Form1 &f = p.jugar(sala);
        // Hides every other visible window so the row starts with the game window alone on screen.
        for (QWidget *w : p.juego->ventanasVisibles())
            if (w != &f)
                w->hide();
        encender(p, antes);
        // A line from before the order; no row expects it in the reply compared below.
        f.List1->addItem(QStringLiteral("respuesta anterior"));

        p.escribir(orden);

        QCOMPARE(int(p.estado().pantalla), salaDespues);
        QCOMPARE(p.respuesta(), respuesta);
        // The order box must be emptied after each order.
        QCOMPARE(f.Text1->text(), QString());
        QCOMPARE(encendido(p), despues);
        // No goodbye box and no missing picture.
        QVERIFY(p.plataforma.mensajes.empty());
        QVERIFY(p.plataforma.finales.empty());

        const QList<QWidget *> visibles = p.juego->ventanasVisibles();
        // Exactly one window may be left visible: the game window by default, or one whose class
        // inherits the row's ventana, with the actual class name printed on failure.
        QCOMPARE(visibles.size(), 1);
        if (ventana.isEmpty())
            QCOMPARE(visibles[0], static_cast<QWidget *>(&f));
        else
            QVERIFY2(visibles[0]->inherits(qPrintable(ventana)), visibles[0]->metaObject()->className());

        // The background is checked only on a room change, pixel for pixel against the room's file
        // loaded at the window's device pixel ratio.
        if (salaDespues != sala) {
            const ImagenCargada fondo = cargarImagen(p.juego->dibujos().ruta, QString::fromLatin1(Fondos[salaDespues]), f.devicePixelRatioF());
            QVERIFY(!fondo.pixmap.isNull());
            QCOMPARE(f.Image1->pixmap().toImage(), fondo.pixmap.toImage());
        }
    }

    // A kill hides the enemy and leaves its timer running; the next tick stops it without
    // moving the sprite.
    void laMuerteParaElRelojAlSiguienteTic_data()
    {
        QTest::addColumn<int>("sala");
        QTest::addColumn<QString>("orden");
        QTest::newRow("zombi") << 2 << QStringLiteral("tirar pistola zombi");
        QTest::newRow("fantasma") << 5 << QStringLiteral("brebaje fantasma");
    }
    void laMuerteParaElRelojAlSiguienteTic()
    {
        QFETCH(int, sala);
        QFETCH(QString, orden);
        Partida p;
        Form1 &f = p.jugar(sala);
        // Both ingredients are set so the ghost kill in room 5 succeeds; in room 2 they change
        // nothing the checks look at.
        p.estado().Diente = p.estado().brebaje = 1;
        p.verObjetos();
        const bool zombi = sala == 2;
        const Aventura &a = p.juego->aventura();
        const Reloj reloj = zombi ? Reloj::Timer1 : Reloj::Timer2;
        const Imagen enemigo = zombi ? Imagen::Zombi1 : Imagen::Zombi2;
        FiguraDibujada *sprite = zombi ? f.Zombi1 : f.Zombi2;
        // Before the order the enemy is on screen and both its timer and the window's clock run.
        QVERIFY(a.activo(reloj) && p.juego->reloj().isActive() && sprite->isVisible());

        p.escribir(orden);
        // Right after the kill the sprite is hidden while the timers still run.
        QVERIFY(!sprite->isVisible());
        QVERIFY(a.activo(reloj) && p.juego->reloj().isActive());
        // Position and step count are taken now so the tick can be shown not to move anything.
        const int left = a.left(enemigo);
        const QPoint donde = sprite->pos();
        const qint16 pasos = p.estado().pasos;

        // One tick stops both clocks, with the enemy's position, the sprite and the step counter
        // unchanged.
        p.tics();
        QVERIFY(!a.activo(reloj) && !p.juego->reloj().isActive());
        QCOMPARE(a.left(enemigo), left);
        QCOMPARE(sprite->pos(), donde);
        QCOMPARE(p.estado().pasos, pasos);
    }

    // After the creature has been hit in its own window, the toilet only gets a reply.
    void vaterTrasPegarle()
    {
        Partida p;
        Form1 &f = p.jugar(8);
        p.escribir(QStringLiteral("usar vater"));
        // The first use opens the creature's window, which is then the only one visible.
        QCOMPARE(p.juego->ventanasVisibles(), QList<QWidget *>{&p.juego->bicharraco()});
        // Clicks the button by its object name; a missing button gives a null pointer to the
        // click.
        QTest::mouseClick(p.juego->bicharraco().findChild<QPushButton *>(QStringLiteral("Pegarle")), Qt::LeftButton);
        QCOMPARE(p.juego->ventanasVisibles(), QList<QWidget *>{&f});
        // Hitting the creature sets Diente and NoSalir and brings back the game window.
        QCOMPARE(encendido(p), palabras("Diente NoSalir"));

        f.List1->addItem(QStringLiteral("respuesta anterior"));
        // The second use only replies, with no window opened and the room kept at 8.
        p.escribir(QStringLiteral("usar vater"));
        QCOMPARE(p.juego->ventanasVisibles(), QList<QWidget *>{&f});
        QCOMPARE(int(p.estado().pantalla), 8);
        QStringList vater;
        for (const char *l : Vater)
            vater << QString::fromUtf8(l);
        QCOMPARE(p.respuesta(), vater);
        QCOMPARE(encendido(p), palabras("Diente NoSalir"));
        // No message box comes up on either visit.
        QVERIFY(p.plataforma.mensajes.empty());
    }
};

QTEST_MAIN(PruebaSalas)
#include "test_salas.moc"
