#pragma once
// The end of every benchmark program: the Google Benchmark table, then the verdict lines.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

// One result line: what, the target, the figure and whether it is met. The verdict is taken on
// the median, so one lucky run cannot pass a figure.
inline bool Verdict(const std::string& what, const char* target, double figure, const char* unit,
                    bool met, const std::string& extra = {}) {
    std::printf("%-52s target %-12s %9.3f %-5s %s%s%s\n", what.c_str(), target, figure, unit,
                met ? "PASS" : "FAIL", extra.empty() ? "" : "  ", extra.c_str());
    std::fflush(stdout);
    return met;
}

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
