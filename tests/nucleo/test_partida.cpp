// The saved game: its bytes both ways, then saving and loading from the menu, with a world
// that has no save, a damaged one, no room picture, or a disk that refuses the write.
#include "JuegoDePrueba.h"
#include "core/Salas.h"

namespace {

// Every failed load in CargasFallidas expects this one message, with the same text whether the
// file is missing, unreadable, names no room or lacks its room picture.
const Mensaje NoSeCarga{
    "No se puede cargar la partida porque no hay ninguna guardada o no se ha podido leer el fichero", "Aviso", false};

// ---- bytes -------------------------------------------------------------------------------

struct Escrita {
    const char *nombre;
    ValoresPartida valores;  // pantalla, llave, Zombi2Muerto, NoSalir, brebaje, Diente, Diario, Zombi1Muerto, Pistola, pasos
    // The exact bytes escribirPartida must produce from valores, and also the text leerPartida
    // must turn back into the same ten values.
    std::string linea;
};
// Google Test calls this to print a parameter in failure output, so a failing row shows its nombre
// rather than its raw bytes.
void PrintTo(const Escrita &e, std::ostream *os) { *os << e.nombre; }

// Each value is written as a sign slot, its digits and one space, and the sign slot is a blank for
// values not below zero. So 7 gives " 7 ", -12 gives "-12 ", and 32767 gives " 32767 ". Two
// neighbouring zeros therefore read " 0  0 ". The line keeps the last value's trailing space and
// then ends in CR LF. The rows cover the start of a game, a mid-game state, and both ends of the
// 16-bit range.
const Escrita Escritas[] = {
    {"al empezar", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, " 1  0  0  0  0  0  0  0  0  0 \r\n"},
    {"dormitorio con diario y pistola", {7, 0, 0, 0, 0, 0, 1, 1, 1, -12}, " 7  0  0  0  0  0  1  1  1 -12 \r\n"},
    {"extremos", {8, -32768, 32767, 0, 0, 0, 0, 0, 0, 250}, " 8 -32768  32767  0  0  0  0  0  0  250 \r\n"},
    {"todos al minimo", {-32768, -32768, -32768, -32768, -32768, -32768, -32768, -32768, -32768, -32768},
     "-32768 -32768 -32768 -32768 -32768 -32768 -32768 -32768 -32768 -32768 \r\n"},
    {"todos al maximo", {32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767},
     " 32767  32767  32767  32767  32767  32767  32767  32767  32767  32767 \r\n"},
};

class EscribirPartida : public testing::TestWithParam<Escrita> {};

TEST_P(EscribirPartida, bytes_exactos_y_vuelta)
{
    const Escrita &e = GetParam();
    // Both directions on one row: the written form must be exactly linea, and reading linea must
    // give back valores, so the game reads what it writes.
    EXPECT_EQ(escribirPartida(e.valores), e.linea);
    EXPECT_EQ(leerPartida(e.linea), e.valores);
}

// nombreDePrueba turns each row's nombre into the test's name; Google Test refuses the suite if
// two rows end up with the same name.
INSTANTIATE_TEST_SUITE_P(Nucleo, EscribirPartida, testing::ValuesIn(Escritas),
                         [](const auto &i) { return nombreDePrueba(i.param.nombre); });

// A text to read and what must come of it: ten values, or std::nullopt when leerPartida must
// refuse the whole text.
struct Leida {
    const char *nombre;
    std::string contenido;
    std::optional<ValoresPartida> valores;
};
void PrintTo(const Leida &l, std::ostream *os) { *os << l.nombre; }

// Room 3 with brebaje at -1 and pasos at 42, which most accepted rows must read as. Its plain form
// "3 0 1 0 -1 0 1 0 1 42" is 21 bytes. Padding it with TamMaximoPartida - 21 spaces makes exactly
// TamMaximoPartida bytes, which is still read. TamMaximoPartida - 20 spaces is one byte over, and
// that is refused.
const ValoresPartida Cocina{3, 0, 1, 0, -1, 0, 1, 0, 1, 42};

// Separators may be blanks, tabs, CR LF, LF, or commas with blanks around them, and one leading
// UTF-8 byte order mark is skipped. Each comma closes a field, and an empty or blank field reads
// as 0, so "3,,0,0,0,0,0,0,1,0" gives llave 0. Text after the last comma counts only if it holds a
// number, so nine numbers plus a trailing comma are refused. Anything after the tenth value is
// ignored. Values must be plain decimal, with at most one sign, inside -32768..32767, and they
// never wrap.
const Leida Leidas[] = {
    {"como la escribe el juego", " 3  0  1  0 -1  0  1  0  1  42 \r\n", Cocina},
    {"comas", "3,0,1,0,-1,0,1,0,1,42", Cocina},
    {"comas y blancos", "3, 0, 1, 0, -1, 0, 1, 0, 1, 42\r\n", Cocina},
    {"blancos y tabuladores", "   3     0\t1  0   -1 0 1 0 1     42   ", Cocina},
    {"un valor por linea con CR LF", "3\r\n0\r\n1\r\n0\r\n-1\r\n0\r\n1\r\n0\r\n1\r\n42\r\n", Cocina},
    {"saltos de Unix y lineas vacias", "\n\n3 0 1\n\n0 -1 0\n1 0 1\n42\n", Cocina},
    {"sin fin de linea", "3 0 1 0 -1 0 1 0 1 42", Cocina},
    {"ceros a la izquierda y signo mas", "003 +0 1 00 -01 0 +1 0 1 0042", Cocina},
    {"lo que sigue al decimo no se lee", "3 0 1 0 -1 0 1 0 1 42 7 basura\r\n", Cocina},
    {"marca de orden de bytes", "\xEF\xBB\xBF 3  0  1  0 -1  0  1  0  1  42 \r\n", Cocina},
    {"dos comas seguidas son un cero", "3,,1,0,-1,0,1,0,1,42", Cocina},
    {"blancos entre dos comas son un cero", "3, ,1,0,-1,0,1,0,1,42", Cocina},
    {"tabulador entre dos comas es un cero", "3,\t,1,0,-1,0,1,0,1,42", Cocina},
    {"blancos alrededor de las comas", " 3 , 0 , 1 , 0 , -1 , 0 , 1 , 0 , 1 , 42 ", Cocina},
    {"coma al final", "3,0,1,0,-1,0,1,0,1,42,\r\n", Cocina},
    {"once campos con uno vacio", "3,0,1,0,-1,,1,0,1,42,7", Cocina},
    {"coma al final de cada linea", "3,0,1,\r\n0,-1,0,\r\n1,0,1,42\r\n", Cocina},
    {"coma al principio es un cero", ",0,1,0,-1,0,1,0,1,42", ValoresPartida{0, 0, 1, 0, -1, 0, 1, 0, 1, 42}},
    {"diez campos vacios", ",,,,,,,,,,", ValoresPartida{}},
    {"cocina escrita a mano con un campo vacio", "3,,0,0,0,0,0,0,1,0", ValoresPartida{3, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
    {"menos cero y los dos extremos", "-0 32767 -32768 0 0 0 0 0 0 0",
     ValoresPartida{0, 32767, -32768, 0, 0, 0, 0, 0, 0, 0}},
    {"justo en el limite de tamaño", "3 0 1 0 -1 0 1 0 1 42" + std::string(TamMaximoPartida - 21, ' '), Cocina},

    {"vacio", "", std::nullopt},
    {"solo blancos", "   \r\n  ", std::nullopt},
    {"nueve numeros", " 1  0  0  0  0  0  0  0  0 \r\n", std::nullopt},
    {"nueve numeros y una coma al final", "3,0,1,0,-1,0,1,0,1,\r\n", std::nullopt},
    {"decimal", "1 0 0 0 0 0 0 0 0 1.5", std::nullopt},
    {"letras", "1 0 0 0 uno 0 0 0 0 0", std::nullopt},
    {"numero seguido de letras", "1 0 0 0 0 0 0 0 0 5x", std::nullopt},
    {"hexadecimal", "1 0 0 0 0 0 0 0 0 0x10", std::nullopt},
    {"exponente", "1 0 0 0 0 0 0 0 0 1e3", std::nullopt},
    {"signo solo", "1 0 0 0 - 0 0 0 0 0", std::nullopt},
    {"dos signos", "1 0 0 0 --1 0 0 0 0 0", std::nullopt},
    {"coma tras un signo", "3,-,1,0,-1,0,1,0,1,42", std::nullopt},
    {"uno mas de 16 bits", "1 0 0 0 0 0 0 0 0 32768", std::nullopt},
    {"uno menos de 16 bits", "1 0 0 0 0 0 0 0 0 -32769", std::nullopt},
    {"65536 no da la vuelta a 0", "65536 0 0 0 0 0 0 0 0 0", std::nullopt},
    {"digitos sin fin", "1 0 0 0 0 0 0 0 0 99999999999999999999999999999999", std::nullopt},
    {"byte nulo", std::string("1 0 0 0 0\0 0 0 0 0 0", 21), std::nullopt},
    {"digito no ASCII", "1 0 0 0 0 0 0 0 0 \xD9\xA3", std::nullopt},
    {"punto y coma", "1;0;0;0;0;0;0;0;0;0", std::nullopt},
    {"marca de orden de bytes dos veces", "\xEF\xBB\xBF\xEF\xBB\xBF 1 0 0 0 0 0 0 0 0 0", std::nullopt},
    {"fichero enorme", std::string(TamMaximoPartida, ' ') + "1 0 0 0 0 0 0 0 0 0", std::nullopt},
    {"un byte de mas", "3 0 1 0 -1 0 1 0 1 42" + std::string(TamMaximoPartida - 20, ' '), std::nullopt},
    {"basura", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR", std::nullopt},
};

class LeerPartida : public testing::TestWithParam<Leida> {};

TEST_P(LeerPartida, valores_o_nada)
{
    const Leida &l = GetParam();
    // std::optional is equal only when both are empty or both hold equal values, so a refused text
    // that still produced values, or a good one that produced none, fails here.
    EXPECT_EQ(leerPartida(l.contenido), l.valores);
}

INSTANTIATE_TEST_SUITE_P(Nucleo, LeerPartida, testing::ValuesIn(Leidas),
                         [](const auto &i) { return nombreDePrueba(i.param.nombre); });

// Whatever ten values, the reader gives back what the writer wrote.
TEST(Partida, ida_y_vuelta)
{
    // Cases beyond Escritas: every field negative, the two 16-bit ends mixed across fields, and
    // all zeros.
    const ValoresPartida casos[] = {
        {5, 1, 1, 1, 1, 1, 1, 1, 1, 37},
        {-1, -2, -3, -4, -5, -6, -7, -8, -9, -10},
        {32767, -32768, 32767, -32768, 0, 1, -1, 32767, -32768, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    // The written text goes to the failure output, so a mismatch shows whether the writer or the
    // reader went wrong.
    for (const ValoresPartida &v : casos)
        EXPECT_EQ(leerPartida(escribirPartida(v)), v) << escribirPartida(v);
}

TEST(Partida, el_estado_va_al_fichero_campo_a_campo)
{
    EstadoJuego e;
    // Each field gets a distinct value, most of them outside 0 and 1. A field copied into the
    // wrong slot, or one clipped to a flag range, makes the comparison fail.
    e.pantalla = 7;
    e.llave = 2;
    e.Zombi2Muerto = 3;
    e.NoSalir = 4;
    e.brebaje = 5;
    e.Diente = 6;
    e.Diario = 7;
    e.Zombi1Muerto = 8;
    e.Pistola = 9;
    e.pasos = -10;
    EXPECT_EQ(valoresDe(e), (ValoresPartida{7, 2, 3, 4, 5, 6, 7, 8, 9, -10}));
    EstadoJuego otro;
    // Filling a fresh EstadoJuego from valoresDe(e) must rebuild a state equal to e, so the two
    // conversions undo each other.
    ponerValores(otro, valoresDe(e));
    EXPECT_EQ(otro, e);
}

TEST(Partida, nombres_del_fichero)
{
    // Matching ignores ASCII letter case but needs exactly partida.pit: a shorter or longer
    // extension, an extra prefix, a different separator or a non-ASCII letter is refused.
    for (const char *n : {"partida.pit", "Partida.PIT", "partida.Pit", "PARTIDA.PIT"})
        EXPECT_TRUE(esNombrePartida(n)) << n;
    for (const char *n : {"", "partida.pi", "partida.pitt", "xpartida.pit", "partida_pit", "partida.pït"})
        EXPECT_FALSE(esNombrePartida(n)) << n;
}

// Every room answers to its own number with its own picture, and a number that is no room
// (as a saved game may hold) finds none.
TEST(Salas, cada_numero_su_sala_y_su_dibujo)
{
    // Indexed by room number minus one: room 1 is casa1.jpg and room 7 is habitacion.jpg.
    const char *const fondos[] = {"casa1.jpg", "casa2.jpg", "cocina.jpg", "arriba1.jpg",
                                  "arriba2.jpg", "casa3.jpg", "habitacion.jpg", "aseo.jpg"};
    for (int n = 1; n <= 8; ++n) {
        const Sala *sala = salaNumero(n);
        // ASSERT stops this test at once, because the following lines dereference sala.
        ASSERT_NE(sala, nullptr) << n;
        EXPECT_EQ(sala->numero, n);
        EXPECT_STREQ(sala->fondo, fondos[n - 1]);
        EXPECT_FALSE(sala->zonas.empty()) << n;
        EXPECT_FALSE(sala->ordenes.empty()) << n;
    }
    // Numbers below 1, above 8 and at both 16-bit ends find no room; these are values a saved
    // pantalla can hold.
    for (const int n : {0, 9, -1, -32768, 32767})
        EXPECT_EQ(salaNumero(n), nullptr) << n;
    // Each icon and enemy lives in one room, found by its picture.
    for (const Imagen i : {Imagen::Zombi1, Imagen::Zombi2, Imagen::Pistolita, Imagen::Libro}) {
        // figuraDe must describe the very image it was asked for.
        EXPECT_EQ(figuraDe(i).imagen, i);
        // casas counts, over all eight rooms, the figures showing image i; each comparison adds 1
        // when it matches, and exactly one room may hold the image.
        int casas = 0;
        for (int n = 1; n <= 8; ++n)
            for (const Figura &f : salaNumero(n)->figuras)
                casas += f.imagen == i;
        EXPECT_EQ(casas, 1);
    }
}

// ---- saving and loading from the menu ----------------------------------------------------

TEST(Guardar, al_empezar_escribe_la_sala_1_y_lo_dice)
{
    Juego j;
    // A fresh game is in room 1 with every other value at 0, so the save writes the first line of
    // Escritas. The menu stays on screen, and u.ventana stays empty because no window changes.
    const Actualizacion u = j.pulsar("Menu.GuardarPartida");
    EXPECT_EQ(j.entorno.escritos, Lineas{" 1  0  0  0  0  0  0  0  0  0 \r\n"});
    EXPECT_EQ(u.mensajes, (std::vector<Mensaje>{{"Partida guardada", "Aviso", false}}));
    EXPECT_EQ(j.juego.ventana(), IdVentana::Menu);
    EXPECT_FALSE(u.ventana);
}

TEST(Guardar, si_no_se_puede_escribir_lo_dice_con_el_fichero_y_la_carpeta)
{
    // Both outcomes of a failed write are covered. resultado carries the failure, whether an
    // earlier save survived, and the file name and folder the message must quote.
    for (const bool intacta : {true, false}) {
        Juego j;
        j.entorno.resultado = {false, intacta, "partida.pit", "/home/jugador/juego"};
        const EstadoJuego antes = j.juego.estado();
        const Actualizacion u = j.pulsar("Menu.GuardarPartida");
        // The message quotes the file and the folder, then adds the sentence that matches intacta.
        const std::string texto =
            std::string("La partida NO se ha guardado: no se ha podido escribir el fichero \"partida.pit\" en la "
                        "carpeta \"/home/jugador/juego\".") +
            (intacta ? " La partida guardada antes, si la había, sigue como estaba."
                     : " La partida guardada antes se ha estropeado al intentarlo.");
        EXPECT_EQ(u.mensajes, (std::vector<Mensaje>{{texto, "Aviso", false}}));
        // A failed save leaves the game state and the window as they were.
        EXPECT_EQ(j.juego.estado(), antes);
        EXPECT_EQ(j.juego.ventana(), IdVentana::Menu);
    }
}

TEST(Guardar, guardar_y_cargar_devuelve_los_diez_valores)
{
    Juego j;
    // Room 2 with the pistol carried; the seven Timer1 ticks leave pasos at 7, the value checked
    // at the end.
    j.cargar(2, "Pistola");
    for (int i = 0; i < 7; ++i)
        j.juego.tic(Reloj::Timer1);
    // Killing the zombie and taking the corridor reaches room 6 with Zombi1Muerto set, so several
    // fields differ from a fresh game.
    j.orden("tirar pistola zombi");
    j.orden("pasillo");
    const EstadoJuego guardado = j.juego.estado();
    // Form1.Command1 reaches the menu that holds GuardarPartida, the same route CargarMal takes
    // before loading.
    j.pulsar("Form1.Command1");
    j.pulsar("Menu.GuardarPartida");
    j.pulsar("Menu.Command1");
    j.orden("puerta derecha");  // to the bathroom: a different state to load over
    ASSERT_NE(j.juego.estado(), guardado);
    // cargarBytes loads the bytes the save left in entorno.partida, without going through the
    // menu.
    j.cargarBytes(*j.entorno.partida);
    EXPECT_EQ(j.juego.estado(), guardado);
    // pasos is checked on its own because its 7 comes from the ticks, not from any order.
    EXPECT_EQ(j.juego.estado().pasos, 7);
}

TEST(Cargar, en_el_dormitorio_con_diario_y_pistola)
{
    Juego j;
    j.jugar();
    j.orden("mirar el techo");
    j.pulsar("Form1.Command1");
    // Loaded from the menu over a started game with a line in the list: room 7, with Diario and
    // Pistola at 1 and Zombi1Muerto at 0.
    j.entorno.partida = " 7  0  0  0  0  0  1  0  1  0 \r\n";
    const Actualizacion u = j.pulsar("Menu.CargarPartida");
    // A good load sends no message, returns to Form1, asks for the room's picture once, clears the
    // list and announces the room.
    EXPECT_TRUE(u.mensajes.empty());
    EXPECT_EQ(j.juego.ventana(), IdVentana::Form1);
    EXPECT_EQ(u.ventana, IdVentana::Form1);
    EXPECT_EQ(u.fondo, "habitacion.jpg");
    EXPECT_EQ(j.entorno.pedidos, Lineas{"habitacion.jpg"});
    EXPECT_TRUE(u.limpiar);
    EXPECT_TRUE(u.anunciarSala);
    EXPECT_TRUE(j.juego.lista().empty());
    EXPECT_EQ(j.juego.estado().pantalla, 7);
    // Only the two carried items show. The room 2 zombie is absent although Zombi1Muerto is 0, and
    // the diary icon is absent because Diario is 1.
    EXPECT_EQ(encendido(j.juego), palabras("Diario Pistola"));
}

// What the load shows: the enemy of the loaded room while it lives, the icon of the loaded
// room while it is not taken, nothing of any other room.
TEST(Cargar, figuras_de_la_sala_cargada)
{
    struct Caso {
        int sala;
        const char *banderas;
        const char *encendido;
    };
    const Caso casos[] = {
        {1, "", ""},
        {2, "", "Zombi1 Timer1"},
        {2, "Zombi1Muerto", "Zombi1Muerto"},
        {3, "", "Pistolita"},
        {3, "Pistola", "Pistola"},
        {4, "", ""},
        {5, "", "Zombi2 Timer2"},
        {5, "Zombi2Muerto", "Zombi2Muerto"},
        {6, "", ""},
        {7, "", "Libro"},
        {7, "Diario", "Diario"},
        {8, "", ""},
    };
    for (const Caso &c : casos) {
        // Loaded over a game that had the zombie walking and the pistol showing.
        Juego j;
        // Before each load the game goes hall, kitchen, hall. The kitchen's pistol icon has been
        // shown once, and the hall zombie and its clock are running; the ASSERT confirms this
        // start.
        j.cargar(2);
        j.orden("puerta izquierda");
        j.orden("puerta");
        ASSERT_EQ(encendido(j.juego), palabras("Zombi1 Timer1"));
        j.cargar(c.sala, c.banderas);
        // The row's room and flags go to the failure output, because all cases share one test.
        EXPECT_EQ(encendido(j.juego), palabras(c.encendido)) << "sala " << c.sala << " " << c.banderas;
    }
}

// A load that must fail. fichero is the saved file's contents, or std::nullopt when there is none.
// fondos false makes the room picture unavailable.
struct CargaFallida {
    const char *nombre;
    std::optional<std::string> fichero;
    bool fondos;
};
void PrintTo(const CargaFallida &c, std::ostream *os) { *os << c.nombre; }

// Only the last row is a readable save naming a real room, and it fails because its picture cannot
// be loaded. 40000 fails the read, while rooms 9, 0 and -1 read but name no room.
const CargaFallida CargasFallidas[] = {
    {"sin partida guardada", std::nullopt, true},
    {"fichero vacio", "", true},
    {"nueve numeros", "1 0 0 0 0 0 0 0 0\r\n", true},
    {"basura", "no es una partida", true},
    {"valor demasiado grande", "1 0 0 0 0 0 0 0 0 40000\r\n", true},
    {"sala 9", " 9  0  0  0  0  0  0  0  0  0 \r\n", true},
    {"sala 0", " 0  1  1  1  1  1  1  1  1  0 \r\n", true},
    {"sala negativa", "-1  0  0  0  0  0  0  0  0  0 \r\n", true},
    {"falta el dibujo de la sala", " 3  0  0  0  0  0  0  0  1  0 \r\n", false},
};

class CargarMal : public testing::TestWithParam<CargaFallida> {};

TEST_P(CargarMal, no_cambia_nada_y_lo_dice)
{
    const CargaFallida &c = GetParam();
    Juego j;
    // Before the load: room 2 with the pistol, one Timer1 tick, a reply in the list and the menu
    // open. Each thing a load could reset thus has a value to compare.
    j.cargar(2, "Pistola");
    j.juego.tic(Reloj::Timer1);
    j.orden("mirar zombi");
    j.pulsar("Form1.Command1");
    const EstadoJuego estado = j.juego.estado();
    const Lineas lista = j.juego.lista();
    const std::vector<std::string> figuras = encendido(j.juego);
    // Zombi1's left value after the tick, so a load that touched the figure's position partway
    // would show here.
    const int left = j.juego.left(Imagen::Zombi1);

    j.entorno.partida = c.fichero;
    j.entorno.fondos = c.fondos;
    const Actualizacion u = j.pulsar("Menu.CargarPartida");

    EXPECT_EQ(u.mensajes, std::vector<Mensaje>{NoSeCarga});
    EXPECT_FALSE(u.limpiar);
    EXPECT_FALSE(u.ventana);
    EXPECT_EQ(u.fondo, "");
    EXPECT_EQ(j.juego.ventana(), IdVentana::Menu);
    EXPECT_EQ(j.juego.estado(), estado);
    EXPECT_EQ(j.juego.lista(), lista);
    EXPECT_EQ(encendido(j.juego), figuras);
    EXPECT_EQ(j.juego.left(Imagen::Zombi1), left);
}

INSTANTIATE_TEST_SUITE_P(Nucleo, CargarMal, testing::ValuesIn(CargasFallidas),
                         [](const auto &i) { return nombreDePrueba(i.param.nombre); });

}  // namespace
