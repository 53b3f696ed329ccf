#pragma once
// The command line, read before Qt starts: --help and --version answer on the terminal and
// end without opening a window (nor needing a display), as GNU programs do; --voz starts
// the game read aloud.
#include <cstdio>
#include <cstring>
#include <optional>

namespace opciones {

inline void uso(std::FILE *salida)
{
    std::fputs("Uso: nublerio [OPCIÓN]\n"
               "Aventura conversacional: Nublerio pasa la noche en una casa encantada y por\n"
               "la mañana no puede salir. Escribe órdenes para encontrar la llave.\n"
               "\n"
               "  -h, --help     muestra esta ayuda y termina\n"
               "      --version  muestra la versión y termina\n"
               "      --voz      abre el juego leyéndose en voz alta, solo esta vez\n"
               "\n"
               "Sin opciones, abre el juego. Dentro, F2 activa o desactiva la voz y F4 repite\n"
               "lo último que se ha dicho. Los dibujos (Fondos/ y Malos/) se buscan en la\n"
               "carpeta actual, después junto al programa y por último en la carpeta de datos\n"
               "instalada. La partida se guarda en partida.pit, en la carpeta actual.\n"
               "\n"
               "Más detalles: man nublerio\n",
               salida);
}

struct Arranque {
    std::optional<int> fin;  // the status to end with at once; none: the game starts
    bool voz = false;
};

inline Arranque leer(int argc, char **argv)
{
    Arranque r;
    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        if (!std::strcmp(a, "--voz")) {
            r.voz = true;
            continue;
        }
        if (!std::strcmp(a, "--help") || !std::strcmp(a, "-h")) {
            uso(stdout);
        } else if (!std::strcmp(a, "--version")) {
            std::fputs("nublerio (Nublerio en \"La Zurrumbla\") " NUBLERIO_VERSION "\n", stdout);
        } else {
            std::fprintf(stderr, a[0] == '-' ? "nublerio: opción no reconocida: «%s»\n"
                                             : "nublerio: sobra el argumento «%s»\n",
                         a);
            uso(stderr);
            r.fin = 2;
            return r;
        }
        // A closed or full standard output is a failure, not a silent success.
        r.fin = std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
        return r;
    }
    return r;
}

} // namespace opciones
