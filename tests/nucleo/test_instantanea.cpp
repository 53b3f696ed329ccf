// The running game kept as text and read back: the same game goes on, step for step, and
// text that is not a whole snapshot changes nothing.
#include "JuegoDePrueba.h"
#include "Recorrido.h"

#include <fstream>
#include <iterator>

namespace {

// Field by field, so that a difference names the part of the update that differs.
void mismaActualizacion(const Actualizacion &a, const Actualizacion &b, const std::string &donde)
{
    EXPECT_EQ(a.limpiar, b.limpiar) << donde;
    EXPECT_EQ(a.lineas, b.lineas) << donde;
    EXPECT_EQ(a.fondo, b.fondo) << donde;
    EXPECT_EQ(a.ventana, b.ventana) << donde;
    EXPECT_EQ(a.mensajes, b.mensajes) << donde;
    EXPECT_EQ(a.fin, b.fin) << donde;
    EXPECT_EQ(a.vista, b.vista) << donde;
    EXPECT_EQ(a.anuncio, b.anuncio) << donde;
}

// Takes an action in the walkthrough's own form; substr(2) drops the marker and its space, and "@
// Menu.Command1" splits at the first '.' into window Menu and control Command1. The window name
// must be known, because its lookup is dereferenced.
Actualizacion jugar(Aventura &juego, const std::string &accion)
{
    const std::string resto = accion.substr(2);
    if (accion[0] == '>')
        return juego.orden(resto);
    const std::size_t punto = resto.find('.');
    return juego.pulsar(*ventanaPorNombre(resto.substr(0, punto)), std::string_view(resto).substr(punto + 1));
}

}  // namespace

// Before every step of the whole walkthrough, the game is kept and read back into another
// program; both then take the step (and a second of walking) and stay the same game.
TEST(Instantanea, el_recorrido_entero_sigue_igual_tras_leerla)
{
    std::ifstream f(RECORRIDO, std::ios::binary);
    ASSERT_TRUE(f) << RECORRIDO;
    std::string error;
    const std::vector<Jugada> pasos = leerRecorrido({std::istreambuf_iterator<char>(f), {}}, error);
    // More than ten steps shows that the real walkthrough was read, not an empty or failed file.
    ASSERT_GT(pasos.size(), 10u) << error;
    EntornoDePrueba mundo;
    Aventura juego(mundo);
    juego.iniciar();
    for (const Jugada &paso : pasos) {
        // Skips the leading step that has no action.
        if (paso.accion.empty())
            continue;
        const std::string donde = "línea " + std::to_string(paso.linea) + ": " + paso.accion;
        const std::string guardada = juego.instantanea();
        EntornoDePrueba otroMundo;
        // The copy sees the same saved game, so a later load from the menu reads the same bytes in
        // both.
        otroMundo.partida = mundo.partida;
        Aventura otro(otroMundo);
        otro.iniciar();
        // Restored into a game that was only started, so nothing carries over but the snapshot.
        const std::optional<Actualizacion> vuelta = otro.restaurar(guardada);
        ASSERT_TRUE(vuelta) << donde << "\n" << guardada;
        // Writing the snapshot out again must give back the very same text.
        EXPECT_EQ(otro.instantanea(), guardada) << donde;
        EXPECT_EQ(otro.vista(), juego.vista()) << donde;
        EXPECT_EQ(otro.figuras(), juego.figuras()) << donde;
        EXPECT_EQ(vuelta->lineas, juego.lista()) << donde;
        EXPECT_EQ(vuelta->ventana, juego.ventana()) << donde;
        // Both games take the step, then one second passes, so the clocks and the moving enemies
        // must agree as well.
        mismaActualizacion(jugar(juego, paso.accion), jugar(otro, paso.accion), donde);
        mismaActualizacion(juego.avanzar(1000), otro.avanzar(1000), donde + " (un segundo después)");
        // The games must still be the same after the step, and this leads into the next round.
        EXPECT_EQ(otro.instantanea(), juego.instantanea()) << donde;
    }
}

