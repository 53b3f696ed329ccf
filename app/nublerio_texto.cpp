// nublerio-texto: the game in a terminal, on the rule book alone. From a terminal it edits
// lines with libedit; from a pipe it writes a transcript, each line echoed after "> ".
#include "app/EntornoTexto.h"
#include "app/Lector.h"
#include "app/OpcionesTexto.h"
#include "core/Resumen.h"
#include "core/Rotulos.h"
#include "terminal/Terminal.h"
#include "terminal/VozSpeechd.h"

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

void escribir(const std::string &texto)
{
    std::fwrite(texto.data(), 1, texto.size(), stdout);
    std::fflush(stdout);
}

// The game's texts are UTF-8, so typed characters are read as UTF-8 too, whatever the
// environment's locale says.
void localeUtf8()
{
    const char *l = std::setlocale(LC_CTYPE, "");
    if (!l || std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
}

bool conColores()
{
    const char *noColor = std::getenv("NO_COLOR");
    const char *term = std::getenv("TERM");
    return isatty(STDOUT_FILENO) && !(noColor && *noColor) && !(term && !std::strcmp(term, "dumb"));
}

}  // namespace

int main(int argc, char **argv)
{
    opciones_texto::Opciones o;
    if (const auto fin = opciones_texto::leer(argc, argv, o))
        return *fin;
    localeUtf8();

    const bool desdeTerminal = isatty(STDIN_FILENO);
    const bool colores = conColores();
    // Line editing needs both ends on the terminal; with the output going to a file the
    // lines are echoed instead, so that the file reads as a transcript.
    const bool editar = desdeTerminal && isatty(STDOUT_FILENO);
    const bool eco = !editar;

    EntornoTexto entorno(".", o.semilla);
    // Connecting goes on while the menu shows. Without a Spanish voice the player is told
    // once, on the error output so that a transcript stays the same, and plays on in silence.
    std::unique_ptr<VozSpeechd> voz;
    if (o.voz)
        voz = std::make_unique<VozSpeechd>([] { std::fprintf(stderr, "%s\n", rotulo::SinVozEspanola); });
    Terminal terminal(entorno, colores, voz.get());
    Lector lector(editar, colores);
    escribir(terminal.empezar());
    auto antes = std::chrono::steady_clock::now();
    for (;;) {
        // A blank line between one reply and the next prompt or echoed line.
        if (editar)
            escribir("\n");
        const std::optional<LineaLeida> linea = lector.leer();
        if (!linea) {
            if (!desdeTerminal)
                return 0;
            // Ctrl-D or Ctrl-C: the goodbye of Esc, on a line of its own.
            if (editar)
                escribir("\n");
            const Salida s = terminal.salir();
            escribir(s.texto);
            return s.fin.value_or(0);
        }
        if (!editar)
            escribir("\n");
        // In a pipe no time passes between lines, so transcripts repeat.
        const auto ahora = std::chrono::steady_clock::now();
        if (desdeTerminal)
            terminal.pasarTiempo(std::chrono::duration<double>(ahora - antes).count());
        const Salida s = terminal.linea(linea->bytes, linea->recortada, eco);
        escribir(s.texto);
        if (o.estado)
            std::fprintf(stderr, "estado %s\n", describirEstado(terminal.juego()).c_str());
        if (s.fin)
            return *s.fin;
        antes = std::chrono::steady_clock::now();
    }
}
