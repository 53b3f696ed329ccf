// The rule book without Qt: one order through the interpreter against normalising the same
// text alone (all the rest is trying patterns and writing the reply), for an order that the
// room's first row takes and for one that falls through every row to the fallback; and the
// whole walkthrough played through the rule book, against one order.
#include "Proporcion.h"
#include "Recorrido.h"
#include "core/Texto.h"

#include <fstream>
#include <iterator>

namespace {

constexpr const char *Tipica = "mirar el cuadro izquierdo";
constexpr const char *SinRespuesta = "bailar una jota con el zombi del recibidor";

void orden(benchmark::State &estado, const char *texto)
{
    EntornoDePrueba entorno;
    Aventura juego(entorno);
    juego.iniciar();
    juego.pulsar(IdVentana::Menu, "Command1");
    for (auto _ : estado)
        benchmark::DoNotOptimize(juego.orden(texto));
}

void normalizar(benchmark::State &estado, const char *texto)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(normalizarOrden(texto));
}

BENCHMARK_CAPTURE(orden, tipica, Tipica);
BENCHMARK_CAPTURE(normalizar, tipica, Tipica);
BENCHMARK_CAPTURE(orden, sin_respuesta, SinRespuesta);
BENCHMARK_CAPTURE(normalizar, sin_respuesta, SinRespuesta);

void recorrido(benchmark::State &estado)
{
    std::ifstream f(RECORRIDO, std::ios::binary);
    const std::string texto{std::istreambuf_iterator<char>(f), {}};
    std::string error;
    const std::vector<Jugada> pasos = leerRecorrido(texto, error);
    if (pasos.size() < 2) {
        estado.SkipWithError("no se puede leer el recorrido");
        return;
    }
    for (auto _ : estado) {
        const std::vector<std::string> fallos = jugarRecorrido(pasos);
        if (!fallos.empty()) {
            estado.SkipWithError(fallos.front().c_str());
            return;
        }
    }
    estado.counters["pasos"] = double(pasos.size() - 1);
}
BENCHMARK(recorrido);

}  // namespace

int main(int argc, char **argv)
{
    return ejecutarConProporciones(argc, argv,
                                   {{"orden/tipica", "normalizar/tipica"},
                                    {"orden/sin_respuesta", "normalizar/sin_respuesta"},
                                    {"recorrido", "orden/tipica"}});
}
