/*
 * Parses the terminal game's arguments in order into an Opciones value. Help and version print to
 * standard output and end with 0, or 1 if that output fails. A bad or unknown argument prints its
 * message and the usage to standard error and ends with 2. leer returns nothing only when the game
 * should start, so the caller reads the options just then.
 */
#pragma once
// The command line of the terminal game, in the manner of the window's (app/Opciones.h):
// --help and --version answer and end; anything unknown ends with status 2.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace opciones_texto {

struct Opciones {
    // Empty unless --semilla gave a valid number, in which case every answer at random repeats
    // from it.
    std::optional<std::uint32_t> semilla;
    bool estado = false;
    bool voz = false;
};

inline void uso(std::FILE *salida)
{
    std::fputs("Uso: nublerio-texto [OPCIÓN]...\n"
               "Aventura conversacional en un terminal: Nublerio pasa la noche en una casa\n"
               "encantada y por la mañana no puede salir. Escribe órdenes para encontrar la llave.\n"
               "\n"
               "  -h, --help       muestra esta ayuda y termina\n"
               "      --version    muestra la versión y termina\n"
               "      --semilla N  respuestas al azar fijas (N de 0 a 4294967295), para que\n"
               "                   una transcripción salga igual cada vez\n"
               "      --voz        lee en voz alta cada respuesta y cada ventana, en español,\n"
               "                   con speech-dispatcher; cada línea nueva calla la anterior\n"
               "      --estado     (para las pruebas) tras cada línea, escribe el estado del\n"
               "                   juego en una línea de la salida de errores\n"
               "\n"
               "Cada ventana se muestra como texto con sus botones numerados: escribe el\n"
               "número o el nombre del botón. En la casa, cada línea es una orden; /menu,\n"
               "/ayuda y /objetos son sus botones. Ctrl-D o Ctrl-C terminan.\n"
               "\n"
               "Con la entrada desde un fichero, cada línea se repite tras \"> \" antes de su\n"
               "respuesta, sin colores:  nublerio-texto < ordenes.txt > partida.txt\n"
               "La partida se guarda en partida.pit, en la carpeta actual.\n"
               "\n"
               "Más detalles: man nublerio-texto\n",
               salida);
}

inline int error(const std::string &texto)
{
    std::fprintf(stderr, "nublerio-texto: %s\n", texto.c_str());
    uso(stderr);
    return 2;
}

// Accepts only 1 to 10 decimal digits, with no sign or spaces; ten digits stay far below the
// 64-bit limit, so the accumulator cannot overflow before the range check.
inline std::optional<std::uint32_t> leerSemilla(const char *s)
{
    if (!*s || std::strlen(s) > 10)
        return std::nullopt;
    std::uint64_t n = 0;
    for (const char *c = s; *c; ++c) {
        if (*c < '0' || *c > '9')
            return std::nullopt;
        n = n * 10 + std::uint64_t(*c - '0');
    }
    // "4294967295" passes and becomes 2^32−1, while "4294967296" or "9999999999" is refused here.
    if (n > 0xFFFFFFFFu)
        return std::nullopt;
    return std::uint32_t(n);
}

// The options read into `o`; or the status to end with at once.
inline std::optional<int> leer(int argc, char **argv, Opciones &o)
{
    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        // Help and version do not continue: the loop's tail flushes and returns at once, so any
        // argument after them is never read, not even a bad one.
        if (!std::strcmp(a, "--help") || !std::strcmp(a, "-h")) {
            uso(stdout);
        } else if (!std::strcmp(a, "--version")) {
            std::fputs("nublerio-texto (Nublerio en \"La Zurrumbla\") " NUBLERIO_VERSION "\n", stdout);
        } else if (!std::strcmp(a, "--semilla") || !std::strncmp(a, "--semilla=", 10)) {
            // For "--semilla=N" the tenth character is '=' and the value follows it; for plain
            // "--semilla", a[9] is its terminating NUL, so the next argument is taken and i skips
            // past it. With nothing left, valor is null. For example, "--semilla 7" takes "7" from
            // argv[i+1].
            const char *valor = a[9] == '=' ? a + 10 : i + 1 < argc ? argv[++i] : nullptr;
            if (!valor)
                return error("a «--semilla» le falta el número");
            // A later --semilla replaces an earlier one.
            o.semilla = leerSemilla(valor);
            if (!o.semilla)
                return error(std::string("la semilla «") + valor + "» no es un número de 0 a 4294967295");
            continue;
        } else if (!std::strcmp(a, "--voz")) {
            o.voz = true;
            continue;
        } else if (!std::strcmp(a, "--estado")) {
            o.estado = true;
            continue;
        } else {
            // A leading '-' marks an unknown option; anything else is a stray operand. Both end
            // with status 2.
            return error(std::string(a[0] == '-' ? "opción no reconocida: «" : "sobra el argumento «") + a + "»");
        }
        // A closed or full standard output is a failure, not a silent success.
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    // Reached only when every argument was an option that lets the game start.
    return std::nullopt;
}

}  // namespace opciones_texto
