// What the enemy walk costs: one tick through the real game window (move, picture swap,
// and the paint the event loop then does), as time per tick, as the share of one core the
// walk takes at its timer period (counter cpu_share_percent), and as a ratio to a full
// repaint of the same window measured in the same run.
#include "core/Paseo.h"
#include "core/PruebasAventura.h"
#include "desktop/Form1.h"
#include "desktop/Juego.h"
#include "desktop/Plataforma.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// Message boxes would block a headless run: they are counted and the run fails instead.
class PlataformaMedida : public Plataforma {
public:
    void mensaje(const QString &texto, const QString &, Icono) override
    {
        std::fprintf(stderr, "mensaje: %s\n", qPrintable(texto));
        ++mensajes;
    }
    void terminar(int) override {}
    float segundosDesdeMedianoche() override { return 0.0f; }
    int mensajes = 0;
};

// Counts the paint events that reach the game window and its children.
class ContadorPintados : public QObject {
public:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++pintados;
        return false;
    }
    long pintados = 0;
};

struct Mundo {
    PlataformaMedida plataforma;
    std::unique_ptr<Juego> juego;
    ContadorPintados contador;
};
Mundo *mundo = nullptr;

// The game window in room `sala`, alone on screen, with its room picture and its enemy
// shown: the benchmark drives the ticks itself (the game's clock, at its period, adds a
// tick now and then).
Form1 &ventanaEn(int sala)
{
    Juego &j = *mundo->juego;
    Form1 &f = j.form1();
    for (QWidget *w : j.ventanasVisibles())
        if (w != &f)
            w->hide();
    PruebasAventura prueba(j.aventura());
    prueba.estado().pantalla = qint16(sala);
    Actualizacion u = prueba.verObjetos();
    u.fondo = j.aventura().fondoActual();
    j.aplicar(u);
    f.show();
    QCoreApplication::processEvents();
    return f;
}

// At the timer period, the share of one core the ticks take: time per tick / period.
void cuotaDeCpu(benchmark::State &estado)
{
    estado.counters["cpu_share_percent"] = benchmark::Counter(
        PeriodoRelojMs / 1000.0 / 100.0,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void pintadosPorVuelta(benchmark::State &estado, long antes)
{
    estado.counters["paints_per_iter"] = benchmark::Counter(
        double(mundo->contador.pintados - antes), benchmark::Counter::kAvgIterations);
}

void ticZombi(benchmark::State &estado)
{
    ventanaEn(2);
    const long antes = mundo->contador.pintados;
    for (auto _ : estado) {
        mundo->juego->avanzar(PeriodoRelojMs);
        QCoreApplication::processEvents();  // the paint the moved sprite asks for
    }
    cuotaDeCpu(estado);
    pintadosPorVuelta(estado, antes);
}

void ticFantasma(benchmark::State &estado)
{
    ventanaEn(5);
    const long antes = mundo->contador.pintados;
    for (auto _ : estado) {
        mundo->juego->avanzar(PeriodoRelojMs);
        QCoreApplication::processEvents();
    }
    cuotaDeCpu(estado);
    pintadosPorVuelta(estado, antes);
}

// The baseline: the whole game window painted once, with nothing moved.
void repintarVentana(benchmark::State &estado)
{
    Form1 &f = ventanaEn(2);
    const long antes = mundo->contador.pintados;
    for (auto _ : estado)
        f.repaint();
    pintadosPorVuelta(estado, antes);
}

// The step alone, without any widget.
void soloElPaso(benchmark::State &estado)
{
    Paso p{0, paseoZombi.casa, Mirada::SinCambio};
    for (auto _ : estado) {
        p = darPaso(paseoZombi, p.pasos, p.left);
        benchmark::DoNotOptimize(p);
    }
    cuotaDeCpu(estado);
}

BENCHMARK(repintarVentana)->Unit(benchmark::kMicrosecond);
BENCHMARK(ticZombi)->Unit(benchmark::kMicrosecond);
BENCHMARK(ticFantasma)->Unit(benchmark::kMicrosecond);
BENCHMARK(soloElPaso)->Unit(benchmark::kNanosecond);

// Prints the usual table and keeps each benchmark's CPU seconds per iteration for the
// ratios. The share of a core is shown as the plain percentage it is (the library would
// print an inverted rate with a unit of seconds).
class Informe : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so a saved run reads clean.
    Informe() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        std::vector<Run> copia = runs;
        for (Run &r : copia) {
            if (r.run_type == Run::RT_Iteration && !r.error_occurred && r.iterations > 0)
                tiempos[r.benchmark_name()] = r.cpu_accumulated_time / double(r.iterations);
            const auto cuota = r.counters.find("cpu_share_percent");
            if (cuota != r.counters.end())
                cuota->second = benchmark::Counter(double(cuota->second));
        }
        ConsoleReporter::ReportRuns(copia);
    }
    std::map<std::string, double> tiempos;
};

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Fondos/ and Malos/ are found from the current folder, as when the game is played.
    if (!QDir::setCurrent(QStringLiteral(NUBLERIO_RUN_DIR))) {
        std::fprintf(stderr, "no existe la carpeta %s\n", NUBLERIO_RUN_DIR);
        return 1;
    }
    Mundo m;
    mundo = &m;
    m.juego = std::make_unique<Juego>(m.plataforma);
    m.juego->iniciar();
    m.juego->form1().installEventFilter(&m.contador);
    for (QWidget *w : m.juego->form1().findChildren<QWidget *>())
        w->installEventFilter(&m.contador);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Informe informe;
    benchmark::RunSpecifiedBenchmarks(&informe);

    const auto &t = informe.tiempos;
    const auto base = t.find("repintarVentana");
    if (base != t.end() && base->second > 0) {
        std::printf("\nRatio to a full repaint of the game window (%.1f us):\n", base->second * 1e6);
        for (const char *n : {"ticZombi", "ticFantasma", "soloElPaso"}) {
            const auto it = t.find(n);
            if (it != t.end())
                std::printf("  %-12s %.3gx\n", n, it->second / base->second);
        }
    }
    benchmark::Shutdown();
    mundo = nullptr;
    m.juego.reset();
    if (m.plataforma.mensajes > 0) {
        std::fprintf(stderr, "faltan imágenes en %s\n", NUBLERIO_RUN_DIR);
        return 1;
    }
    return 0;
}
