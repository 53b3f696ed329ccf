// The share of a core the game takes while an enemy walks, measured the way a player feels
// it: the real game window, its real timers and event loop, for some seconds of wall time,
// with the whole process's CPU time (the accessibility bridge talks to the bus from a
// thread of its own). Walking in room 2 is compared with standing in room 1, in the same
// run. Run it with and without an accessibility bus (bench/paseo_con_bus.sh does both);
// the bus is what a screen-reader user always has.
//
//   bench_paseo_cuota [--segundos=10] [--pintadas] [benchmark flags]
// --pintadas lists, after each pass, the paint events each widget got and their pixels.
#include "core/PruebasAventura.h"
#include "desktop/Form1.h"
#include "desktop/Juego.h"
#include "desktop/Plataforma.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMap>
#include <QPainter>
#include <QPaintEvent>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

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

// With --pintadas: which widgets paint and how many pixels, so that a pass tells what a
// step repaints besides the sprite's two places.
class Pintadas : public QObject {
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            auto &c = cuenta[o->objectName().isEmpty() ? o->metaObject()->className() : o->objectName()];
            ++c.first;
            for (const QRect &r : static_cast<QPaintEvent *>(e)->region())
                c.second += long(r.width()) * r.height();
        }
        return false;
    }
    void informar(const char *pasada)
    {
        for (auto it = cuenta.cbegin(); it != cuenta.cend(); ++it)
            std::printf("  %s: %s painted %ld times, %ld pixels\n", pasada, qPrintable(it.key()),
                        it.value().first, it.value().second);
        cuenta.clear();
    }
    QMap<QString, std::pair<long, long>> cuenta;
};

struct Mundo {
    PlataformaMedida plataforma;
    std::unique_ptr<Pintadas> pintadas;
    std::unique_ptr<Juego> juego;
    double segundos = 10;
    long tics = 0;  // ticks the game's real clock gave
};
Mundo *mundo = nullptr;

double cpuDelProceso()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) +
           double(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
}

// The event loop, left alone for `segundos`: timers, paints and the bus do what they do.
void dejarCorrer(double segundos)
{
    QEventLoop bucle;
    QTimer::singleShot(int(segundos * 1000), &bucle, &QEventLoop::quit);
    bucle.exec();
}

// The game window alone on screen in `sala`, its room picture, enemies and clocks as the
// rule book has them there, warmed up for a second (sprites read, first paints done).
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
    dejarCorrer(1.0);
    return f;
}

// The event loop left alone for the pass: the process's CPU time over the wall time, and
// the ticks the clock gave meanwhile.
void medir(benchmark::State &estado, const char *pasada)
{
    const long tics0 = mundo->tics;
    if (mundo->pintadas)
        mundo->pintadas->cuenta.clear();
    double cpu = 0, pared = 0;
    for (auto _ : estado) {
        QElapsedTimer reloj;
        reloj.start();
        const double antes = cpuDelProceso();
        dejarCorrer(mundo->segundos);
        cpu += cpuDelProceso() - antes;
        pared += double(reloj.nsecsElapsed()) / 1e9;
    }
    estado.counters["cpu_share_percent"] = 100.0 * cpu / pared;
    estado.counters["ticks"] = double(mundo->tics - tics0);
    if (mundo->pintadas)
        mundo->pintadas->informar(pasada);
}

void enSala(benchmark::State &estado, int sala)
{
    Form1 &f = ventanaEn(sala);
    medir(estado, sala == 1 ? "standing" : "walking");
    f.hide();
    // Every clock stopped, so the next pass starts still.
    PruebasAventura prueba(mundo->juego->aventura());
    prueba.ponerReloj(Reloj::Timer1, false);
    prueba.ponerReloj(Reloj::Timer2, false);
    Actualizacion u;
    u.figuras = true;
    mundo->juego->aplicar(u);
}

void pieEnSala1(benchmark::State &estado) { enSala(estado, 1); }
void paseoEnSala2(benchmark::State &estado) { enSala(estado, 2); }

// The floor Qt sets for a walk: a bare window of the game window's size holding a room
// picture of the same size, over which the same sprite steps the same distance at the
// same period, repainting only its old and new places. No controls, no rule book.
class PaseoDesnudo : public QWidget {
public:
    PaseoDesnudo(QWidget *ventana, const QPixmap &fondo, const QPixmap &sprite)
        : QWidget(ventana), fondo_(fondo), sprite_(sprite)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(fondo.deviceIndependentSize().toSize());
        reloj_.setInterval(PeriodoRelojMs);
        reloj_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&reloj_, &QTimer::timeout, this, [this] {
            const QRect antes(esquina_, sprite_.deviceIndependentSize().toSize());
            // Steps of 50 twips (3 or 4 pixels), back and forth across the picture.
            paso_ += sentido_;
            if (paso_ <= 0 || paso_ >= 120)
                sentido_ = -sentido_;
            esquina_.setX(20 + paso_ * PasoTwips / TwipsPorPixel);
            update(antes.united(QRect(esquina_, antes.size())));
            ++mundo->tics;
        });
    }
    QTimer reloj_;

