// The names under the mouse in each room picture, and the enemies' walk.
#include "JuegoDePrueba.h"
#include "core/Paseo.h"
#include "core/Zonas.h"

#include <limits>

namespace {

// One expected rectangle: its room, its name and its bounds in twips. Both x1..x2 and y1..y2 count
// as inside.
struct ZonaEscrita {
    int sala;
    std::string nombre;
    int x1, x2, y1, y2;
};

// Every rectangle of every room, in the order they are tested.
const ZonaEscrita Zonas[] = {
    {1, "Puerta", 285, 1230, 2430, 5760},           {1, "Pasillo", 9000, 9675, 210, 6930},
    {1, "Cuadro Izquierdo", 2310, 3840, 1500, 3135}, {1, "Cuadro Derecho", 6270, 8145, 1995, 2985},
    {2, "Puerta Izquierda", 1275, 3165, 2520, 5595}, {2, "Puerta Derecha", 6045, 8010, 135, 2295},
    {2, "Principal", 225, 765, 965, 6885},          {2, "Pasillo", 8835, 9690, 135, 7005},
    {3, "Sofá", 7755, 9330, 4605, 6690},            {3, "Armario", 5940, 6930, 2280, 3285},
    {3, "Armario", 4575, 5610, 2265, 3270},         {3, "Frigorífico", 2190, 3570, 3555, 5895},
    {3, "Puerta", 360, 1305, 3000, 5595},           {4, "Cuadro Izquierdo", 1125, 2970, 975, 2400},
    {4, "Cuadro Derecho", 4035, 5875, 975, 2415},   {4, "Televisión", 3450, 4575, 3300, 4140},
    {4, "Sofá", 7095, 8895, 3945, 6405},            {4, "Sangre", 2055, 2820, 5790, 6600},
    {4, "Sangre", 3885, 4560, 6000, 6525},          {4, "Pasillo", 195, 585, 120, 6915},
    {4, "Abajo", 1065, 9585, 6735, 6930},           {5, "Cuadro", 2505, 3600, 390, 1095},
    {5, "Caja Fuerte", 2880, 3900, 2625, 3675},     {5, "Sangre", 3145, 5970, 5865, 6630},
    {5, "Comedor", 8595, 9690, 195, 7005},          {6, "Planta", 1155, 3585, 3315, 5325},
    {6, "Puerta Izquierda", 4665, 6135, 2460, 5130}, {6, "Puerta Derecha", 7965, 8700, 3150, 6270},
    {6, "Pasillo", 210, 810, 150, 6930},            {7, "Cartel Grande", 2415, 6180, 780, 1545},
    {7, "Cartel Pequeño", 4740, 6780, 2835, 3570},  {7, "Cama", 4785, 7455, 4905, 5745},
    {7, "Estantería", 7770, 8835, 3825, 4665},      {7, "Armario", 2040, 3690, 2730, 5745},
    {7, "Alfombra", 4875, 8385, 6315, 6780},        {7, "Puerta", 345, 1230, 3345, 5670},
    {8, "Puerta", 330, 1275, 2400, 5565},           {8, "lavabo", 2280, 3435, 2535, 5355},
    {8, "Botiquín", 5325, 6555, 1320, 2505},        {8, "Bañera", 4695, 6510, 3345, 5550},
    {8, "Vater", 8115, 8925, 1350, 6300},           {8, "Alfombra", 1740, 7305, 5925, 6675},
};

// For each room, the rectangles from zonasDeSala must match the table's entries for that room, in
// the same order. Each rectangle is flattened to "name x1 x2 y1 y2", so a wrong order, name or
// bound, or an extra or missing rectangle, shows up as one vector mismatch.
TEST(Zonas, cada_sala_tiene_sus_rectangulos_en_orden)
{
    // Only rooms 1 to 8 have rectangles; other room numbers are checked separately below.
    for (int sala = 1; sala <= 8; ++sala) {
        std::vector<std::string> esperado, visto;
        for (const ZonaEscrita &z : Zonas)
            if (z.sala == sala)
                esperado.push_back(z.nombre + " " + std::to_string(z.x1) + " " + std::to_string(z.x2) + " " +
                                   std::to_string(z.y1) + " " + std::to_string(z.y2));
        // std::string wraps the name so it can be joined with + the same way as the table's
        // strings.
        for (const Zona &z : zonasDeSala(sala))
            visto.push_back(std::string(z.nombre) + " " + std::to_string(z.x1) + " " + std::to_string(z.x2) + " " +
                            std::to_string(z.y1) + " " + std::to_string(z.y2));
        // The room number is streamed so a failure says which room's list differs.
        EXPECT_EQ(visto, esperado) << "sala " << sala;
    }
}

// Both bounds belong to the rectangle; half a twip outside is outside.
TEST(Zonas, los_bordes_son_de_dentro)
{
    for (const ZonaEscrita &z : Zonas) {
        // The loop checks every rectangle, so the trace tells which one a failing expectation
        // belongs to.
        SCOPED_TRACE(z.nombre + " en la sala " + std::to_string(z.sala));
        // The four corners come first; they prove that both bounds on each axis are inclusive.
        EXPECT_EQ(nombreZona(z.sala, z.x1, z.y1), z.nombre);
        EXPECT_EQ(nombreZona(z.sala, z.x2, z.y2), z.nombre);
        EXPECT_EQ(nombreZona(z.sala, z.x1, z.y2), z.nombre);
        EXPECT_EQ(nombreZona(z.sala, z.x2, z.y1), z.nombre);
        // The centre is taken with /2.0, so it may fall on a half twip. For example, room 1 Puerta
        // gives (757.5, 4095).
        EXPECT_EQ(nombreZona(z.sala, (z.x1 + z.x2) / 2.0, (z.y1 + z.y2) / 2.0), z.nombre);
        // These four points lie half a twip outside, one on each side, and must name nothing. This
        // also requires that no other rectangle of the same room covers them.
        EXPECT_EQ(nombreZona(z.sala, z.x1 - 0.5, z.y1), "");
        EXPECT_EQ(nombreZona(z.sala, z.x2 + 0.5, z.y2), "");
        EXPECT_EQ(nombreZona(z.sala, z.x1, z.y1 - 0.5), "");
        EXPECT_EQ(nombreZona(z.sala, z.x2, z.y2 + 0.5), "");
    }
}

// Hand-picked points, mostly from room 1's Puerta (285..1230, 2430..5760) and room 4's lower
// rectangles.
TEST(Zonas, puntos_de_las_reglas)
{
    EXPECT_EQ(nombreZona(1, 285, 2430), "Puerta");
    EXPECT_EQ(nombreZona(1, 1230, 5760), "Puerta");
    // One twip left of x1 = 285 and one twip right of x2 = 1230 are both outside.
    EXPECT_EQ(nombreZona(1, 284, 2430), "");
    EXPECT_EQ(nombreZona(1, 1231, 2430), "");
    // Below the second pool of blood and above "Abajo".
    EXPECT_EQ(nombreZona(4, 4000, 6650), "");
    // 6735 is exactly Abajo's y1, so this is its top edge.
    EXPECT_EQ(nombreZona(4, 4000, 6735), "Abajo");
    // The name keeps the lower case it has in the table.
    EXPECT_EQ(nombreZona(8, 2500, 3000), "lavabo");
    // The bottom edge of the second pool of blood, not a corner.
    EXPECT_EQ(nombreZona(4, 4000, 6525), "Sangre");
    // A pointer between two twips: inside up to the bound itself.
    EXPECT_EQ(nombreZona(1, 1230.0, 5759.5), "Puerta");
    // 1230.5 is half a twip past Puerta's x2.
    EXPECT_EQ(nombreZona(1, 1230.5, 3000), "");
    // Left of and above the picture.
    EXPECT_EQ(nombreZona(1, -15, -15), "");
}

TEST(Zonas, fuera_de_las_ocho_salas_no_hay_nombres)
{
    // No name for room 0, room 9, a negative room or the int16 maximum, even at a point that is
    // inside a rectangle in some rooms.
    for (const int sala : {0, 9, -1, 32767})
        EXPECT_EQ(nombreZona(sala, 500, 3000), "") << sala;
    // zonasDeSala gives an empty list, not an error, for rooms outside 1..8.
    EXPECT_TRUE(zonasDeSala(0).empty());
    EXPECT_TRUE(zonasDeSala(9).empty());
}

// Room 3's table has Armario twice, yet the listing names it once and keeps the first-seen order.
// The visible figure's name follows the zone names.
TEST(Zonas, las_cosas_de_la_sala_con_sus_figuras)
{
    Juego j;
    j.cargar(3);
    EXPECT_EQ(j.juego.cosasDeLaSala(), "En esta sala: Sofá, Armario, Frigorífico, Puerta, Pistola.");
    EXPECT_EQ(j.juego.nombreFigura(Imagen::Pistolita), "Pistola");
    // A figure with no name gives an empty string and adds nothing to the listing.
    EXPECT_EQ(j.juego.nombreFigura(Imagen::Libro), "");
    // Once the pistol is picked up, it drops out of the listing.
    j.orden("coger pistola");
    EXPECT_EQ(j.juego.cosasDeLaSala(), "En esta sala: Sofá, Armario, Frigorífico, Puerta.");
    // Screen 9 is outside the eight rooms, so the whole listing is empty, not just the names.
    PruebasAventura(j.juego).estado().pantalla = 9;
    EXPECT_EQ(j.juego.cosasDeLaSala(), "");
}

// ---- the walk ----------------------------------------------------------------------------

struct Tramo {
    // Used only as the case label through PrintTo and nombreDePrueba.
    const char *nombre;
    const Paseo *paseo;
    // The shared step counter before the ticks. It is int16, so the cases reach its minimum and
    // maximum.
    std::int16_t pasosAntes;
    // Horizontal position in twips before the first tick.
    int leftAntes;
    // How many times darPaso is called, each call fed the previous result.
    int tics;
    std::int16_t pasosDespues;
    int leftDespues;
    Mirada mirada;  // after the last tick
};
// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const Tramo &t, std::ostream *os) { *os << t.nombre; }

// Worked numbers: the zombie moves 50 twips a tick, so 20 ticks take it from 7080 to 6080. On tick
// 21 it turns: the counter jumps from 20 to 22, it stays at 6080 and faces right. It then walks
// back 50 a tick until the counter reaches 40 and it is sent home to 0 and 7080. The ghost does
// the same over 40 ticks, with 3600 − 40×50 = 1600. A counter beyond a walk's cycle sends it home
// with no facing change, and a negative counter never moves.
const Tramo Tramos[] = {
    {"zombi 20 tics a la izquierda", &paseoZombi, 0, 7080, 20, 20, 6080, Mirada::Izquierda},
    {"zombi gira en el tic 21", &paseoZombi, 0, 7080, 21, 22, 6080, Mirada::Derecha},
    {"zombi tic 39", &paseoZombi, 0, 7080, 39, 40, 6980, Mirada::Derecha},
    {"zombi vuelve a casa en el tic 40", &paseoZombi, 0, 7080, 40, 0, 7080, Mirada::Derecha},
    {"zombi segunda vuelta", &paseoZombi, 0, 7080, 80, 0, 7080, Mirada::Derecha},
    {"fantasma 40 tics a la izquierda", &paseoFantasma, 0, 3600, 40, 40, 1600, Mirada::Izquierda},
    {"fantasma gira en el tic 41", &paseoFantasma, 0, 3600, 41, 42, 1600, Mirada::Derecha},
    {"fantasma vuelve a casa en el tic 80", &paseoFantasma, 0, 3600, 80, 0, 3600, Mirada::Derecha},
    {"zombi con pasos del fantasma va a casa sin moverse", &paseoZombi, 60, 5000, 1, 0, 7080, Mirada::SinCambio},
    {"zombi con pasos al maximo va a casa", &paseoZombi, 32767, 5000, 1, 0, 7080, Mirada::SinCambio},
    {"pasos negativos no se mueven", &paseoZombi, -1, 5000, 5, -1, 5000, Mirada::SinCambio},
    {"pasos en el minimo no se mueven", &paseoFantasma, -32768, 3600, 3, -32768, 3600, Mirada::SinCambio},
    {"fantasma sigue los pasos del zombi", &paseoFantasma, 30, 3600, 1, 31, 3550, Mirada::Izquierda},
    {"zombi un paso", &paseoZombi, 0, 7080, 1, 1, 7030, Mirada::Izquierda},
    {"zombi tic 22 ya de vuelta", &paseoZombi, 0, 7080, 22, 23, 6130, Mirada::Derecha},
    {"zombi gira desde 20", &paseoZombi, 20, 6080, 1, 22, 6080, Mirada::Derecha},
    {"zombi desde 40 va a casa", &paseoZombi, 40, 6980, 1, 0, 7080, Mirada::Derecha},
    {"fantasma tic 79", &paseoFantasma, 0, 3600, 79, 80, 3500, Mirada::Derecha},
    // The counter is shared: each enemy meets what the other left.
    {"zombi con 41 va a casa", &paseoZombi, 41, 5000, 1, 0, 7080, Mirada::SinCambio},
    {"fantasma con 60 de vuelta", &paseoFantasma, 60, 2600, 1, 61, 2650, Mirada::Derecha},
    // A stopped walk keeps its place; only the end of its own cycle sends it home.
    {"zombi lejos de casa", &paseoZombi, 0, 5000, 1, 1, 4950, Mirada::Izquierda},
    {"zombi lejos de casa tras un ciclo", &paseoZombi, 0, 5000, 40, 0, 7080, Mirada::Derecha},
    {"pasos negativos 100 tics", &paseoZombi, -1, 6000, 100, -1, 6000, Mirada::SinCambio},
    {"fantasma en el minimo 100 tics", &paseoFantasma, -32768, 3000, 100, -32768, 3000, Mirada::SinCambio},
};

// Parameterised suite: one instance of donde_acaba per Tramo.
class Paseos : public testing::TestWithParam<Tramo> {};

TEST_P(Paseos, donde_acaba)
{
    const Tramo &t = GetParam();
    // Starts from SinCambio, so a walk that never sets a facing ends as SinCambio.
    Paso p{t.pasosAntes, t.leftAntes, Mirada::SinCambio};
    for (int i = 0; i < t.tics; ++i)
        p = darPaso(*t.paseo, p.pasos, p.left);
    EXPECT_EQ(p.pasos, t.pasosDespues);
    EXPECT_EQ(p.left, t.leftDespues);
    EXPECT_EQ(p.mirada, t.mirada);
}

// Each instance is named from its case's nombre through nombreDePrueba.
INSTANTIATE_TEST_SUITE_P(Nucleo, Paseos, testing::ValuesIn(Tramos),
                         [](const auto &i) { return nombreDePrueba(i.param.nombre); });

TEST(Paseos, el_zombi_anda_en_su_sala_con_su_dibujo)
{
    Juego j;
    j.cargar(2);
    // Loading room 2 starts Timer1 for the zombie.
    ASSERT_TRUE(j.juego.activo(Reloj::Timer1));
    EXPECT_EQ(j.juego.left(Imagen::Zombi1), 7080);
    const Actualizacion u = j.juego.tic(Reloj::Timer1);
    // A tick that moves an enemy reports that figures changed, so a front end knows to redraw.
    EXPECT_TRUE(u.figuras);
    EXPECT_EQ(j.juego.left(Imagen::Zombi1), 7030);
    EXPECT_EQ(j.juego.estado().pasos, 1);
    EXPECT_STREQ(j.juego.sprite(Imagen::Zombi1), "zombi2Izqui.gif");
    // Starts at 1 because one tick already ran, making 21 in all. The turn skips counter 21, hence
    // 22.
    for (int i = 1; i < 21; ++i)
        j.juego.tic(Reloj::Timer1);
    EXPECT_STREQ(j.juego.sprite(Imagen::Zombi1), "zombi2Dere.gif");
    EXPECT_EQ(j.juego.estado().pasos, 22);
}

// What a front end draws: each figure in pixels of the room picture, where the desktop
// window has always put it, and an enemy's picture mirrored when it faces against its art.
TEST(Paseos, las_figuras_en_pixeles_del_dibujo)
{
    Juego j;
    j.cargar(2);
    // figuras() is indexed by the Imagen value cast to size_t.
    const auto de = [&](Imagen i) { return j.juego.figuras()[std::size_t(i)]; };
    struct Sitio {
        Imagen imagen;
        bool visible;
        double x, y;
        int ancho, alto;
    };
    // Room 2 at load: only the zombie is visible. Positions are in pixels of the room picture;
    // sizes are the figure's own.
    for (const Sitio &s : {Sitio{Imagen::Zombi1, true, 480, 232, 100, 210}, Sitio{Imagen::Zombi2, false, 248, 272, 100, 153},
                           Sitio{Imagen::Pistolita, false, 392, 328, 28, 28}, Sitio{Imagen::Libro, false, 616, 304, 28, 28}}) {
        const FiguraVista f = de(s.imagen);
        EXPECT_EQ(f.figura->imagen, s.imagen);
        EXPECT_EQ(f.visible, s.visible) << f.figura->id;
        EXPECT_DOUBLE_EQ(f.x, s.x) << f.figura->id;
        EXPECT_DOUBLE_EQ(f.y, s.y) << f.figura->id;
        EXPECT_EQ(f.figura->ancho, s.ancho) << f.figura->id;
        EXPECT_EQ(f.figura->alto, s.alto) << f.figura->id;
    }
    // At home the zombie faces left, matching its left-facing art, so it is not mirrored.
    EXPECT_FALSE(de(Imagen::Zombi1).espejo);
    EXPECT_EQ(de(Imagen::Zombi1).sprite, "zombi2Izqui.gif");
    for (int i = 0; i < 21; ++i)
        j.juego.tic(Reloj::Timer1);
    // Twenty steps left; the turn steps left and back: 1000 twips from home.
    EXPECT_DOUBLE_EQ(de(Imagen::Zombi1).x, 480 - 1000.0 / TwipsPorPixel);
    // After the 21st tick the zombie faces right. The sprite name switches and espejo becomes
    // true.
    EXPECT_EQ(de(Imagen::Zombi1).mirada, Mirada::Derecha);
    EXPECT_TRUE(de(Imagen::Zombi1).espejo);
    EXPECT_EQ(de(Imagen::Zombi1).sprite, "zombi2Dere.gif");
    // The ghost's art faces right, so it is mirrored while it walks left.
    Juego fantasma;
    fantasma.cargar(5);
    // One Timer2 tick starts the ghost walking left, which makes it visible.
    fantasma.juego.tic(Reloj::Timer2);
    const FiguraVista f = fantasma.juego.figuras()[std::size_t(Imagen::Zombi2)];
    EXPECT_TRUE(f.visible);
    EXPECT_EQ(f.mirada, Mirada::Izquierda);
    EXPECT_TRUE(f.espejo);
    EXPECT_EQ(f.sprite, "zombi1Izqui.gif");
    // Libro has no sprite in room 5.
    EXPECT_TRUE(fantasma.juego.figuras()[std::size_t(Imagen::Libro)].sprite.empty());
}

TEST(Paseos, tras_matarlo_el_siguiente_tic_solo_para_el_reloj)
{
    // The same check runs for both enemies, each with its own room, clock and image.
    for (const bool zombi : {true, false}) {
        Juego j;
        zombi ? j.cargar(2) : j.cargar(5, "Diente brebaje");
        const Reloj r = zombi ? Reloj::Timer1 : Reloj::Timer2;
        const Imagen e = zombi ? Imagen::Zombi1 : Imagen::Zombi2;
        // One tick first, so the enemy has left home before it is killed.
        j.juego.tic(r);
        j.orden(zombi ? "tirar pistola zombi" : "brebaje fantasma");
        EXPECT_FALSE(j.juego.visible(e));
        // Killing hides the enemy but leaves its clock running until the next tick.
        EXPECT_TRUE(j.juego.activo(r));
        const int left = j.juego.left(e);
        const std::int16_t pasos = j.juego.estado().pasos;
        // That tick only stops the clock: neither the position nor the counter changes.
        j.juego.tic(r);
        EXPECT_FALSE(j.juego.activo(r));
        EXPECT_EQ(j.juego.left(e), left);
        EXPECT_EQ(j.juego.estado().pasos, pasos);
    }
}

// Leaving room 2 stops Timer1, and returning restarts it. The zombie resumes at 5 steps, 7080 −
// 5×PasoTwips, not at home.
TEST(Paseos, salir_y_volver_sigue_donde_se_quedo)
{
    Juego j;
    j.cargar(2);
    for (int i = 0; i < 5; ++i)
        j.juego.tic(Reloj::Timer1);
    j.orden("puerta izquierda");
    EXPECT_FALSE(j.juego.activo(Reloj::Timer1));
    j.orden("puerta");
    EXPECT_TRUE(j.juego.activo(Reloj::Timer1));
    EXPECT_EQ(j.juego.left(Imagen::Zombi1), 7080 - 5 * PasoTwips);
    EXPECT_EQ(j.juego.estado().pasos, 5);
}

// Under the pointer, the room the player is in: the same point names another thing
// after a move.
TEST(Zonas, el_nombre_bajo_el_raton_es_de_la_sala_actual)
{
    Juego j;
    j.cargar(1);
    // The centre of room 1's first rectangle, which names something in room 1.
    const Zona &puerta = zonasDeSala(1).front();
    const double x = (puerta.x1 + puerta.x2) / 2.0, y = (puerta.y1 + puerta.y2) / 2.0;
    EXPECT_EQ(j.juego.nombreEn(x, y), nombreZona(1, x, y));
    EXPECT_FALSE(j.juego.nombreEn(x, y).empty());
    // After moving to room 2, nombreEn answers from room 2's rectangles for the same point.
    j.orden("pasillo");
    EXPECT_EQ(j.juego.nombreEn(x, y), nombreZona(2, x, y));
}

// Time in any slices walks as the same ticks one at a time: a part of a period waits for
// the next slice, a still room forgets it, and a jump of days is a day of ticks.
TEST(Paseos, avanzar_da_los_tics_del_tiempo_pasado)
{
    // Slices of elapsed milliseconds given to avanzar, and how many single Timer1 ticks they must
    // equal.
    struct Caso {
        const char *nombre;
        std::vector<double> tramosMs;
        int tics;
    };
    // Leftover time carries across slices: two halves make one tick, and 333+333+334 ms make 20. A
    // negative, zero or NaN slice gives no tick.
    const Caso casos[] = {
        {"un periodo", {PeriodoRelojMs}, 1},
        {"casi un periodo", {PeriodoRelojMs - 0.001}, 0},
        {"dos mitades", {PeriodoRelojMs / 2.0, PeriodoRelojMs / 2.0}, 1},
        {"un segundo en trozos raros", {333, 333, 334}, 20},
        {"tiempo hacia atrás o nada", {-500, 0}, 0},
        {"no es un número", {std::numeric_limits<double>::quiet_NaN()}, 0},
    };
    for (const Caso &c : casos) {
        // Twin games: one driven by avanzar, one by the same number of ticks, then compared.
        Juego avanza, tic;
        avanza.cargar(2);
        tic.cargar(2);
        bool figuras = false;
        for (const double ms : c.tramosMs)
            figuras = avanza.juego.avanzar(ms).figuras || figuras;
        for (int i = 0; i < c.tics; ++i)
            tic.juego.tic(Reloj::Timer1);
        EXPECT_EQ(avanza.juego.estado().pasos, tic.juego.estado().pasos) << c.nombre;
        EXPECT_EQ(avanza.juego.left(Imagen::Zombi1), tic.juego.left(Imagen::Zombi1)) << c.nombre;
        EXPECT_EQ(figuras, c.tics > 0) << c.nombre;
    }

    // Without a clock running nothing moves, and the part of a period is dropped.
    Juego j;
    j.cargar(2);
    // Just under a period, then leaving the room stops the clock.
    j.juego.avanzar(PeriodoRelojMs - 1);
    j.orden("puerta izquierda");
    EXPECT_FALSE(j.juego.enMarcha());
    EXPECT_TRUE(j.juego.avanzar(10'000).vacia());
    j.orden("puerta");
    // If the earlier partial period had been kept, this 1 ms would complete a tick and pasos would
    // be 1.
    j.juego.avanzar(1);
    EXPECT_EQ(j.juego.estado().pasos, 0);

    // A clock set back by days: one day of ticks, and the game still answers.
    Juego lejos;
    lejos.cargar(5, "Diente brebaje");
    // A huge slice is capped rather than run in full. The ghost's clock stays on and the game
    // still answers an order.
    lejos.juego.avanzar(1e300);
    EXPECT_TRUE(lejos.juego.activo(Reloj::Timer2));
    EXPECT_EQ(lejos.orden("mirar").lineas.empty(), false);
}

// The ghost dies between two ticks of one slice: its clock stops and nothing moves after.
TEST(Paseos, avanzar_para_el_reloj_de_un_muerto)
{
    Juego j;
    j.cargar(5, "Diente brebaje");
    // Killing leaves the clock running, so the first tick inside the slice stops it and the later
    // periods move nothing.
    j.orden("brebaje fantasma");
    const int left = j.juego.left(Imagen::Zombi2);
    j.juego.avanzar(10 * PeriodoRelojMs);
    EXPECT_FALSE(j.juego.enMarcha());
    EXPECT_EQ(j.juego.left(Imagen::Zombi2), left);
}

}  // namespace
