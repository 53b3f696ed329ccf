#pragma once
// Runs the registered benchmarks, then prints each one's time (and its peak memory, where
// it reports one as the counter rss_kib) as a ratio to its baseline, both measured in this
// run. With --benchmark_repetitions the medians are compared.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

class InformeConProporciones : public benchmark::ConsoleReporter {
public:
    struct Cifras {
        double tiempo = 0;
        double memoria = 0;
        bool mediana = false;
    };

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs) {
            const bool esMediana = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type != Run::RT_Iteration && !esMediana)
                continue;
            Cifras &c = cifras[r.run_name.str()];
            if (c.mediana && !esMediana)
                continue;
            c.tiempo = r.GetAdjustedRealTime();
            const auto m = r.counters.find("rss_kib");
            c.memoria = m != r.counters.end() ? double(m->second) : 0;
            c.mediana = esMediana;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, Cifras> cifras;
};

// pares: {benchmark, baseline} by their names without aggregate suffix ("BM_X/64").
inline int ejecutarConProporciones(int argc, char **argv,
                                   const std::vector<std::pair<std::string, std::string>> &pares)
{
    benchmark::Initialize(&argc, argv);
    InformeConProporciones informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("\nRatios against the baseline of this run:\n");
    for (const auto &[medido, base] : pares) {
        const auto a = informe.cifras.find(medido), b = informe.cifras.find(base);
        if (a == informe.cifras.end() || b == informe.cifras.end() || b->second.tiempo <= 0)
            continue;
        std::printf("  %-40s / %-32s time %6.2f", medido.c_str(), base.c_str(),
                    a->second.tiempo / b->second.tiempo);
        if (a->second.memoria > 0 && b->second.memoria > 0)
            std::printf("   peak memory %6.2f", a->second.memoria / b->second.memoria);
        std::printf("\n");
    }
    benchmark::Shutdown();
    return 0;
}
