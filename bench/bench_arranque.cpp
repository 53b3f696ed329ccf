// Start-up and memory of the game against a bare Qt window, in the same run: each program is
// started from the run folder until its first window is painted, under the offscreen
// platform, at scale 1 and again at QT_SCALE_FACTOR=2 (where the game reads its 2x
// pictures), and with the voice on (--voz). Reported: wall time per start, and peak
// resident memory (counter rss_kib). The game's settings are read from a folder of the
// run's own. The voice connects to the speech-dispatcher at SPEECHD_ADDRESS; unset, to a
// socket nobody serves (never the user's own voice). For a real one:
//   bash tests/voz/con_voz.sh /tmp/voz -- build/bench/bench_arranque
#include "Proporcion.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Medida {
    double segundos;
    long rssKib;
};

std::string carpetaPropia;

Medida arrancar(const std::string &programa, const char *escala, const char *opcion)
{
    const auto inicio = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(NUBLERIO_RUN_DIR) != 0)
            _exit(127);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("NUBLERIO_SALIR_AL_PINTAR", "1", 1);
        setenv("QT_SCALE_FACTOR", escala, 1);
        setenv("XDG_CONFIG_HOME", (carpetaPropia + "/ajustes").c_str(), 1);
        if (!std::getenv("SPEECHD_ADDRESS"))
            setenv("SPEECHD_ADDRESS", ("unix_socket:" + carpetaPropia + "/sin-voz").c_str(), 1);
        execl(programa.c_str(), programa.c_str(), opcion, static_cast<char *>(nullptr));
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

void medir(benchmark::State &estado, const std::string &programa, const char *escala,
           const char *opcion = nullptr)
{
    long rss = 0;
    for (auto _ : estado) {
        const Medida m = arrancar(programa, escala, opcion);
        if (m.segundos < 0) {
            estado.SkipWithError(("no arranca: " + programa).c_str());
            return;
        }
        estado.SetIterationTime(m.segundos);
        rss = std::max(rss, m.rssKib);
    }
    estado.counters["rss_kib"] = double(rss);
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The game with --voz, each start paired with one without it, one after the other, so that
// the machine's drift falls on both alike: counter voz_entre_sin_voz is the ratio of their
// medians.
void medirVoz(benchmark::State &estado)
{
    const std::string juego = NUBLERIO_RUN_DIR "/nublerio";
    std::vector<double> con, sin;
    long rss = 0;
    for (auto _ : estado) {
        const bool primeroSin = con.size() % 2 == 0;
        const Medida a = arrancar(juego, "1", primeroSin ? nullptr : "--voz");
        const Medida b = arrancar(juego, "1", primeroSin ? "--voz" : nullptr);
        const Medida &c = primeroSin ? b : a, &s = primeroSin ? a : b;
        if (c.segundos < 0 || s.segundos < 0) {
            estado.SkipWithError("no arranca: nublerio --voz");
            return;
        }
        estado.SetIterationTime(c.segundos);
        con.push_back(c.segundos);
        sin.push_back(s.segundos);
        rss = std::max(rss, c.rssKib);
    }
    estado.counters["rss_kib"] = double(rss);
    estado.counters["voz_entre_sin_voz"] = mediana(con) / mediana(sin);
}

}  // namespace

BENCHMARK_CAPTURE(medir, juego, std::string(NUBLERIO_RUN_DIR "/nublerio"), "1")
    ->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(medirVoz)->Name("medir/juego_voz")->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(medir, ventana_vacia, std::string(VENTANA_VACIA), "1")
    ->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(medir, juego_2x, std::string(NUBLERIO_RUN_DIR "/nublerio"), "2")
    ->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(medir, ventana_vacia_2x, std::string(VENTANA_VACIA), "2")
    ->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    char plantilla[] = "/tmp/bench-arranque-XXXXXX";
    if (!mkdtemp(plantilla))
        return 1;
    carpetaPropia = plantilla;
    const int r = ejecutarConProporciones(argc, argv, {{"medir/juego/iterations:15/manual_time",
                                                 "medir/ventana_vacia/iterations:15/manual_time"},
                                                {"medir/juego_voz/iterations:30/manual_time",
                                                 "medir/ventana_vacia/iterations:15/manual_time"},
                                                {"medir/juego_2x/iterations:15/manual_time",
                                                 "medir/ventana_vacia_2x/iterations:15/manual_time"}});
    std::filesystem::remove_all(carpetaPropia);
    return r;
}