protected:
    void paintEvent(QPaintEvent *e) override
    {
        QPainter p(this);
        for (const QRect &r : e->region())
            p.drawPixmap(r, fondo_, QRectF(r.topLeft() * fondo_.devicePixelRatio(), r.size() * fondo_.devicePixelRatio()));
        p.drawPixmap(esquina_, sprite_);
    }

private:
    QPixmap fondo_, sprite_;
    QPoint esquina_{20, 300};
    int paso_ = 0, sentido_ = 1;
};

void paseoDesnudo(benchmark::State &estado)
{
    Juego &j = *mundo->juego;
    for (QWidget *w : j.ventanasVisibles())
        w->hide();
    const qreal ratio = j.form1().devicePixelRatioF();
    QWidget ventana;
    ventana.resize(j.form1().size());
    // Room 2's picture and its walker's sprite, as the game shows them.
    const Sala &sala = *salaNumero(2);
    const char *sprite = "";
    for (const Figura &f : sala.figuras)
        if (f.paseo)
            sprite = f.paseo->ficheroIzquierda;
    PaseoDesnudo escena(&ventana, j.dibujos().fondo(qs(sala.fondo), ratio).pixmap,
                        j.dibujos().sprite(QString::fromLatin1(sprite), ratio));
    escena.move(j.form1().Image1->pos());
    ventana.show();
    escena.reloj_.start();
    dejarCorrer(1.0);
    medir(estado, "bare walk");
}

// One pass each: every pass is already many seconds of ticks.
BENCHMARK(pieEnSala1)->Iterations(1)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(paseoDesnudo)->Iterations(1)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(paseoEnSala2)->Iterations(1)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

class Informe : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so a saved run reads clean.
    Informe() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        // One pass each, or with --benchmark_repetitions the median of the passes.
        for (const Run &r : runs) {
            const bool mediana = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            const auto c = r.counters.find("cpu_share_percent");
            if (c == r.counters.end() || (r.run_type != Run::RT_Iteration && !mediana))
                continue;
            if (mediana || !medianas.contains(r.run_name.function_name))
                cuota[r.run_name.function_name] = double(c->second);
            if (mediana)
                medianas.insert(r.run_name.function_name);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> cuota;
    std::set<std::string> medianas;
};

}  // namespace

int main(int argc, char **argv)
{
    Mundo m;
    bool pintadas = false;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--segundos=", 11) == 0 || std::strcmp(argv[i], "--pintadas") == 0) {
            if (argv[i][2] == 's')
                m.segundos = std::atof(argv[i] + 11);
            else
                pintadas = true;
            for (int j = i; j < argc - 1; ++j)
                argv[j] = argv[j + 1];
            --argc;
            --i;
        }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!QDir::setCurrent(QStringLiteral(NUBLERIO_RUN_DIR))) {
        std::fprintf(stderr, "no existe la carpeta %s\n", NUBLERIO_RUN_DIR);
        return 1;
    }
    mundo = &m;
    if (pintadas) {
        m.pintadas = std::make_unique<Pintadas>();
        app.installEventFilter(m.pintadas.get());
    }
    m.juego = std::make_unique<Juego>(m.plataforma);
    m.juego->iniciar();
    QObject::connect(&m.juego->reloj(), &QTimer::timeout, [&m] { ++m.tics; });
    // The bridge asks the bus for its address without blocking: give it a moment.
    dejarCorrer(0.5);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::printf("platform %s, accessibility %s, %.1f s a pass\n", qPrintable(QGuiApplication::platformName()),
                QAccessible::isActive() ? "on" : "off", m.segundos);
    std::fflush(stdout);
    Informe informe;
    benchmark::RunSpecifiedBenchmarks(&informe);

    const auto pie = informe.cuota.find("pieEnSala1"), paseo = informe.cuota.find("paseoEnSala2"),
               desnudo = informe.cuota.find("paseoDesnudo");
    if (pie != informe.cuota.end() && paseo != informe.cuota.end()) {
        std::printf("\nShare of a core, accessibility %s: standing in room 1 %.3f %%, walking in room 2 %.3f %%",
                    QAccessible::isActive() ? "on" : "off", pie->second, paseo->second);
        if (desnudo != informe.cuota.end())
            std::printf(", bare walk %.3f %%", desnudo->second);
        std::printf("\nWalking - standing: %.3f %% of a core\n", paseo->second - pie->second);
        if (pie->second > 0)
            std::printf("Ratio walking / standing: %.2fx\n", paseo->second / pie->second);
        if (desnudo != informe.cuota.end() && desnudo->second > 0)
            std::printf("Ratio walking / bare walk: %.2fx\n", paseo->second / desnudo->second);
    }
    benchmark::Shutdown();
    mundo = nullptr;
    m.juego.reset();
    return m.plataforma.mensajes > 0 ? 1 : 0;
}
