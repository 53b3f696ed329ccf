/*
 * Keeps the game's fixed window content as static tables and hands it out by lookup: diary pages,
 * the creature's choices, the safe's buttons, the menu bar and one record per window. Names and
 * records are found by array index from the enum value (NombresBoton by IdBoton, fichas by
 * IdVentana), so those arrays must keep the enums' order. The creature and safe windows build
 * their button lists from eleccionesBicharraco and botonesCaja, so each caption is written once.
 * Each table is a function-local static built on first call, so a window record can call the other
 * lookups while it is being built.
 */
#include "core/Ventanas.h"

#include "core/Rotulos.h"

namespace {

// Indexed by page number minus one. The button changes sit where the ends of the book need them:
// page 1 hides Anterior and page 2 shows it again, while page 7 hides Siguiente and page 6 shows
// it again. Page 6 has 14 lines, the most a page may hold.
const Pagina Paginas[PaginasDiario] = {
    {"Villarebuzno, 3 Enero de 1.891",
     {"Algo raro pasa en 'La Zurrumbla', mi casa.",
      "Desde hace semanas oigo ruidos todas las",
      "noches: golpes, cadenas que se arrastran",
      "y unos gemidos que me ponen los pelos de",
      "punta. Al principio creí que eran ratas,",
      "pero ninguna rata gime de esa manera.",
      "Temo estar volviéndome loco, que a mi",
      "edad no sería de extrañar ... Lo dejo,",
      "que me estoy cagando vivo y no llego."},
     CambioBoton::OcultarAnterior},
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
      "corriendo y con los calzones meados ..."},
     CambioBoton::MostrarAnterior},
    {"Villarebuzno, 18 de Enero de 1.891",
     {"He pasado la tarde en la biblioteca",
      "municipal leyendo sobre fantasmas. Dice",
      "un libro que el más común es el tipo",
      "'Slimer', de color lila y con muy mala",
      "leche. Yo todavía no he visto ninguno,",
      "pero los ruidos son cada noche más",
      "fuertes. Esta noche dormiré con el",
      "orinal debajo de la cama, por si acaso."},
     CambioBoton::Ninguno},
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
      "es mía y de nadie más, ¡coño!."},
     CambioBoton::Ninguno},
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
      "al fantasma de una vez por todas ..."},
     CambioBoton::Ninguno},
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
      "vater, pero no se como quitárselo ..."},
     CambioBoton::MostrarSiguiente},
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
      "¡¡IROS A TOMAR POR CULOOOOO!!"},
     CambioBoton::OcultarSiguiente},
};

// Shown by the PutaAyuda window as its Label1; the adjacent literals join into one string.
const char *const TextoAyuda =
    "Aventura conversacional. Usted tendrá en escribir las ordenes que quiera ejecutar, y "
    "dependiendo de estas el protagonista las hará o no (según lo que escriba). Podrá utilizar "
    "cuantos verbos quiera o piense que haga falta, por ejemplo: \"Usar, Mirar, Coger...\", etc. "
    "Nunca sin modificar el verbo (si la orden es \"Mirar la ventana\", no podrá escribir "
    "\"Mira la ventana\", de lo contrario la orden será errónea). Para saber el nombre de los "
    "objetos que puede utilizar en cada pantalla, pase el ratón por encima del dibujo, y abajo "
    "te saldrá escrito su nombre, y de esa manera poder utilizarlo, etc ...";

// Label2 of the Final window.
const char *const TextoFinal =
    "Has acertado la combinación de la caja fuerte, y has cogido la llave de la puerta "
    "principal que había en el interior,  ¡la clave eran los cuadros!.  Enhorabuena, has "
    "podido salir de la casa tranquilamente. Pero, por desgracia, sin querer te dejas la "
    "puerta abierta ... ¿Será eso, gesto de irresponsabilidad en un futuro ...?, todo se "
    "verá a su tiempo.";

// Shared by the Form1 and Bicharraco windows.
const char *const Titulo = "Nublerio en \"La Zurrumbla\"";

// The ten picture buttons in botonesCaja order, then NiPutaIdea, which has no BotonDeCaja entry
// and so no place in the combination or the grid.
std::vector<Control> botonesDeCaja()
{
    std::vector<Control> r;
    for (const BotonDeCaja &b : botonesCaja())
        r.push_back({b.nombre, b.texto});
    r.push_back({"NiPutaIdea", "Ni puta idea"});
    return r;
}

