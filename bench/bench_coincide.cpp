// The matcher on a typical order and on long input, against a single upper-casing pass over
// the same text by Qt; and how its time grows with the length of the input.
#include "Proporcion.h"
#include "core/Texto.h"

#include <QString>

namespace {

QString ordenLarga(qsizetype n)
{
    // Words from the game's vocabulary, accents and punctuation, cut to n characters.
    const QString trozo = QStringLiteral("Agarrar el diario, ver la bañera. observar cuadro ");
    QString t;
    t.reserve(n + trozo.size());
    while (t.size() < n)
        t += trozo;
    t.truncate(n);
    return t;
}

void BM_OrdenTipica(benchmark::State &estado)
{
    const std::string patron = "COGER DIARIO", texto = "coger el diario";
    for (auto _ : estado)
        benchmark::DoNotOptimize(Coincide(patron, texto));
}
BENCHMARK(BM_OrdenTipica);

void BM_BaseTipica(benchmark::State &estado)
{
    const QString texto = QStringLiteral("coger el diario");
    for (auto _ : estado)
        benchmark::DoNotOptimize(texto.toUpper());
}
BENCHMARK(BM_BaseTipica);

void BM_Coincide(benchmark::State &estado)
{
    const std::string patron = "LANZAR PISTOLA ZOMBI";
    const std::string texto = ordenLarga(estado.range(0)).toStdString();
    for (auto _ : estado)
        benchmark::DoNotOptimize(Coincide(patron, texto));
    estado.SetComplexityN(estado.range(0));
}
BENCHMARK(BM_Coincide)->RangeMultiplier(4)->Range(625, 160000)->Arg(10000)->Complexity();

void BM_BaseMayusculas(benchmark::State &estado)
{
    const QString texto = ordenLarga(estado.range(0));
    for (auto _ : estado)
        benchmark::DoNotOptimize(texto.toUpper());
}
BENCHMARK(BM_BaseMayusculas)->Arg(10000);

}  // namespace

int main(int argc, char **argv)
{
    return ejecutarConProporciones(argc, argv,
                                   {{"BM_OrdenTipica", "BM_BaseTipica"},
                                    {"BM_Coincide/10000", "BM_BaseMayusculas/10000"},
                                    {"BM_Coincide/160000", "BM_Coincide/10000"}});
}
