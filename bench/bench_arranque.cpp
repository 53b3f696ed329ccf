// Start-up and memory of the game against a bare Qt window, in the same run: each program is
// started from the run folder until its first window is painted, under the offscreen
// platform, at scale 1 and again at QT_SCALE_FACTOR=2 (where the game reads its 2x
// pictures), and with the voice on (--voz). Reported: wall time per start, and peak
// resident memory (counter rss_kib). The game's settings are read from a folder of the
// run's own. The voice connects to the speech-dispatcher at SPEECHD_ADDRESS; unset, to a
// socket nobody serves (never the user's own voice). For a real one:
//   bash tests/voz/con_voz.sh /tmp/voz -- build/bench/bench_arranque
#include "Proporcion.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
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

}  // namespace

BENCHMARK_CAPTURE(medir, juego, std::string(NUBLERIO_RUN_DIR "/nublerio"), "1")
    ->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(medir, juego_voz, std::string(NUBLERIO_RUN_DIR "/nublerio"), "1", "--voz")
    ->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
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
                                                {"medir/juego_voz/iterations:15/manual_time",
                                                 "medir/ventana_vacia/iterations:15/manual_time"},
                                                {"medir/juego_2x/iterations:15/manual_time",
                                                 "medir/ventana_vacia_2x/iterations:15/manual_time"}});
    std::filesystem::remove_all(carpetaPropia);
    return r;
}