std::vector<Control> botonesDeBicharraco()
{
    // The tab order, which is not the order on screen.
    const auto &e = eleccionesBicharraco();
    // Indices 0, 1, 3, 4, 2 give Chiste, Culo, Escupir, Alejarse, Pegarle: the one choice with
    // `pega` set comes last in tab order, though it is third on screen.
    return {{e[0].nombre, e[0].texto}, {e[1].nombre, e[1].texto}, {e[3].nombre, e[3].texto},
            {e[4].nombre, e[4].texto}, {e[2].nombre, e[2].texto}};
}

}  // namespace

const Pagina &paginaDiario(int pagina)
{
    // Out-of-range numbers clamp to the ends: 0 or less gives page 1, 8 or more gives page 7, and
    // 3 gives index 2.
    return Paginas[pagina < 1 ? 0 : pagina > PaginasDiario ? PaginasDiario - 1 : pagina - 1];
}

const std::vector<Eleccion> &eleccionesBicharraco()
{
    // Only Pegarle has `pega` true; its lines tell of the tooth taken.
    static const std::vector<Eleccion> elecciones = {
        {"Chiste", "Contarle un chiste verde",
         {"- Este era un tío que se va a follar al puticlú",
          "con cien duros y dice ... ¡coño, no me acuerdo!.",
          "De todos modos, no ha pasado nada."},
         false},
        {"Culo", "Enseñarle el culo",
         {"¡¡Toma culo, bicharraco feo!!", "...No ha pasado nada...", "A lo mejor no le mola mi culo, ¿no?"},
         false},
        {"Pegarle", "Intentar pegarle",
         {"¡¡Toma puñetazo bicho feo!!", "Coño, le he arrancado un diente, lo cogeré",
          "¡Este tío no tiene cojones a volver salir!", "otra vez ..."},
         true},
        {"Escupir", "Escupirle",
         {"¡¡Toma gargajo verde!!", "No ha pasado nada, y eso que el gargajo era", "de mocos verdes y rojos ..."},
         false},
        {"Alejarse", "Alejarse",
         {"¡Coño!, que bicho más feo, será mejor que me aleje", "de esa cosa ..."},
         false},
    };
    return elecciones;
}

const std::vector<BotonDeCaja> &botonesCaja()
{
    // The combination is Antorcha (1), Sonrisa (2), DosLineas (3), Irreconocible (4), Huella (5).
    // With siguienteBien, `bien` goes 0, 1, 2, 3, 4, 5 when they are pressed in that order, and 5
    // is CajaAbierta; any position-0 button, or one pressed out of turn, sets it back to 0. The
    // columns and rows use each of the ten cells of the two-by-five grid once.
    static const std::vector<BotonDeCaja> botones = {
        {"Huella", "Huella", 5, 1, 4},      {"Irreconocible", "¿?", 4, 2, 3},
        {"DosLineas", "Lineas", 3, 1, 1},   {"Sonrisa", "Sonrisa", 2, 1, 3},
        {"Antorcha", "Antorcha", 1, 2, 2},  {"Tenis", "Tenis", 0, 2, 5},
        {"Hielo", "Hielo", 0, 1, 2},        {"Zombi", "Zombi", 0, 2, 4},
        {"Planta", "Panta", 0, 1, 5},       {"Pistola", "Pistola", 0, 2, 1},
    };
    return botones;
}

namespace {

// Indexed by the IdBoton value, so the order must match the enum exactly; a name used in two
// windows has one entry.
constexpr const char *NombresBoton[] = {
    "Command1", "Command2", "Command3", "Volver",
    "Ayuda", "salirda", "VerIntro", "Autor", "CargarPartida", "GuardarPartida",
    "Chiste", "Culo", "Pegarle", "Escupir", "Alejarse",
    "Huella", "Irreconocible", "DosLineas", "Sonrisa", "Antorcha",
    "Tenis", "Hielo", "Zombi", "Planta", "Pistola", "NiPutaIdea",
};
// Catches a name added or dropped without the enum, but not two names swapped.
static_assert(std::size(NombresBoton) == std::size_t(IdBoton::NiPutaIdea) + 1);

}  // namespace

// No range check: `b` must be one of the enum's values.
const char *nombreBoton(IdBoton b) { return NombresBoton[std::size_t(b)]; }

std::optional<IdBoton> botonPorNombre(std::string_view nombre)
{
    // A linear search; the names are distinct, so at most one id fits. Names absent here, such as
    // Exportar and Importar from botonesDeLaPagina, give nullopt.
    for (std::size_t i = 0; i < std::size(NombresBoton); ++i)
        if (nombre == NombresBoton[i])
            return IdBoton(i);
    return std::nullopt;
}