// Read back, the game says what a player who comes back needs: the reply list and, in the
// house, the room; in a side window, the window.
TEST(Instantanea, al_volver_se_dibuja_y_se_dice_todo)
{
    Juego j;
    j.cargar(7);
    // Reading the diary opens the book, and Command2 turns to page 2.
    j.hacer({"coger diario", "leer diario"});
    j.pulsar("LibroAbierto.Command2");
    Juego otro;
    const std::optional<Actualizacion> u = otro.juego.restaurar(j.juego.instantanea());
    ASSERT_TRUE(u);
    // The window, page, background and announcement all come from the snapshot alone.
    EXPECT_EQ(u->ventana, IdVentana::LibroAbierto);
    EXPECT_EQ(otro.juego.pagina(), 2);
    EXPECT_EQ(u->fondo, "habitacion.jpg");
    EXPECT_TRUE(u->anuncio.starts_with("Diario de Mr. Cipotini")) << u->anuncio;

    Juego casa;
    // A room in the house with a reply on screen, to check that the list is drawn again when the
    // game is restored.
    casa.cargar(3);
    casa.orden("mirar frigorifico");
    Juego vuelta;
    const std::optional<Actualizacion> c = vuelta.juego.restaurar(casa.juego.instantanea());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->ventana, IdVentana::Form1);
    EXPECT_TRUE(c->limpiar);
    EXPECT_EQ(c->lineas, casa.juego.lista());
    EXPECT_FALSE(c->lineas.empty());
    // The announcement ends by naming what is in the room.
    EXPECT_TRUE(c->anuncio.ends_with(casa.juego.cosasDeLaSala())) << c->anuncio;
}

// Whatever storage hands back, broken or cut or made up, nothing changes.
TEST(Instantanea, lo_que_no_es_una_entera_no_cambia_nada)
{
    Juego base;
    base.cargar(2, "Pistola");
    // One clock tick puts a running clock and an enemy into the snapshot, so that the edits below
    // have text to change.
    base.juego.tic(Reloj::Timer1);
    const std::string buena = base.juego.instantanea();
    // Replaces the first occurrence of de. The check makes sure the pattern exists, because
    // otherwise the good text would be tested unchanged.
    const auto cambiar = [&](const std::string &de, const std::string &a) {
        std::string s = buena;
        const std::size_t en = s.find(de);
        EXPECT_NE(en, std::string::npos) << de;
        return en == std::string::npos ? s : s.replace(en, de.size(), a);
    };
    const std::pair<const char *, std::string> casos[] = {
        {"vacía", ""},
        {"otra cabecera", cambiar("nublerio-instantanea 1", "nublerio-instantanea 2")},
        {"cortada", buena.substr(0, buena.size() - 1)},
        {"cortada a la mitad", buena.substr(0, buena.size() / 2)},
        {"sala 0", cambiar("valores 2 ", "valores 0 ")},
        {"sala 9", cambiar("valores 2 ", "valores 9 ")},
        {"nueve valores", cambiar("valores 2 ", "valores ")},
        {"valor que no cabe", cambiar("valores 2 ", "valores 2 99999")},
        {"ventana desconocida", cambiar("ventana Form1", "ventana Form2")},
        {"la ventana en pantalla no está cargada", cambiar("cargadas 1", "cargadas 0")},
        {"cargadas de menos", cambiar("cargadas 1", "cargadas ")},
        {"página 0", cambiar("pagina 1 ", "pagina 0 ")},
        {"página 8", cambiar("pagina 1 ", "pagina 8 ")},
        {"caja en 6", cambiar("bien 0", "bien 6")},
        {"figura que no es bit", cambiar("figuras 1", "figuras 2")},
        {"relojes de más", cambiar("relojes 1", "relojes 11")},
        {"enemigo sin mirada", cambiar("enemigos 7030I", "enemigos 7030")},
        {"enemigo que mira arriba", cambiar("enemigos 7030I", "enemigos 7030A")},
        {"enemigo lejísimos", cambiar("enemigos 7030I", "enemigos 99999999999I")},
        {"una línea de más", buena + "sobra\n"},
        {"lista con cuenta falsa", cambiar("lista ", "lista 5")},
        {"enorme", buena + std::string(70000, 'x') + "\n"},
    };
    // Each bad text is restored into a different game, in room 5 with a reply shown, so that a
    // partial restore would show up as a change.
    for (const auto &[nombre, texto] : casos) {
        Juego j;
        j.cargar(5, "Diente brebaje");
        j.orden("mirar cuadro");
        const std::string antes = j.juego.instantanea();
        const Vista vistaAntes = j.juego.vista();
        EXPECT_FALSE(j.juego.restaurar(texto)) << nombre;
        EXPECT_EQ(j.juego.instantanea(), antes) << nombre;
        EXPECT_EQ(j.juego.vista(), vistaAntes) << nombre;
    }
    // The unchanged text does restore, so the rejections above come from the edits.
    Juego j;
    EXPECT_TRUE(j.juego.restaurar(buena));
}
