#pragma once
// The end of every benchmark program: the Google Benchmark table, then the verdict lines.

#include <benchmark/benchmark.h>

#include <string>

// --summary_only: the verdict lines alone; --no_summary: the benchmark table alone. True when
// every verdict passed (or none was asked for).
template <typename Summary>
bool RunBenchmarksThenSummary(int& argc, char** argv, Summary summary) {
    benchmark::Initialize(&argc, argv);
    bool table = true, verdicts = true;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--summary_only") table = false;
        if (std::string(argv[i]) == "--no_summary") verdicts = false;
    }
    if (table) benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return !verdicts || summary();
}
