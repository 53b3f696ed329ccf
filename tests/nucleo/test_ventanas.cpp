// The windows around the game: which one shows after each button and close box, the
// diary's pages, the creature's five answers and the safe's lock.
#include "JuegoDePrueba.h"

namespace {

// The only farewell box the tests expect, shown when the game window is closed. Its text is
// compared whole, including the comma after the exclamation.
const Mensaje AdiosConPunto{"¡Gracias por jugar!, y vuelva pronto.", "Salir", true};

// Brings the window on screen the way a player does.
void abrir(Juego &j, IdVentana v)
{
    // Each case reaches the window the way a player would. Menu needs no step because a fresh
    // Juego must already be in the menu for the closing assert to pass.
    switch (v) {
    case IdVentana::Menu: break;
    case IdVentana::Form1: j.jugar(); break;
    case IdVentana::PutaAyuda: j.pulsar("Menu.Ayuda"); break;
    case IdVentana::Intro: j.pulsar("Menu.VerIntro"); break;
    case IdVentana::Acercade: j.pulsar("Menu.Autor"); break;
    // The diary must be taken in room 7 before "leer diario" opens it.
    case IdVentana::LibroAbierto:
        j.cargar(7);
        j.hacer({"coger diario", "leer diario"});
        break;
    case IdVentana::Bicharraco:
        j.cargar(8);
        j.orden("usar vater");
        break;
    // The game is loaded in room 5 with Zombi2Muerto passed, and only then is the safe opened.
    case IdVentana::CajaFuerte:
        j.cargar(5, "Zombi2Muerto");
        j.orden("abrir caja fuerte");
        break;
    // The final window is reached by pressing the five picture buttons in the order that opens the
    // safe.
    case IdVentana::Final:
        abrir(j, IdVentana::CajaFuerte);
        j.hacer({"@CajaFuerte.Antorcha", "@CajaFuerte.Sonrisa", "@CajaFuerte.DosLineas", "@CajaFuerte.Irreconocible",
                 "@CajaFuerte.Huella"});
        break;
    }
    // Inside this helper a failed ASSERT leaves only abrir, not the calling test.
    ASSERT_EQ(j.juego.ventana(), v);
}

// ---- buttons and close boxes -------------------------------------------------------------

struct Salto {
    const char *nombre;
    IdVentana desde;
    const char *control;  // empty: the close box
    std::optional<IdVentana> despues;  // nullopt: the program ends
    // Messages expected in the update; only saving and closing the game window expect any.
    std::vector<Mensaje> mensajes = {};
};
void PrintTo(const Salto &p, std::ostream *os) { *os << p.nombre; }

// Closing the menu starts play, closing help returns to the menu, and the final window ends the
// program silently, both by its button and by its close box.
const Salto Saltos[] = {
    {"juego desde el menu", IdVentana::Menu, "Command1", IdVentana::Form1},
    {"ayuda desde el menu", IdVentana::Menu, "Ayuda", IdVentana::PutaAyuda},
    {"salir desde el menu sin despedida", IdVentana::Menu, "salirda", std::nullopt},
    {"introduccion desde el menu", IdVentana::Menu, "VerIntro", IdVentana::Intro},
    {"sobre el autor desde el menu", IdVentana::Menu, "Autor", IdVentana::Acercade},
    {"guardar se queda en el menu", IdVentana::Menu, "GuardarPartida", IdVentana::Menu,
     {{"Partida guardada", "Aviso", false}}},
    {"cerrar el menu es jugar", IdVentana::Menu, "", IdVentana::Form1},
    {"menu desde el juego", IdVentana::Form1, "Command1", IdVentana::Menu},
    {"ayuda desde el juego", IdVentana::Form1, "Command2", IdVentana::PutaAyuda},
    {"objetos se queda en el juego", IdVentana::Form1, "Command3", IdVentana::Form1},
    {"cerrar el juego se despide con punto", IdVentana::Form1, "", std::nullopt, {AdiosConPunto}},
    {"vale lo entiendo vuelve al menu", IdVentana::PutaAyuda, "Command1", IdVentana::Menu},
    {"cerrar la ayuda vuelve al menu", IdVentana::PutaAyuda, "", IdVentana::Menu},
    {"volver de la introduccion", IdVentana::Intro, "Volver", IdVentana::Menu},
    {"cerrar la introduccion", IdVentana::Intro, "", IdVentana::Menu},
    {"volver de sobre el autor", IdVentana::Acercade, "Command1", IdVentana::Menu},
    {"cerrar sobre el autor", IdVentana::Acercade, "", IdVentana::Menu},
    {"ya lo he leido todo", IdVentana::LibroAbierto, "Command1", IdVentana::Form1},
    {"cerrar el diario", IdVentana::LibroAbierto, "", IdVentana::Form1},
    {"cerrar el bicho", IdVentana::Bicharraco, "", IdVentana::Form1},
    {"ni puta idea", IdVentana::CajaFuerte, "NiPutaIdea", IdVentana::Form1},
    {"cerrar la caja", IdVentana::CajaFuerte, "", IdVentana::Form1},
    {"fin termina sin despedida", IdVentana::Final, "Command1", std::nullopt},
    {"cerrar el final termina sin despedida", IdVentana::Final, "", std::nullopt},
};

class CambioDeVentana : public testing::TestWithParam<Salto> {};

TEST_P(CambioDeVentana, queda_una_ventana_en_pantalla)
{
    const Salto &p = GetParam();
    Juego j;
    abrir(j, p.desde);
    // A snapshot of the game state, used to prove that moving between windows never touches it.
    const EstadoJuego antes = j.juego.estado();
    // A named control is pressed as "Window.Control", using the window's name from its
    // fichaVentana. An empty control uses the close box instead.
    const Actualizacion u = *p.control ? j.pulsar(fichaVentana(p.desde).nombre + std::string(".") + p.control)
                                       : j.juego.cerrar(p.desde);
    EXPECT_EQ(u.mensajes, p.mensajes);
    EXPECT_EQ(j.juego.estado(), antes);
    // An ending update carries fin equal to 0 and nothing is checked after it.
    if (!p.despues) {
        EXPECT_EQ(u.fin, 0);
        return;
    }
    EXPECT_FALSE(u.fin);
    EXPECT_EQ(j.juego.ventana(), *p.despues);
    // The update names a window only when the window changed: saving from the menu and listing
    // objects in the game report none.
    EXPECT_EQ(u.ventana, *p.despues == p.desde ? std::nullopt : p.despues);
}

INSTANTIATE_TEST_SUITE_P(Nucleo, CambioDeVentana, testing::ValuesIn(Saltos),
                         [](const auto &i) { return nombreDePrueba(i.param.nombre); });

TEST(CambioDeVentana, juego_desde_el_menu_anuncia_la_sala)
{
    Juego j;
    // Only entering play from the menu asks for the room to be announced.
    EXPECT_TRUE(j.pulsar("Menu.Command1").anunciarSala);
}

TEST(CambioDeVentana, al_empezar_se_ve_el_menu_en_la_sala_1)
{
    // A bare Aventura is built on a test environment so that the update of iniciar itself can be
    // seen.
    EntornoDePrueba e;
    Aventura juego(e);
    const Actualizacion u = juego.iniciar();
    EXPECT_EQ(u.ventana, IdVentana::Menu);
    EXPECT_EQ(juego.ventana(), IdVentana::Menu);
    EXPECT_EQ(juego.estado().pantalla, 1);
    // At the start nothing is switched on and the reply list is empty.
    EXPECT_EQ(encendido(juego), std::vector<std::string>{});
    EXPECT_TRUE(juego.lista().empty());
}

// A button that is not on screen does nothing: hidden in its window, in a window that is
// not shown, or a name that the window does not have.
TEST(CambioDeVentana, un_boton_que_no_esta_en_pantalla_no_hace_nada)
{
    struct Caso {
        IdVentana desde, ventana;
        const char *control;
    };
    // Each row pairs the window on screen with a target: a button of a window not shown, a hidden
    // button, a name the window lacks, or a name with the wrong case ("command1").
    const Caso casos[] = {
        {IdVentana::Menu, IdVentana::Final, "Command1"},
        {IdVentana::Menu, IdVentana::Form1, "Command3"},
        {IdVentana::Menu, IdVentana::CajaFuerte, "Antorcha"},
        {IdVentana::Menu, IdVentana::Menu, "NoExiste"},
        {IdVentana::Form1, IdVentana::Menu, "CargarPartida"},
        {IdVentana::Form1, IdVentana::Bicharraco, "Pegarle"},
        {IdVentana::Form1, IdVentana::Form1, "command1"},
        {IdVentana::LibroAbierto, IdVentana::LibroAbierto, "Command3"},
        {IdVentana::LibroAbierto, IdVentana::Form1, "Command1"},
    };
    for (const Caso &c : casos) {
        Juego j;
        abrir(j, c.desde);
        // A saved game is placed in the environment, so that a CargarPartida accepted from Form1
        // would change the state and fail the test.
        j.entorno.partida = escribirPartida({8, 1, 1, 1, 1, 1, 1, 1, 1, 1});
        const EstadoJuego antes = j.juego.estado();
        const Actualizacion u = j.juego.pulsar(c.ventana, c.control);
        // The streamed window and control name the failing row, since every case runs in one test.
        EXPECT_TRUE(u.vacia()) << fichaVentana(c.ventana).nombre << "." << c.control;
        EXPECT_EQ(j.juego.ventana(), c.desde);
        EXPECT_EQ(j.juego.estado(), antes);
    }
}

// Every button of every window has its typed id, named as the control is named; a button of
// another window is not one of this window's, by id as by name.
TEST(CambioDeVentana, cada_boton_tiene_su_id_con_su_nombre)
{
    // Every button of every window must map to an IdBoton whose name spelled back is identical.
    for (const IdVentana v : TodasLasVentanas)
        for (const Control &c : fichaVentana(v).botones) {
            const std::optional<IdBoton> b = botonPorNombre(c.nombre);
            ASSERT_TRUE(b) << fichaVentana(v).nombre << "." << c.nombre;
            EXPECT_STREQ(nombreBoton(*b), c.nombre);
        }
    // Lookup is case-sensitive, a label is not a button, and the empty name finds nothing.
    EXPECT_FALSE(botonPorNombre("command1"));
    EXPECT_FALSE(botonPorNombre("Label1"));
    EXPECT_FALSE(botonPorNombre(""));
    Juego j;
    j.jugar();
    // NiPutaIdea belongs to the safe, so pressing it by id on Form1 does nothing. Volver belongs
    // to the introduction and is never visible in the house.
    EXPECT_TRUE(j.juego.pulsar(IdVentana::Form1, IdBoton::NiPutaIdea).vacia());
    EXPECT_FALSE(j.juego.botonVisible(IdVentana::Form1, IdBoton::Volver));
    EXPECT_EQ(j.juego.pulsar(IdVentana::Form1, IdBoton::Command1).ventana, IdVentana::Menu);
}

// An order comes only from the house's order box: with another window on screen, the rule
// book takes none, whoever sends it.
TEST(CambioDeVentana, fuera_de_la_casa_no_hay_ordenes)
{
    for (const IdVentana v : {IdVentana::Menu, IdVentana::LibroAbierto, IdVentana::Bicharraco,
                              IdVentana::CajaFuerte, IdVentana::PutaAyuda, IdVentana::Final}) {
        Juego j;
        abrir(j, v);
        const EstadoJuego antes = j.juego.estado();
        const std::vector<std::string> lista = j.juego.lista();
        // Both a movement word and "salir" are ignored outside the house. The state and the reply
        // list must stay as they were.
        EXPECT_TRUE(j.juego.orden("pasillo").vacia()) << fichaVentana(v).nombre;
        EXPECT_TRUE(j.juego.orden("salir").vacia()) << fichaVentana(v).nombre;
        EXPECT_EQ(j.juego.ventana(), v);
        EXPECT_EQ(j.juego.estado(), antes);
        EXPECT_EQ(j.juego.lista(), lista);
    }
}

// The menu bar holds every item of the main menu once, under menus whose letters, as the
// items', are in their captions and tell them apart.
TEST(CambioDeVentana, la_barra_del_menu_principal)
{
    std::vector<std::string> enLaBarra, letras;
    for (const GrupoMenu &g : gruposDelMenu()) {
        // Each group's access letter must appear in its caption.
        ASSERT_NE(std::string_view(g.texto).find(g.letra), std::string_view::npos) << g.texto;
        // Letters are stored in lower case, so an upper and a lower-case copy of the same letter
        // count as a repeat below.
        letras.emplace_back(1, char(std::tolower(static_cast<unsigned char>(g.letra))));
        enLaBarra.insert(enLaBarra.end(), g.elementos.begin(), g.elementos.end());
    }
    std::vector<std::string> items;
    // A menu button with a letter is an item of the bar. The groups' items, concatenated in order,
    // must equal these items in the window's order, so none is missing, repeated or moved.
    for (const Control &c : fichaVentana(IdVentana::Menu).botones)
        if (c.letra)
            items.emplace_back(c.nombre);
    EXPECT_EQ(enLaBarra, items);
    // After sorting, adjacent_find finds no equal neighbours only if every group letter is
    // different.
    std::sort(letras.begin(), letras.end());
    EXPECT_EQ(std::adjacent_find(letras.begin(), letras.end()), letras.end());
    // The diary's footer format, checked on page 3.
    EXPECT_EQ(rotuloPagina(3), "Página 3 de 7");
}

// The words said for each event, whole: a reply once (back from the menu, only where the
// game goes on), a room's things on entering it, a window's title, picture and texts as it
// opens, a diary page by its number, and nothing for an order that changes nothing.
TEST(Anuncio, lo_que_se_dice_en_cada_suceso)
{
    struct Caso {
        const char *nombre;
        int sala;  // 0: the game as it starts, in the menu
        std::vector<std::string> antes;
        std::string accion;
        std::string dicho;
    };
    // The help window's announcement is its title, its heading and then its second text, taken
    // from the window's own data so the text is not written twice.
    const std::string Ayuda =
        std::string("Ayuda ¿Cómo se juega? ") + fichaVentana(IdVentana::PutaAyuda).textos[1].texto;
    const Caso casos[] = {
        {"el menú al empezar", 0, {}, "iniciar", "Menú Principal"},
        {"una respuesta en dos líneas", 1, {}, "mirar cuadro izquierdo",
         "Es un cuadro algo raro, parece que es el dibujo de la huella de un zapato, o algo así ..."},
        {"cambio de sala", 2, {}, "puerta izquierda", "En esta sala: Sofá, Armario, Frigorífico, Puerta, Pistola."},
        {"objetos", 1, {}, "@Form1.Command3", "Objetos: - Revista Porno"},
        {"vuelta del menú", 1, {"mirar cuadro izquierdo", "@Form1.Command1"}, "@Menu.Command1",
         "En esta sala: Puerta, Pasillo, Cuadro Izquierdo, Cuadro Derecho."},
        {"una ventana del menú", 0, {}, "@Menu.Ayuda", Ayuda},
        {"el bicho", 8, {}, "usar vater",
         std::string("Nublerio en \"La Zurrumbla\" Un bicho enorme sale del vater ") + PreguntaBicharraco},
        {"una página del diario", 7, {"coger diario", "leer diario"}, "@LibroAbierto.Command2", "Página 2 de 7"},
        {"orden vacía", 1, {}, "", ""},
    };
    for (const Caso &c : casos) {
        Juego j;
        // A room of 0 skips loading, so the game stays in the menu where it starts.
        if (c.sala)
            j.cargar(c.sala);
        j.hacer(c.antes);
        // The separate Aventura serves only the "iniciar" row, because j has already started.
        EntornoDePrueba entorno;
        Aventura nuevo(entorno);
        // "iniciar" starts the fresh game, a leading "@" presses the named control, and anything
        // else is typed as an order.
        const Actualizacion u = c.accion == "iniciar"         ? nuevo.iniciar()
                                : c.accion.starts_with("@") ? j.pulsar(c.accion.substr(1))
                                                            : j.orden(c.accion);
        EXPECT_EQ(u.anuncio, c.dicho) << c.nombre;
    }
}

// The window on screen, whole: an update that changes it says it, and says it as the game
// has it after the event; a step of the walk changes no window.
TEST(Vista, cada_cambio_trae_la_ventana_entera)
{
    Juego j;
    // Collects the ids of the visible buttons, in the view's order.
    const auto visibles = [](const Vista &v) {
        std::vector<std::string> r;
        for (const BotonVista &b : v.botones)
            if (b.visible)
                r.emplace_back(b.id);
        return r;
    };
    EXPECT_EQ(j.juego.vista().titulo, "Menú Principal");
    // The title is not repeated among the window's texts.
    EXPECT_TRUE(j.juego.vista().textos.empty()) << "el título no se repite";

    j.cargar(7);
    // The room's description lists the diary only while it lies in the room, as the next check
    // shows once it is taken.
    EXPECT_TRUE(j.juego.vista().descripcion.ends_with(", Diario.")) << "el diario, mientras está";
    Actualizacion u = j.orden("coger diario");
    ASSERT_TRUE(u.vista);
    EXPECT_EQ(u.vista->descripcion,
              "En esta sala: Cartel Grande, Cartel Pequeño, Cama, Estantería, Armario, Alfombra, Puerta.");
    u = j.orden("leer diario");
    ASSERT_TRUE(u.vista);
    // The view sent in the update equals what vista() returns afterwards.
    EXPECT_EQ(*u.vista, j.juego.vista());
    EXPECT_EQ(u.vista->clase, ClaseVentana::Lateral);
    EXPECT_EQ(u.vista->pie, "Página 1 de 7");
    EXPECT_EQ(u.vista->textos.front(), paginaDiario(1).cabecera);
    // On page 1 the back button Command3 is hidden; it appears from page 2 on.
    EXPECT_EQ(visibles(*u.vista), (std::vector<std::string>{"Command1", "Command2"}));
    u = j.pulsar("LibroAbierto.Command2");
    ASSERT_TRUE(u.vista);
    EXPECT_EQ(u.vista->pie, "Página 2 de 7");
    EXPECT_EQ(visibles(*u.vista), (std::vector<std::string>{"Command1", "Command2", "Command3"}));
    u = j.pulsar("LibroAbierto.Command1");
    ASSERT_TRUE(u.vista);
    EXPECT_EQ(u.vista->clase, ClaseVentana::Casa);

    Juego paseo;
    paseo.cargar(2);
    // Ten clock periods of walking carry no view.
    EXPECT_FALSE(paseo.juego.avanzar(10 * PeriodoRelojMs).vista);
    EXPECT_FALSE(paseo.orden("bailar").vista) << "una orden que no cambia la ventana";
}

// Help opened from the game still returns to the menu, not to the game.
TEST(CambioDeVentana, ayuda_desde_el_juego_vuelve_al_menu_no_al_juego)
{
    Juego j;
    j.jugar();
    j.pulsar("Form1.Command2");
    j.pulsar("PutaAyuda.Command1");
    EXPECT_EQ(j.juego.ventana(), IdVentana::Menu);
}

// ---- the diary ---------------------------------------------------------------------------

// The seven pages as the player reads them, word for word: the heading, then one line a
// label (9, 11, 8, 13, 13, 14 and 10 lines). The windows of each front end are checked
// against the rule book's pages; this is the one place the text is written out.
struct PaginaEscrita {
    const char *cabecera;
    std::vector<const char *> lineas;
};

// Indexed by page number minus one, as comprobarPagina reads it.
const PaginaEscrita Paginas[PaginasDiario] = {
    {"Villarebuzno, 3 Enero de 1.891",
     {"Algo raro pasa en 'La Zurrumbla', mi casa.",
      "Desde hace semanas oigo ruidos todas las",
      "noches: golpes, cadenas que se arrastran",
      "y unos gemidos que me ponen los pelos de",
      "punta. Al principio creí que eran ratas,",
      "pero ninguna rata gime de esa manera.",
      "Temo estar volviéndome loco, que a mi",
      "edad no sería de extrañar ... Lo dejo,",
      "que me estoy cagando vivo y no llego."}},
    {"Villarebuzno, 5 Enero de 1.891",
     {"Hoy le he contado lo de las voces a mi",
      "buen amigo Salfín, el monje. Me ha dicho",
      "que todo empezó la noche en que intenté",
      "despertar el espíritu de mi difunto",
      "perro 'El Bronkeos', que en paz descanse.",
      "Según él, con aquella sesión de",
      "espiritismo abrí las puertas del más",
      "allá, y por ellas se están colando los",
      "espíritus en mi casa. Salfín se ha ido",
      "a rezar por mí, aunque le he visto salir",
      "corriendo y con los calzones meados ..."}},
    {"Villarebuzno, 18 de Enero de 1.891",
     {"He pasado la tarde en la biblioteca",
      "municipal leyendo sobre fantasmas. Dice",
      "un libro que el más común es el tipo",
      "'Slimer', de color lila y con muy mala",
      "leche. Yo todavía no he visto ninguno,",
      "pero los ruidos son cada noche más",
      "fuertes. Esta noche dormiré con el",
      "orinal debajo de la cama, por si acaso."}},
    {"Villarebuzno, 21 de Enero de 1.891",
     {"He tenido que esconder las llaves...",
      "Parece que alguien se entretiene",
      "todas las noches golpeando la puerta",
      "principal de la casa. Así no entrará",
      "ni saldrá nadie. De todas maneras,",
      "me queda poco tiempo: esos espíritus",
      "acabarán matándome, lo sé. Pero mi casa",
      "no se la llevan, ¡eso sí que no!. Sin",
      "llaves, sin agua y sin luz eléctrica",
      "nadie querrá vivir aquí cuando yo la",
      "palme, ni fantasma ni persona. Que se",
      "pudran de asco, que para algo la casa",
      "es mía y de nadie más, ¡coño!."}},
    {"Villarebuzno, 23 de Enero de 1.891",
     {"¡DIOS!, ¡¡Ya he visto uno!!.",
      "está en la planta de arriba, y es un",
      "fantasma tipo 'Slimer'. El muy joputa,",
      "está esperándome en la caja fuerte,",
      "dónde escondí la llave, para matarme ...",
      "Cada día me levanto como si me hubieran",
      "dado una paliza. Esta casa, 'La",
      "Zurrumbla', tiene una maldición terrible,",
      "y a cada segundo que pasa estoy peor.",
      "Pero no me puedo rendir, ahora voy a",
      "hacer el brebaje aquel que ví en el",
      "libro de la biblioteca, para matar",
      "al fantasma de una vez por todas ..."}},
    {"Villarebuzno, 24 de Enero de 1.891",
     {"Hoy me ha pasado algo increíble ...",
      "Me dirigía a cagar, y cuando senté el",
      "culo sobre el vater, sentí que algo me",
      "mordía un huevo... Me levanté y asustado",
      "pude ver que un terrible bicho vive dentro",
      "de mi precioso inodoro... ¡Coño!, ya no",
      "puede uno ni cagar tranquilo ...",
      "Estoy muy débil, me queda poco para",
      "palmarla, y los espíritus se quedarán",
      "en esta casa para siempre jamás.",
      "Y para colmo no puedo acabar el brebaje",
      "para matar al fantasma de arriba, me haría",
      "falta un diente del bicho que vive en mi",
      "vater, pero no se como quitárselo ..."}},
    {"Villarebuzno, 25 de Enero de 1.891",
     {"Ha llegado mi hora. Los espíritus ya",
      "están dentro de la casa, los oigo subir",
      "por la escalera arrastrando los pies.",
      "Espero que al morirme no me convierta",
      "en un zombi de esos que vagan por el",
      "vacío sin rumbo y oliendo a muerto.",
      "Si alguien lee este diario, que salga",
      "de esta casa cuanto antes, si puede.",
      "Y a vosotros, espíritus de mierda:",
      "¡¡IROS A TOMAR POR CULOOOOO!!"}},
};

std::size_t caracteres(const std::string &s)
{
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). For valid text this is
    // the number of characters, so "ñ" (two bytes) counts as 1.
    return std::size_t(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Checks the window for one page: its number, its exact text, the line widths and which of the
// three buttons are visible.
void comprobarPagina(const Aventura &juego, int pagina)
{
    SCOPED_TRACE("página " + std::to_string(pagina));
    // If the page number is wrong the helper stops here, skipping the text checks that would only
    // repeat the failure.
    ASSERT_EQ(juego.pagina(), pagina);
    const PaginaEscrita &p = Paginas[pagina - 1];
    const std::vector<std::string> t = juego.textosVentana(IdVentana::LibroAbierto);
    std::vector<std::string> esperado{p.cabecera};
    esperado.insert(esperado.end(), p.lineas.begin(), p.lineas.end());
    EXPECT_EQ(t, esperado);
    // Counting starts at 1, which skips the heading. Every line of text must be non-empty and at
    // most 42 characters wide.
    for (std::size_t n = 1; n < t.size(); ++n) {
        EXPECT_FALSE(t[n].empty()) << "línea " << n;
        EXPECT_LE(caracteres(t[n]), 42u) << t[n];
    }
    // Back (Command3) shows from page 2, forward (Command2) shows until the last page, and
    // Command1 always shows.
    EXPECT_EQ(juego.botonVisible(IdVentana::LibroAbierto, "Command3"), pagina > 1);
    EXPECT_EQ(juego.botonVisible(IdVentana::LibroAbierto, "Command2"), pagina < PaginasDiario);
    EXPECT_TRUE(juego.botonVisible(IdVentana::LibroAbierto, "Command1"));
}

TEST(Diario, todas_las_paginas_hacia_delante_y_hacia_atras)
{
    Juego j;
    abrir(j, IdVentana::LibroAbierto);
    const EstadoJuego antes = j.juego.estado();
    comprobarPagina(j.juego, 1);
    for (int p = 2; p <= PaginasDiario; ++p) {
        // Each forward press reports a page in its update.
        EXPECT_TRUE(j.pulsar("LibroAbierto.Command2").pagina);
        comprobarPagina(j.juego, p);
    }
    // Past the last page there is no button to press.
    EXPECT_TRUE(j.juego.pulsar(IdVentana::LibroAbierto, "Command2").vacia());
    for (int p = PaginasDiario - 1; p >= 1; --p) {
        j.pulsar("LibroAbierto.Command3");
        comprobarPagina(j.juego, p);
    }
    // Before page 1 the back button is hidden too, so pressing it does nothing and the page stays
    // at 1.
    EXPECT_TRUE(j.juego.pulsar(IdVentana::LibroAbierto, "Command3").vacia());
    comprobarPagina(j.juego, 1);
    // Paging back and forth leaves the game state and the reply list untouched.
    EXPECT_EQ(j.juego.estado(), antes);
    EXPECT_TRUE(j.juego.lista().empty());
}

TEST(Diario, lo_que_cuentan_las_paginas_sin_citar)
{
    Juego j;
    abrir(j, IdVentana::LibroAbierto);
    // Index 1 is the first line after the heading.
    EXPECT_NE(j.juego.textosVentana(IdVentana::LibroAbierto)[1].find("'La Zurrumbla'"), std::string::npos);
    // Four forward presses lead to page 5.
    for (int p = 2; p <= 5; ++p)
        j.pulsar("LibroAbierto.Command2");
    // The house's name split across lines 7 and 8.
    const auto t5 = j.juego.textosVentana(IdVentana::LibroAbierto);
    EXPECT_TRUE(t5[7].ends_with("'La")) << t5[7];
    EXPECT_TRUE(t5[8].starts_with("Zurrumbla'")) << t5[8];
    // Two more presses reach page 7, the last.
    j.pulsar("LibroAbierto.Command2");
    j.pulsar("LibroAbierto.Command2");
    // The last line is shouted: capitals only.
    const std::string ultima = j.juego.textosVentana(IdVentana::LibroAbierto).back();
    // Only the ASCII letters a to z are tested; the bytes of accented letters are all 0x80 or
    // above, so they never count as lower case.
    EXPECT_TRUE(std::none_of(ultima.begin(), ultima.end(), [](char c) { return c >= 'a' && c <= 'z'; })) << ultima;
}

TEST(Diario, ya_lo_he_leido_todo_guarda_la_pagina)
{
    Juego j;
    abrir(j, IdVentana::LibroAbierto);
    // Four presses reach page 5; the button that leaves the diary must keep that page.
    for (int p = 2; p <= 5; ++p)
        j.pulsar("LibroAbierto.Command2");
    j.pulsar("LibroAbierto.Command1");
    EXPECT_EQ(j.juego.ventana(), IdVentana::Form1);
    EXPECT_TRUE(j.juego.lista().empty());
    // Reading again opens at page 5, not at page 1.
    j.orden("leer diario");
    EXPECT_EQ(j.juego.ventana(), IdVentana::LibroAbierto);
    comprobarPagina(j.juego, 5);
}

TEST(Diario, cerrado_con_la_caja_vuelve_a_la_pagina_1)
{
    Juego j;
    abrir(j, IdVentana::LibroAbierto);
    for (int p = 2; p <= 5; ++p)
        j.pulsar("LibroAbierto.Command2");
    // Leaving by the close box, unlike Command1, resets the page to 1.
    j.juego.cerrar(IdVentana::LibroAbierto);
    EXPECT_EQ(j.juego.ventana(), IdVentana::Form1);
    EXPECT_TRUE(j.juego.lista().empty());
    // "mirar diario" opens the diary as well, so the reset can be seen.
    j.orden("mirar diario");
    comprobarPagina(j.juego, 1);
}

TEST(Diario, cargar_una_partida_no_mueve_la_pagina)
{
    Juego j;
    abrir(j, IdVentana::LibroAbierto);
    j.pulsar("LibroAbierto.Command2");
    j.pulsar("LibroAbierto.Command1");
    // Loading a game in room 3 with Diario passed leaves the page reached before the load, here 2.
    j.cargar(3, "Diario");
    j.orden("leer diario");
    comprobarPagina(j.juego, 2);
}

// ---- the creature ------------------------------------------------------------------------

struct Respuesta {
    // A creature button's name, the reply lines it must add, and whether it beats the creature.
    const char *boton;
    Lineas lineas;
    bool pega;
};
void PrintTo(const Respuesta &e, std::ostream *os) { *os << e.boton; }

const Respuesta Elecciones[] = {
    {"Pegarle",
     lineas({"¡¡Toma puñetazo bicho feo!!", "Coño, le he arrancado un diente, lo cogeré",
             "¡Este tío no tiene cojones a volver salir!", "otra vez ..."}),
     true},
    {"Alejarse", lineas({"¡Coño!, que bicho más feo, será mejor que me aleje", "de esa cosa ..."}), false},
    {"Escupir",
     lineas({"¡¡Toma gargajo verde!!", "No ha pasado nada, y eso que el gargajo era", "de mocos verdes y rojos ..."}),
     false},
    {"Culo", lineas({"¡¡Toma culo, bicharraco feo!!", "...No ha pasado nada...", "A lo mejor no le mola mi culo, ¿no?"}),
     false},
    {"Chiste",
     lineas({"- Este era un tío que se va a follar al puticlú", "con cien duros y dice ... ¡coño, no me acuerdo!.",
             "De todos modos, no ha pasado nada."}),
     false},
};

class Bicharraco : public testing::TestWithParam<Respuesta> {};

TEST_P(Bicharraco, la_respuesta_y_lo_que_cambia)
{
    const Respuesta &e = GetParam();
    Juego j;
    abrir(j, IdVentana::Bicharraco);
    const Actualizacion u = j.pulsar(std::string("Bicharraco.") + e.boton);
    EXPECT_EQ(j.juego.ventana(), IdVentana::Form1);
    // The reply must not ask for the reply list to be cleared.
    EXPECT_FALSE(u.limpiar);
    EXPECT_EQ(j.juego.lista(), e.lineas);
    // Only Pegarle switches flags on, Diente and NoSalir; the other four leave nothing switched
    // on.
    EXPECT_EQ(encendido(j.juego), palabras(e.pega ? "Diente NoSalir" : ""));

    // Again: the same lines, unless the creature was beaten and stays in.
    j.orden("usar vater");
    // Once the creature has been beaten, "usar vater" stays in the house with a different reply.
    if (e.pega) {
        EXPECT_EQ(j.juego.ventana(), IdVentana::Form1);
        EXPECT_EQ(j.juego.lista(), lineas({"Mejor me alejo, no sea que salga otra vez el bicho ese",
                                           "y esta vez me parta la cara ..."}));
        return;
    }
    // Any other choice lets the creature come out again. Reopening its window empties the list,
    // and the same button then gives the same lines.
    ASSERT_EQ(j.juego.ventana(), IdVentana::Bicharraco);
    EXPECT_TRUE(j.juego.lista().empty());
    j.pulsar(std::string("Bicharraco.") + e.boton);
    EXPECT_EQ(j.juego.lista(), e.lineas);
}

// Button names are already valid test names, so they are used as they stand.
INSTANTIATE_TEST_SUITE_P(Nucleo, Bicharraco, testing::ValuesIn(Elecciones),
                         [](const auto &i) { return std::string(i.param.boton); });

TEST(VentanaDelBicho, cinco_botones_en_orden_de_tabulacion)
{
    Juego j;
    abrir(j, IdVentana::Bicharraco);
    std::vector<std::string> nombres;
    // botones returns the buttons in tab order, which is neither alphabetical nor the order of the
    // table above.
    for (const Control &c : j.juego.botones(IdVentana::Bicharraco))
        nombres.emplace_back(c.nombre);
    EXPECT_EQ(nombres, (std::vector<std::string>{"Chiste", "Culo", "Escupir", "Alejarse", "Pegarle"}));
    EXPECT_EQ(j.juego.textosVentana(IdVentana::Bicharraco),
              Lineas{"Te acercas al vater y te sale un bicho muy grande y con cara de imbecil... ¿Qué haces?"});
}

// ---- the safe ----------------------------------------------------------------------------

const char *const Combinacion[] = {"Antorcha", "Sonrisa", "DosLineas", "Irreconocible", "Huella"};
// The five picture buttons that never belong to the combination; together with Combinacion they
// make up the safe's ten.
const char *const Otros[] = {"Hielo", "Pistola", "Planta", "Tenis", "Zombi"};

// From each step of the entry, each of the ten picture buttons: the next step from the one
// before it, 0 from anything else.
TEST(CajaFuerte, cada_boton_desde_cada_paso)
{
    std::vector<const char *> botones(std::begin(Combinacion), std::end(Combinacion));
    botones.insert(botones.end(), std::begin(Otros), std::end(Otros));
    // Each prefix of the combination is pressed, then one of the ten buttons.
    for (int paso = 0; paso < CajaAbierta; ++paso)
        for (const char *b : botones) {
            Juego j;
            abrir(j, IdVentana::CajaFuerte);
            for (int k = 0; k < paso; ++k)
                j.pulsar(std::string("CajaFuerte.") + Combinacion[k]);
            // bien() counts the steps entered correctly so far.
            ASSERT_EQ(j.juego.bien(), paso);
            j.pulsar(std::string("CajaFuerte.") + b);
            // Only the next button of the combination advances. Anything else, including a button
            // already pressed correctly, drops the count to 0; for example, Antorcha pressed at
            // step 1 gives 0, not 1.
            const bool sigue = std::string(b) == Combinacion[paso];
            EXPECT_EQ(j.juego.bien(), sigue ? paso + 1 : 0) << "paso " << paso << ", " << b;
            // Only the correct fifth press (step 4) opens the final window and sets llave to 1.
            EXPECT_EQ(j.juego.ventana(), paso == 4 && sigue ? IdVentana::Final : IdVentana::CajaFuerte);
            EXPECT_EQ(j.juego.estado().llave, paso == 4 && sigue ? 1 : 0);
        }
}

struct Entrada {
    const char *nombre;
    std::vector<std::string> pulsaciones;
    bool abre;
};
void PrintTo(const Entrada &e, std::ostream *os) { *os << e.nombre; }

// After a wrong button, entry starts again only from Antorcha. A repeated Antorcha or a wrong
// button in the middle leaves the rest of the presses short of the combination.
const Entrada Entradas[] = {
    {"la combinacion abre", {"Antorcha", "Sonrisa", "DosLineas", "Irreconocible", "Huella"}, true},
    {"antorcha repetida empieza de nuevo", {"Antorcha", "Antorcha", "Sonrisa", "DosLineas", "Irreconocible", "Huella"},
     false},
    {"un boton malo obliga a empezar", {"Antorcha", "Sonrisa", "Tenis", "DosLineas", "Irreconocible", "Huella"}, false},
    {"tras un boton malo se empieza por antorcha",
     {"Antorcha", "Sonrisa", "Tenis", "Antorcha", "Sonrisa", "DosLineas", "Irreconocible", "Huella"}, true},
    {"huella sola no abre", {"Huella"}, false},
    {"al reves no abre", {"Huella", "Irreconocible", "DosLineas", "Sonrisa", "Antorcha"}, false},
};

class EntradaDeLaCaja : public testing::TestWithParam<Entrada> {};

TEST_P(EntradaDeLaCaja, abre_o_no)
{
    const Entrada &e = GetParam();
    Juego j;
    abrir(j, IdVentana::CajaFuerte);
    for (const std::string &b : e.pulsaciones)
        j.pulsar("CajaFuerte." + b);
    EXPECT_EQ(j.juego.ventana(), e.abre ? IdVentana::Final : IdVentana::CajaFuerte);
    EXPECT_EQ(j.juego.estado().llave, e.abre ? 1 : 0);
    // The label never tells how the entry goes.
    EXPECT_EQ(j.juego.textosVentana(IdVentana::CajaFuerte), Lineas{"Inicie la combinación"});
}

INSTANTIATE_TEST_SUITE_P(Nucleo, EntradaDeLaCaja, testing::ValuesIn(Entradas),
                         [](const auto &i) { return nombreDePrueba(i.param.nombre); });

TEST(CajaFuerte, se_acaba_en_otra_visita)
{
    // Both ways of leaving the safe are tried: its close box and NiPutaIdea.
    for (const bool conLaCaja : {false, true}) {
        Juego j;
        abrir(j, IdVentana::CajaFuerte);
        j.hacer({"@CajaFuerte.Antorcha", "@CajaFuerte.Sonrisa"});
        conLaCaja ? (void)j.juego.cerrar(IdVentana::CajaFuerte) : (void)j.pulsar("CajaFuerte.NiPutaIdea");
        ASSERT_EQ(j.juego.ventana(), IdVentana::Form1);
        // The two steps entered before leaving are kept.
        EXPECT_EQ(j.juego.bien(), 2);
        // Neither saving nor loading touches the entry.
        j.pulsar("Form1.Command1");
        j.pulsar("Menu.GuardarPartida");
        j.cargarBytes(*j.entorno.partida);
        j.orden("abrir caja fuerte");
        ASSERT_EQ(j.juego.ventana(), IdVentana::CajaFuerte);
        j.hacer({"@CajaFuerte.DosLineas", "@CajaFuerte.Irreconocible", "@CajaFuerte.Huella"});
        EXPECT_EQ(j.juego.ventana(), IdVentana::Final);
        EXPECT_EQ(j.juego.estado().llave, 1);
    }
}

TEST(CajaFuerte, abierta_muestra_el_final_con_la_llave)
{
    Juego j;
    abrir(j, IdVentana::Final);
    // The key is set by the time the final window shows.
    EXPECT_EQ(j.juego.estado().llave, 1);
    EXPECT_EQ(j.juego.textosVentana(IdVentana::Final)[0], "¡¡Enhorabuena, te has pasado el juego!!");
    EXPECT_NE(j.juego.textosVentana(IdVentana::Final)[1].find("interior,  ¡la clave eran los cuadros!.  Enhorabuena"),
              std::string::npos);
    // Leaving the final window ends the program with fin 0, no message boxes and nothing written
    // to the environment.
    const Actualizacion u = j.pulsar("Final.Command1");
    EXPECT_EQ(u.fin, 0);
    EXPECT_TRUE(u.mensajes.empty());
    EXPECT_TRUE(j.entorno.escritos.empty());
}

}  // namespace
