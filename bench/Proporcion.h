#pragma once
// Runs the registered benchmarks, then prints each one's time as a ratio to its baseline,
// both measured in this run: "name / baseline = ratio".
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

class InformeConProporciones : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration)
                tiempos[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> tiempos;
};

// pares: {benchmark, baseline} by their full names ("BM_X/64").
inline int ejecutarConProporciones(int argc, char **argv,
                                   const std::vector<std::pair<std::string, std::string>> &pares)
{
    benchmark::Initialize(&argc, argv);
    InformeConProporciones informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("\nRatios against the baseline of this run:\n");
    for (const auto &[medido, base] : pares) {
        const auto a = informe.tiempos.find(medido), b = informe.tiempos.find(base);
        if (a != informe.tiempos.end() && b != informe.tiempos.end() && b->second > 0)
            std::printf("  %-40s / %-32s = %8.2f\n", medido.c_str(), base.c_str(), a->second / b->second);
    }
    benchmark::Shutdown();
    return 0;
}
