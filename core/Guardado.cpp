// The saved game: written through the world around the rule book, and loaded only when it
// is whole and its room can be shown.
#include "core/Aventura.h"
#include "core/Partida.h"
#include "core/PruebasAventura.h"
#include "core/Rotulos.h"

const char *const MensajeNoSeCarga =
    "No se puede cargar la partida porque no hay ninguna guardada o no se ha podido leer el fichero";

std::string mensajeGuardado(const ResultadoGuardado &r)
{
    if (r.bien)
        return "Partida guardada";
    std::string texto = "La partida NO se ha guardado: no se ha podido escribir el fichero \"" + r.fichero +
                        "\" en la carpeta \"" + r.carpeta + "\".";
    // Rewritten in place and failed half way, the old save is gone: never claim otherwise.
    texto += r.anteriorIntacta ? " La partida guardada antes, si la había, sigue como estaba."
                               : " La partida guardada antes se ha estropeado al intentarlo.";
    return texto;
}

void Aventura::guardarPartida(Actualizacion &u)
{
    const ResultadoGuardado r = entorno_.escribirGuardada(escribirPartida(valoresDe(estado_)));
    u.mensajes.push_back({mensajeGuardado(r), rotulo::Aviso, false});
}

void Aventura::cargarPartida(Actualizacion &u)
{
    // Everything is read and checked before anything changes, so a failed load leaves the
    // game, its windows and its clocks exactly as they were.
    const std::optional<std::string> contenido = entorno_.leerGuardada();
    const std::optional<ValoresPartida> valores = contenido ? leerPartida(*contenido) : std::nullopt;
    const Sala *sala = valores ? salaNumero((*valores)[0]) : nullptr;
    const std::string fondo = sala ? sala->fondo : "";
    if (fondo.empty() || !entorno_.hayFondo(fondo)) {
        u.mensajes.push_back({MensajeNoSeCarga, rotulo::Aviso, false});
        return;
    }
    ponerValores(estado_, *valores);
    Limpiar(u);
    u.fondo = fondo;
    pasarA(u, IdVentana::Form1);
    u.anunciarSala = true;
    ponerReloj(u, Reloj::Timer1, false);
    mostrarImagen(u, Imagen::Zombi1, false);
    ponerReloj(u, Reloj::Timer2, false);
    mostrarImagen(u, Imagen::Zombi2, false);
    VerObjetos(u);
}
