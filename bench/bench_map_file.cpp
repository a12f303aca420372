// Map file speed: saving and loading a map of 20 floors of 200 x 200 squares with runs of equal
// squares and columns and some noise, and how loading scales to a map four times larger.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

#include "file_io.h"
#include "map_file.h"

namespace fs = std::filesystem;

namespace {
constexpr double kLoadTarget = 50;   // MB/s
constexpr double kSaveTarget = 100;  // MB/s
constexpr double kRatioLimit = 5;

// Columns come in stretches of equal columns (walls, corridors); inside a column squares come in
// runs; a few squares carry a legend, another status or a random tile.
TMorvaneMap RealisticMap(int floors, int side, unsigned seed) {
    std::mt19937 rng(seed);
    TMorvaneMap map;
    InitMap(map, "Benchmark", "Velky hrad");
    for (int f = 0; f < floors; ++f) {
        InsertFloor(map, "Patro " + std::to_string(f + 1), side, -1, side);
        TSquares& squares = map.Floors.back().Squares;
        for (int x = 0; x < side; ++x) {
            if (x > 0 && rng() % 4 == 0) {
                squares[x] = squares[x - 1];
                continue;
            }
            for (int y = 0; y < side;) {
                const int run = 1 + static_cast<int>(rng() % 12);
                const TSquare sq{static_cast<uint16_t>(1 + rng() % 40),
                                 static_cast<uint16_t>(rng() % 2 ? ssNormal : ssPencil)};
                for (int k = 0; k < run && y < side; ++k, ++y) squares[x][y] = sq;
            }
            for (int n = 0; n < side / 20; ++n) {
                TSquare& sq = squares[x][rng() % side];
                sq.Surface = static_cast<uint16_t>(rng() % 3000);
                if (rng() % 8 == 0) sq.LegendIndex = static_cast<uint16_t>(1 + rng() % 50);
                if (rng() % 8 == 0) sq.Status = ssMixed;
            }
        }
    }
    for (int i = 1; i <= 50; ++i)
        map.Legends.push_back({"Legenda " + std::to_string(i), static_cast<uint8_t>(i)});
    return map;
}

struct TFixture {
    fs::path Folder;
    fs::path Small;
    fs::path Large;
    std::size_t SmallBytes = 0;
    std::size_t LargeBytes = 0;
    TMorvaneMap SmallMap;

    TFixture() {
        Folder = fs::temp_directory_path() / ("qal_bench_map_" + std::to_string(::getpid()));
        fs::create_directories(Folder);
        SmallMap = RealisticMap(20, 200, 1);
        Small = Folder / "small.arm";
        Large = Folder / "large.arm";
        SaveMapFile(SmallMap, Small);
        SaveMapFile(RealisticMap(20, 400, 2), Large);
        SmallBytes = fs::file_size(Small);
        LargeBytes = fs::file_size(Large);
    }
    ~TFixture() { fs::remove_all(Folder); }
};

TFixture& Fixture() {
    static TFixture fixture;
    return fixture;
}

void BM_MapFileText(benchmark::State& state) {
    const TFixture& f = Fixture();
    for (auto _ : state) benchmark::DoNotOptimize(MapFileText(f.SmallMap));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.SmallBytes));
}

void BM_SaveMapFile(benchmark::State& state) {
    const TFixture& f = Fixture();
    const fs::path out = f.Folder / "saved.arm";
    for (auto _ : state) SaveMapFile(f.SmallMap, out);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.SmallBytes));
}

void BM_LoadMapFile(benchmark::State& state) {
    const TFixture& f = Fixture();
    const bool large = state.range(0) != 0;
    for (auto _ : state) {
        TMorvaneMap map;
        if (LoadMapFile(large ? f.Large : f.Small, map, f.Folder) != 0)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(map);
    }
    state.SetBytesProcessed(
        static_cast<int64_t>(state.iterations() * (large ? f.LargeBytes : f.SmallBytes)));
}

BENCHMARK(BM_MapFileText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveMapFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMapFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Median of a few runs, in seconds.
template <class F>
double MedianTime(F&& f, bool coldHeap) {
    std::vector<double> times;
    for (int i = 0; i < 9; ++i) {
        // Every load starts with the heap handed back to the system, as the first load in a
        // fresh editor does; otherwise the allocator keeps the small map's memory between runs
        // but not the large map's, and the ratio would measure that instead of the reader.
        if (coldHeap) malloc_trim(0);
        const auto start = std::chrono::steady_clock::now();
        f();
        times.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + 4, times.end());
    return times[4];
}
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const TFixture& f = Fixture();
    // Each load gets a fresh map, as the editor's open command does.
    const double load = MedianTime(
        [&] {
            TMorvaneMap map;
            LoadMapFile(f.Small, map, f.Folder);
        },
        true);
    const double loadLarge = MedianTime(
        [&] {
            TMorvaneMap map;
            LoadMapFile(f.Large, map, f.Folder);
        },
        true);
    const double text =
        MedianTime([&] { benchmark::DoNotOptimize(MapFileText(f.SmallMap)); }, false);
    const double save = MedianTime([&] { SaveMapFile(f.SmallMap, f.Folder / "saved.arm"); }, false);
    const double mb = static_cast<double>(f.SmallBytes) / 1e6;
    std::printf("\nMap of 20 floors of 200 x 200 squares: %.2f MB file\n", mb);
    std::printf("load: %7.1f MB/s  (target >= %.0f MB/s)\n", mb / load, kLoadTarget);
    std::printf("save: %7.1f MB/s  (target >= %.0f MB/s; the file text alone %.1f MB/s)\n",
                mb / save, kSaveTarget, mb / text);
    std::printf("load time of a map 4x larger (%.2f MB) / this map: %.2f  (target < %.0f)\n",
                static_cast<double>(f.LargeBytes) / 1e6, loadLarge / load, kRatioLimit);
    benchmark::Shutdown();
    return 0;
}
