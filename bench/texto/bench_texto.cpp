// nublerio-texto against a C++ program that prints one line and ends, in the same run:
// start-up until it waits for its first line (the menu printed; the input is empty, so it
// ends there), and its peak resident memory (counter rss_kib). Then the whole walkthrough
// piped through it, timed: its orders are the echoed lines of the expected transcript.
#include "Proporcion.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Medida {
    double segundos;
    long rssKib;
};

// A private folder, removed with all in it at the end: "juego/" to run in (the walkthrough
// saves a game there), "ordenes" for the walkthrough's orders.
const std::filesystem::path &carpeta()
{
    static char nombre[] = "/tmp/bench-texto-XXXXXX";
    static const std::filesystem::path ruta = [] {
        if (!mkdtemp(nombre))
            std::abort();
        std::filesystem::create_directory(std::filesystem::path(nombre) / "juego");
        std::atexit([] { std::filesystem::remove_all(nombre); });
        return std::filesystem::path(nombre);
    }();
    return ruta;
}

Medida lanzar(const char *programa, const char *entrada, bool conSemilla)
{
    const std::string dir = (carpeta() / "juego").string();
    const auto inicio = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(entrada, O_RDONLY), out = open("/dev/null", O_WRONLY);
        if (in < 0 || out < 0 || chdir(dir.c_str()) != 0)
            _exit(127);
        dup2(in, 0), dup2(out, 1);
        if (conSemilla)
            execl(programa, programa, "--semilla", "1", static_cast<char *>(nullptr));
        else
            execl(programa, programa, static_cast<char *>(nullptr));
        _exit(127);
    }
    int estado = 0;
    rusage uso{};
    wait4(pid, &estado, 0, &uso);
    const auto fin = std::chrono::steady_clock::now();
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0)
        return {-1, 0};
    return {std::chrono::duration<double>(fin - inicio).count(), uso.ru_maxrss};
}

// The orders of the walkthrough, one a line, in a file of their own.
std::string entradaRecorrido()
{
    const std::filesystem::path ruta = carpeta() / "ordenes";
    std::ifstream t(TRANSCRIPCION);
    std::ofstream ordenes(ruta);
    std::string linea;
    while (std::getline(t, linea))
        if (linea.rfind("> ", 0) == 0)
            ordenes << linea.substr(2) << "\n";
    return ruta.string();
}

void medir(benchmark::State &estado, const char *programa, bool recorrido)
{
    const std::string entrada = recorrido ? entradaRecorrido() : "/dev/null";
    long rss = 0;
    for (auto _ : estado) {
        const Medida m = lanzar(programa, entrada.c_str(), recorrido);
        if (m.segundos < 0) {
            estado.SkipWithError((std::string("no termina bien: ") + programa).c_str());
            return;
        }
        estado.SetIterationTime(m.segundos);
        rss = std::max(rss, m.rssKib);
    }
    estado.counters["rss_kib"] = double(rss);
}

}  // namespace

BENCHMARK_CAPTURE(medir, arranque, PROGRAMA, false)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(medir, una_linea, UNA_LINEA, false)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(medir, recorrido, PROGRAMA, true)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return ejecutarConProporciones(argc, argv,
                                   {{"medir/arranque/iterations:50/manual_time", "medir/una_linea/iterations:50/manual_time"},
                                    {"medir/recorrido/iterations:20/manual_time", "medir/una_linea/iterations:50/manual_time"}});
}
