// The whole walkthrough typed into nublerio-texto through a pipe. Checked: the transcript is
// the one in the repository, word for word; after every line the terminal's game is in the
// state the rule book reaches with the same steps; the save it wrote mid-way is the rule
// book's bytes; and a pipe gets no escape code.
//   recorrido_texto PROGRAMA RECORRIDO TRANSCRIPCION [--escribir]
// With --escribir the transcript obtained replaces the one in the repository (after a change
// of the texts or of the layout, to be read over before committing).
#include "Ejecutar.h"
#include "Guion.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr std::uint32_t Semilla = 1891;

std::vector<std::string> estadosDe(const std::string &errores)
{
    std::vector<std::string> r;
    for (const std::string &l : lineasDe(errores))
        if (l.rfind("estado ", 0) == 0)
            r.push_back(l.substr(7));
    return r;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "uso: recorrido_texto PROGRAMA RECORRIDO TRANSCRIPCION [--escribir]\n");
        return 2;
    }
    const std::string programa = argv[1], recorrido = argv[2], transcripcion = argv[3];
    const bool escribir = argc > 4 && !std::strcmp(argv[4], "--escribir");
    std::string error;
    const std::vector<Jugada> pasos = leerFicheroRecorrido(recorrido, error);
    const Guion guion = guionDeRecorrido(pasos, Semilla);
    if (pasos.size() < 2 || !guion.error.empty()) {
        std::fprintf(stderr, "%s%s\n", error.c_str(), guion.error.c_str());
        return 2;
    }
    std::string entrada;
    for (const std::string &l : guion.lineas)
        entrada += l + "\n";

    Fallos fallo;
    CarpetaTemporal carpeta;
    const Ejecucion e = ejecutar(programa, {"--semilla", std::to_string(Semilla), "--estado"}, carpeta.ruta(), entrada);
    fallo(e.estado == 0, "el programa termina con estado " + std::to_string(e.estado));

    // Step by step, as the rule book played it.
    const std::vector<std::string> estados = estadosDe(e.errores);
    fallo(estados.size() == guion.estados.size(),
          std::to_string(estados.size()) + " estados del programa para " + std::to_string(guion.estados.size()) + " pasos");
    for (std::size_t i = 0; i < std::min(estados.size(), guion.estados.size()); ++i)
        if (!fallo(estados[i] == guion.estados[i], "tras «" + guion.lineas[i] + "» (paso " + std::to_string(i + 1) +
                                                       ")\n  terminal:    " + estados[i] +
                                                       "\n  reglamento:  " + guion.estados[i]))
            break;

    fallo(guion.partida.has_value() && leerFichero(carpeta.ruta() / "partida.pit") == *guion.partida,
          "partida.pit no es la que escribe el reglamento");
    fallo(e.salida.find('\033') == std::string::npos, "la transcripción lleva códigos de escape");

    if (escribir) {
        escribirFichero(transcripcion, e.salida);
        std::printf("escrita %s\n", transcripcion.c_str());
    } else {
        const std::vector<std::string> esperadas = lineasDe(leerFichero(transcripcion)), vistas = lineasDe(e.salida);
        for (std::size_t i = 0; i < std::max(esperadas.size(), vistas.size()); ++i) {
            const std::string a = i < esperadas.size() ? esperadas[i] : "(nada)";
            const std::string b = i < vistas.size() ? vistas[i] : "(nada)";
            if (!fallo(a == b, "transcripción, línea " + std::to_string(i + 1) + "\n  esperada: " + a + "\n  vista:    " + b))
                break;
        }
        fallo(leerFichero(transcripcion) == e.salida, "la transcripción no es igual byte a byte");
    }
    std::printf("%zu líneas, %d fallos\n", guion.lineas.size(), fallo.n);
    return fallo.n ? 1 : 0;
}