const FichaVentana &fichaVentana(IdVentana id)
{
    // Indexed by the IdVentana value, so the records must stay in the enum's order; each also
    // carries its id. The Menu's lettered items are exactly the elements listed in gruposDelMenu,
    // while its Command1 has no letter.
    static const FichaVentana fichas[] = {
        {IdVentana::Form1, "Form1", Titulo, "", {},
         {{"Command1", "Menu"}, {"Command2", "Ayuda"}, {"Command3", "Objetos"}}},
        {IdVentana::Menu, "Menu", "Menú Principal", "", {{"Label1", "Menú Principal"}},
         {{"Command1", "Juego"},
          {"Ayuda", "Ayuda", 'A'},
          {"salirda", "Salir", 'S'},
          {"VerIntro", "Ver introducción", 'V'},
          {"Autor", "Sobre el autor", 'a'},
          {"CargarPartida", "Cargar Partida", 'C'},
          {"GuardarPartida", "Guardar Partida", 'G'}}},
        {IdVentana::LibroAbierto, "LibroAbierto", "Diario de Mr. Cipotini", "", {},
         {{"Command1", "Ya lo he leido todo"}, {"Command2", "Siguiente página"}, {"Command3", "Anterior página"}},
         "libro_abierto"},
        {IdVentana::Bicharraco, "Bicharraco", Titulo, "Un bicho enorme sale del vater",
         {{"Label1", PreguntaBicharraco}}, botonesDeBicharraco(), "bicharraco"},
        {IdVentana::CajaFuerte, "CajaFuerte", "Combinación de la caja fuerte", "",
         {{"Label1", "Inicie la combinación"}}, botonesDeCaja()},
        {IdVentana::Intro, "Intro", "Introducción ...",
         "Cómic en cuatro viñetas. Un vagabundo muerto de sueño camina de noche por la calle. "
         "Ve una casa en lo alto de una colina, bajo la luna, y como no tiene adónde ir decide "
         "dormir allí. Al día siguiente, la puerta no se abre: está encerrado en una casa "
         "encantada y se pregunta qué hacer.",
         {}, {{"Volver", "Volver"}}, "intro"},
        {IdVentana::PutaAyuda, "PutaAyuda", "Ayuda", "",
         {{"Label2", "¿Cómo se juega?"}, {"Label1", TextoAyuda}}, {{"Command1", "Vale, lo entiendo"}}},
        {IdVentana::Acercade, "Acercade", "Sobre el autor",
         "Créditos: Nublerio en \"La Zurrumbla\", una aventura conversacional. Guion, dibujos y "
         "programa: Zarpolin Juegos. Tecnología Chapuza de Pifiatron. Ningún zombi fue herido "
         "durante el juego. www.zarpolinjuegos.com",
         {{"Label1", "www.zarpolinjuegos.com"}, {"Label2", "Villanueva de la Serena (Badajoz)"}},
         {{"Command1", "Volver"}}, "acercade"},
        {IdVentana::Final, "Final", "Fin del juego", "",
         {{"Label1", "¡¡Enhorabuena, te has pasado el juego!!"}, {"Label2", TextoFinal}},
         {{"Command1", "FIN"}}},
    };
    return fichas[static_cast<int>(id)];
}

std::optional<IdVentana> ventanaPorNombre(std::string_view nombre)
{
    // Compares against each record's nombre in TodasLasVentanas order; the first call builds the
    // whole fichas table.
    for (IdVentana id : TodasLasVentanas)
        if (nombre == fichaVentana(id).nombre)
            return id;
    return std::nullopt;
}

const std::vector<GrupoMenu> &gruposDelMenu()
{
    static const std::vector<GrupoMenu> grupos = {
        {"Juego", "Juego", 'J', {"Ayuda", "salirda"}},
        {"Info", "Información", 'I', {"VerIntro", "Autor"}},
        {"Partida", "Partida", 'P', {"CargarPartida", "GuardarPartida"}},
    };
    return grupos;
}

std::string rotuloPagina(int pagina)
{
    // Page 3 gives "Página 3 de 7"; the number is written as given, with no clamping.
    return "Página " + std::to_string(pagina) + " de " + std::to_string(PaginasDiario);
}

const std::vector<Control> &botonesDeLaPagina()
{
    // The captions come from the rotulo names; these two control names are not in NombresBoton.
    static const std::vector<Control> botones = {
        {"Exportar", rotulo::ExportarPartida},
        {"Importar", rotulo::ImportarPartida},
    };
    return botones;
}
