/*
 * Builds what the terminal program must produce for a walkthrough. The walkthrough file is read
 * into steps, and `guionDeRecorrido` replays them on `Aventura` with a test environment seeded as
 * given. For each step it records the line to type, the announcement and the state from
 * `describirEstado`. Steps marked '>' are orders typed as they stand. Any other step names a
 * window and a button, which must be on screen, and becomes the typed form that window accepts.
 * The first step that cannot be taken ends the script with an error.
 */
#include "Guion.h"

#include "core/Texto.h"
#include "core/Resumen.h"
#include "terminal/Terminal.h"

#include <fstream>
#include <iterator>

std::vector<Jugada> leerFicheroRecorrido(const std::string &ruta, std::string &error)
{
    std::ifstream f(ruta, std::ios::binary);
    if (!f) {
        error = "no se puede leer " + ruta;
        return {};
    }
    const std::string texto{std::istreambuf_iterator<char>(f), {}};
    return leerRecorrido(texto, error);
}

Guion guionDeRecorrido(const std::vector<Jugada> &pasos, std::uint32_t semilla)
{
    Guion g;
    EntornoDePrueba entorno(semilla);
    Aventura juego(entorno);
    g.anuncioInicial = juego.iniciar().anuncio;
    for (const Jugada &paso : pasos) {
        if (paso.accion.empty())
            continue;  // the checks before the first action
        // The first two characters of a step are its marker. Only what follows them is the order
        // or the button.
        const std::string resto = paso.accion.substr(2);
        if (paso.accion[0] == '>') {
            g.lineas.push_back(resto);
            g.anuncios.push_back(juego.orden(resto).anuncio);
        } else {
            // "Menu.Command1" splits into the window "Menu" and the button "Command1". Without a
            // dot, the whole rest is the window name and the button name is empty.
            const std::size_t punto = resto.find('.');
            const auto v = ventanaPorNombre(resto.substr(0, punto));
            const std::string nombre = punto == std::string::npos ? "" : resto.substr(punto + 1);
            const std::vector<Control> botones = v ? juego.botones(*v) : std::vector<Control>{};
            std::size_t n = 0;
            // `n` is the button's position. The menu and the creature are answered by n + 1, so
            // their third button is typed as "3".
            while (n < botones.size() && nombre != botones[n].nombre)
                ++n;
            if (!v || juego.ventana() != *v || n == botones.size()) {
                g.error = "línea " + std::to_string(paso.linea) + ": ese botón no está en pantalla";
                return g;
            }
            const std::string texto = botones[n].texto;
            switch (*v) {
            case IdVentana::Form1: {
                // The caption is lowered in ASCII only, so "MENU" becomes "/menu" and accented
                // capitals stay as they are.
                std::string barra = "/";
                for (const char c : texto)
                    barra += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
                g.lineas.push_back(barra);
                break;
            }
            case IdVentana::Menu:
            case IdVentana::Bicharraco: g.lineas.push_back(std::to_string(n + 1)); break;
            case IdVentana::LibroAbierto: g.lineas.push_back(normalizarOrden(texto)); break;
            default: g.lineas.push_back(texto); break;
            }
            g.anuncios.push_back(juego.pulsar(*v, nombre).anuncio);
        }
        g.estados.push_back(describirEstado(juego));
    }
    // The save is taken only after every step has been played.
    g.partida = entorno.partida;
    return g;
}
