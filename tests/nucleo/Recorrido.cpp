/*
 * Reads a walkthrough text into steps and plays them against the rule book in a fresh test world,
 * collecting failures as text instead of stopping. leerRecorrido turns each "> " order or "@ "
 * button line into a Jugada, and attaches the "<" reply lines and "=" checks that follow it to
 * that step. jugarRecorrido starts the game, then for each step takes its action, compares the
 * reply list, and evaluates each check against the game's window, pictures, clocks, messages and
 * state.
 */
#include "Recorrido.h"

#include <sstream>

namespace {

// True only when p sits at position 0, because rfind is told to start searching there.
bool empieza(const std::string &s, const char *p) { return s.rfind(p, 0) == 0; }

// Joins with " / ", for example {"a", "b"} gives "a / b"; an empty list gives "".
std::string unir(const std::vector<std::string> &v)
{
    std::string r;
    for (std::size_t i = 0; i < v.size(); ++i)
        r += (i ? " / " : "") + v[i];
    return r;
}

// A name that is not listed gives nullopt, which makes a "visible" or "oculto" check fail.
std::optional<Imagen> imagenPorNombre(const std::string &n)
{
    if (n == "Zombi1") return Imagen::Zombi1;
    if (n == "Zombi2") return Imagen::Zombi2;
    if (n == "Pistolita") return Imagen::Pistolita;
    if (n == "Libro") return Imagen::Libro;
    return std::nullopt;
}

std::optional<Reloj> relojPorNombre(const std::string &n)
{
    if (n == "Timer1") return Reloj::Timer1;
    if (n == "Timer2") return Reloj::Timer2;
    return std::nullopt;
}

// Check keys compared as numbers against a state field; "sala" reads pantalla.
const std::pair<const char *, Bandera> Valores[] = {
    {"sala", &EstadoJuego::pantalla},   {"llave", &EstadoJuego::llave},
    {"Zombi2Muerto", &EstadoJuego::Zombi2Muerto}, {"NoSalir", &EstadoJuego::NoSalir},
    {"brebaje", &EstadoJuego::brebaje}, {"Diente", &EstadoJuego::Diente},
    {"Diario", &EstadoJuego::Diario},   {"Zombi1Muerto", &EstadoJuego::Zombi1Muerto},
    {"Pistola", &EstadoJuego::Pistola},
};

}  // namespace

std::vector<Jugada> leerRecorrido(const std::string &texto, std::string &error)
{
    // Starts with one empty step, so replies and checks written before the first action attach to
    // it and are checked right after the game starts.
    std::vector<Jugada> pasos(1);
    std::istringstream entrada(texto);
    std::string linea;
    int n = 0;
    while (std::getline(entrada, linea)) {
        ++n;
        // Drops the carriage return of CRLF files, so "<<" and the markers still match.
        if (!linea.empty() && linea.back() == '\r')
            linea.pop_back();
        if (linea.empty() || linea[0] == '#')
            continue;
        // The text after the two-character marker, for example "sala 2" from "= sala 2".
        const std::string resto = linea.size() > 2 ? linea.substr(2) : std::string();
        if (empieza(linea, "> ") || empieza(linea, "@ ")) {
            // The whole line, marker included, is kept as the action; jugarRecorrido tells orders
            // from buttons by its first character.
            pasos.push_back({n, linea, {}, false, {}});
        } else if (linea == "<<") {
            // "<<" expects the reply list to be empty: a reply is asked for, with no lines added.
            pasos.back().conRespuesta = true;
        } else if (empieza(linea, "< ")) {
            pasos.back().conRespuesta = true;
            pasos.back().respuesta.push_back(resto);
        } else if (empieza(linea, "= ")) {
            pasos.back().comprobaciones.push_back({n, resto});
        } else {
            // The first line that does not parse ends the reading, and an empty result tells the
            // caller.
            error = "línea " + std::to_string(n) + " del recorrido sin sentido: " + linea;
            return {};
        }
    }
    return pasos;
}

std::vector<std::string> jugarRecorrido(const std::vector<Jugada> &pasos)
{
    std::vector<std::string> fallos;
    EntornoDePrueba entorno;
    Aventura juego(entorno);
    std::vector<Mensaje> mensajes;
    bool terminado = false;
    // Messages pile up across all steps, and terminado stays set once any update carries an end.
    const auto anotar = [&](const Actualizacion &u) {
        mensajes.insert(mensajes.end(), u.mensajes.begin(), u.mensajes.end());
        terminado = terminado || u.fin.has_value();
    };
    anotar(juego.iniciar());
    for (const Jugada &paso : pasos) {
        const std::string donde = "línea " + std::to_string(paso.linea) + ": " + paso.accion;
        if (empieza(paso.accion, ">")) {
            // The order is still sent when the window is wrong; the failure is only noted.
            if (juego.ventana() != IdVentana::Form1)
                fallos.push_back(donde + "\n  la ventana del juego no está en pantalla");
            anotar(juego.orden(paso.accion.substr(2)));
        } else if (empieza(paso.accion, "@")) {
            const std::string control = paso.accion.substr(2);
            const std::size_t punto = control.find('.');
            const auto ventana = ventanaPorNombre(control.substr(0, punto));
            const std::string boton = punto == std::string::npos ? std::string() : control.substr(punto + 1);
            // An unknown window or a hidden button skips the action together with its reply and
            // checks.
            if (!ventana || juego.ventana() != *ventana || !juego.botonVisible(*ventana, boton)) {
                fallos.push_back(donde + "\n  ese botón no está en pantalla");
                continue;
            }
            anotar(juego.pulsar(*ventana, boton));
        }
        // The reply list must match line for line, and only when the step asked for one.
        if (paso.conRespuesta && juego.lista() != paso.respuesta)
            fallos.push_back(donde + "\n  vista: " + unir(juego.lista()));
        for (const Comprobacion &c : paso.comprobaciones) {
            const std::string aqui = "línea " + std::to_string(c.linea) + ": = " + c.que;
            // The key ends at the first space, for example "visible Zombi1" gives clave "visible"
            // and valor "Zombi1".
            const std::size_t blanco = c.que.find(' ');
            const std::string clave = c.que.substr(0, blanco);
            const std::string valor = blanco == std::string::npos ? std::string() : c.que.substr(blanco + 1);
            bool bien = false;
            if (clave == "ventana") {
                bien = fichaVentana(juego.ventana()).nombre == valor;
            } else if (clave == "visible" || clave == "oculto") {
                const auto i = imagenPorNombre(valor);
                bien = i && juego.visible(*i) == (clave == "visible");
            } else if (clave == "activo" || clave == "parado") {
                const auto r = relojPorNombre(valor);
                bien = r && juego.activo(*r) == (clave == "activo");
            } else if (clave == "mensaje") {
                // Compares only the latest message gathered so far, which may come from an earlier
                // step.
                bien = !mensajes.empty() && mensajes.back().texto == valor;
            } else {
                // A key found nowhere leaves bien false, so it counts as a failure.
                for (const auto &[nombre, miembro] : Valores)
                    if (clave == nombre)
                        bien = juego.estado().*miembro == std::stoi(valor);
            }
            // Each failure names the window and room on screen, to show where the game was.
            if (!bien)
                fallos.push_back(aqui + "\n  ventana " + fichaVentana(juego.ventana()).nombre + ", sala " +
                                 std::to_string(juego.estado().pantalla));
        }
    }
    // The game reaching its end anywhere in the walkthrough is a failure, even when every check
    // passed.
    if (terminado)
        fallos.push_back("el juego terminó durante el recorrido");
    return fallos;
}
