// Start-up cost of big tile sets: the pencil look of one tile, and a catalogue of 5,000 tiles
// loaded cold (no pencil cache: every look computed and saved) and warm (cache present).
// Targets: 40 us or less per pencil look on one core; cold at most twice warm on 2 cores.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "pencil_look.h"
#include "tile_sets.h"

namespace fs = std::filesystem;

namespace {
constexpr int kTiles = 5000;

// A tile a set could hold: a few coloured shapes with noise, so edges and flat areas mix.
QImage SampleTile(unsigned seed) {
    std::mt19937 random(seed);
    QImage image(40, 40, QImage::Format_RGB32);
    const int r0 = random() % 256, g0 = random() % 256, b0 = random() % 256;
    const int cx = random() % 40, cy = random() % 40, radius = 6 + random() % 14;
    const int band = random() % 40;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            int r = r0, g = g0, b = b0;
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < radius * radius) {
                r = 255 - r;
                g = 255 - g / 2;
            }
            if (x > band && x < band + 4) r = g = b = 30;
            const int noise = static_cast<int>(random() % 33) - 16;
            image.setPixel(x, y,
                           qRgb(std::clamp(r + noise, 0, 255), std::clamp(g + noise, 0, 255),
                                std::clamp(b + noise, 0, 255)));
        }
    }
    return image;
}

struct TBenchSet {
    fs::path Home;
    TTileFolders Folders;

    TBenchSet() {
        Home = fs::temp_directory_path() / ("qal_bench_tiles_" + std::to_string(::getpid()));
        Folders = {Home, Home / "Tiles", Home / "PencilDrawing"};
        // Five sets of 1,000 tiles in 50 folders, written the way the tile-set editor does.
        for (int set = 0; set < 5; ++set) {
            std::string text = "# bench\r\nMORVANETILESET\r\nSETAUTHOR bench\r\nSETNAME Sada " +
                               std::to_string(set) + "\r\n#\r\n#\r\n";
            for (int i = 0; i < kTiles / 5; ++i) {
                const int n = set * (kTiles / 5) + i + 1;
                const std::string folder = "Folder" + std::to_string(n % 50);
                const std::string name = "tile" + std::to_string(n);
                fs::create_directories(Folders.TilesFolder / folder);
                SampleTile(static_cast<unsigned>(n))
                    .convertToFormat(QImage::Format_RGB888)
                    .save(QString::fromStdString(
                              (Folders.TilesFolder / folder / (name + ".bmp")).string()),
                          "BMP");
                char line[64];
                std::snprintf(line, sizeof line, "%4d %s\\%s.bmp\r\n", n, folder.c_str(),
                              name.c_str());
                text += line;
            }
            text += "# end\r\n";
            std::ofstream(Folders.TilesFolder / ("set" + std::to_string(set) + ".txt"),
                          std::ios::binary)
                << text;
        }
    }
    ~TBenchSet() { fs::remove_all(Home); }
};

TBenchSet& BenchSet() {
    static TBenchSet set;
    return set;
}

std::map<std::string, double> g_seconds;  // mean time per catalogue load by benchmark name

void BM_MakePencilLook(benchmark::State& state) {
    std::vector<QImage> tiles;
    for (unsigned i = 0; i < 64; ++i) tiles.push_back(SampleTile(i));
    TPencilRandom random(1);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MakePencilLook(tiles[i++ % tiles.size()], random));
    }
}
BENCHMARK(BM_MakePencilLook)->Unit(benchmark::kMicrosecond);

void LoadCatalogue(benchmark::State& state, bool cold) {
    TBenchSet& set = BenchSet();
    TTileLoadOptions options;
    options.Threads = static_cast<int>(state.range(0));
    TTileFolders folders = set.Folders;
    // The warm run needs a cache, the cold one none.
    if (!cold && !fs::exists(folders.PencilDrawingFolder / "Folder0")) {
        TTileCatalogue catalogue;
        LoadTileSets(catalogue, folders, options);
    }
    double total = 0;
    int run = 0;
    for (auto _ : state) {
        if (cold) {
            // A fresh cache folder each time, as on a first start (deleting thousands of files
            // just before would slow down creating new ones). All go with the bench folder.
            folders.PencilDrawingFolder =
                set.Home / ("PencilDrawingCold" + std::to_string(state.range(0)) + "_" +
                            std::to_string(run++));
        }
        const auto start = std::chrono::steady_clock::now();
        TTileCatalogue catalogue;
        LoadTileSets(catalogue, folders, options);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (catalogue.HandDrawnList.size() != kTiles) state.SkipWithError("tiles missing");
    }
    g_seconds[std::string(cold ? "cold" : "warm") + std::to_string(state.range(0))] =
        total / double(state.iterations());
    state.counters["tiles"] = kTiles;
}

void BM_CatalogueCold(benchmark::State& state) {
    LoadCatalogue(state, true);
}
void BM_CatalogueWarm(benchmark::State& state) {
    LoadCatalogue(state, false);
}
BENCHMARK(BM_CatalogueCold)
    ->Arg(1)
    ->Arg(2)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_CatalogueWarm)
    ->Arg(1)
    ->Arg(2)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::printf("MakePencilLook: target 40 us per tile on one core\n");
    std::printf(
        "Catalogue of %d tiles, cold (no cache) and warm: target cold <= 2 x warm on 2 "
        "threads (Arg = threads, 0 = one per core)\n",
        kTiles);
    benchmark::RunSpecifiedBenchmarks();
    for (const char* threads : {"1", "2", "0"}) {
        const auto cold = g_seconds.find(std::string("cold") + threads);
        const auto warm = g_seconds.find(std::string("warm") + threads);
        if (cold == g_seconds.end() || warm == g_seconds.end()) continue;
        std::printf("threads %s: cold %.0f ms, warm %.0f ms, cold/warm %.2f (target <= 2.00)\n",
                    threads, cold->second * 1e3, warm->second * 1e3, cold->second / warm->second);
    }
    benchmark::Shutdown();
    return 0;
}
