// Start-up cost of big tile sets: the pencil look of one tile, and a catalogue of 5,000 tiles
// loaded cold (no pencil cache: every look computed and saved, and the pictures and control
// files dropped from the page cache with posix_fadvise, as after a reboot) and warm (cache
// present, every file in the page cache).
// Targets: 40 us or less per pencil look on one core; cold at most twice warm on 2 cores.

#include <benchmark/benchmark.h>
#include <fcntl.h>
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
#include <thread>
#include <vector>

#include "pencil_look.h"
#include "tile_sets.h"

namespace fs = std::filesystem;

namespace {
// Has to stay a multiple of 5: the constructor below writes kTiles / 5 tiles for each of five
// sets. With 5,003 it would write 5 x 1,000 = 5,000, while LoadCatalogue would still expect 5,003.
constexpr int kTiles = 5000;

// A tile a set could hold: a few coloured shapes with noise, so edges and flat areas mix.
QImage SampleTile(unsigned seed) {
    // The standard fixes the output of mt19937 for a given seed, so a tile number gives the same
    // picture in every run and figures can be compared.
    std::mt19937 random(seed);
    QImage image(40, 40, QImage::Format_RGB32);
    const int r0 = random() % 256, g0 = random() % 256, b0 = random() % 256;
    // The centre can be any pixel, so the border may cut the disc; the radius is 6 to 19.
    const int cx = random() % 40, cy = random() % 40, radius = 6 + random() % 14;
    const int band = random() % 40;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            int r = r0, g = g0, b = b0;
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < radius * radius) {
                r = 255 - r;
                g = 255 - g / 2;
            }
            // Three columns, band + 1 to band + 3, drawn over the disc; fewer fit from band 37 on,
            // and none at 39.
            if (x > band && x < band + 4) r = g = b = 30;
            // One value from -16 to 16 shifts all three channels alike. The cast comes before the
            // subtraction because random() is unsigned and a small remainder less 16 would wrap.
            const int noise = static_cast<int>(random() % 33) - 16;
            // qRgb keeps only the low 8 bits, so without the clamp 250 + 16 = 266 would turn into
            // 10.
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
    std::vector<fs::path> Files;  // pictures and control files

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
                Files.push_back(Folders.TilesFolder / folder / (name + ".bmp"));
                SampleTile(static_cast<unsigned>(n))
                    .convertToFormat(QImage::Format_RGB888)
                    .save(QString::fromStdString(Files.back().string()), "BMP");
                char line[64];
                std::snprintf(line, sizeof line, "%4d %s\\%s.bmp\r\n", n, folder.c_str(),
                              name.c_str());
                text += line;
            }
            text += "# end\r\n";
            Files.push_back(Folders.TilesFolder / ("set" + std::to_string(set) + ".txt"));
            std::ofstream(Files.back(), std::ios::binary) << text;
        }
        ::sync();  // only clean pages can be dropped from the page cache
    }
    // Drops every picture and control file from the page cache: the next load reads the disk.
    void DropFromPageCache() const {
        for (const fs::path& file : Files) {
            const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) continue;
            ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
            ::close(fd);
        }
    }
    ~TBenchSet() { fs::remove_all(Home); }
};

// Built on the first call, so a run filtered to the pencil benchmark writes no tiles. The folder
// is removed when main has returned.
TBenchSet& BenchSet() {
    static TBenchSet set;
    return set;
}

// Keys look like "cold2" or "warm0", the number being the Arg. main builds the same keys again, so
// change both places together.
std::map<std::string, double> g_seconds;  // median time of a catalogue load by benchmark name
// Stays 0 when the benchmark was filtered out, and main then gives no verdict on it.
double g_pencilUs = 0;                    // time of one pencil look

void BM_MakePencilLook(benchmark::State& state) {
    std::vector<QImage> tiles;
    for (unsigned i = 0; i < 64; ++i) tiles.push_back(SampleTile(i));
    TPencilRandom random(1);
    std::size_t i = 0;
    // The library's own timing goes to its report, so main needs this second measurement. The
    // library may call the function several times with more iterations; the last call leaves its
    // figure.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(MakePencilLook(tiles[i++ % tiles.size()], random));
    }
    g_pencilUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                     .count() /
                 double(state.iterations());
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
    std::vector<double> times;
    int run = 0;
    for (auto _ : state) {
        if (cold) {
            // A fresh cache folder each time, as on a first start (deleting thousands of files
            // just before would slow down creating new ones). All go with the bench folder.
            folders.PencilDrawingFolder =
                set.Home / ("PencilDrawingCold" + std::to_string(state.range(0)) + "_" +
                            std::to_string(run++));
            set.DropFromPageCache();
        }
        const auto start = std::chrono::steady_clock::now();
        TTileCatalogue catalogue;
        LoadTileSets(catalogue, folders, options);
        times.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (catalogue.HandDrawnList.size() != kTiles) state.SkipWithError("tiles missing");
    }
    std::sort(times.begin(), times.end());
    g_seconds[std::string(cold ? "cold" : "warm") + std::to_string(state.range(0))] =
        times[times.size() / 2];
    state.counters["tiles"] = kTiles;
}

void BM_CatalogueCold(benchmark::State& state) {
    LoadCatalogue(state, true);
}
void BM_CatalogueWarm(benchmark::State& state) {
    LoadCatalogue(state, false);
}
// Real time is reported because the loading runs on worker threads, whose work the main thread's
// CPU time would miss.
BENCHMARK(BM_CatalogueCold)
    ->Arg(1)
    ->Arg(2)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);
// The Args match the cold ones, since main needs both medians of a thread count for a ratio.
BENCHMARK(BM_CatalogueWarm)
    ->Arg(1)
    ->Arg(2)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);
}  // namespace

// Returns 0 when no measured target was missed, which includes a run where filters left nothing to
// judge, and 1 for a missed target or an unknown argument.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // hardware_concurrency may return 0 when the count is unknown.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::printf(
        "bench_tiles on %u cores: pencil look <= 40 us per tile on one core; catalogue of %d "
        "tiles, cold (no cache) <= 2 x warm on 2 threads (Arg = threads, 0 = one per core); "
        "medians of 10 loads\n",
        cores, kTiles);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bool ok = true;
    auto verdict = [&](const std::string& what, const char* target, double figure, const char* unit,
                       bool met) {
        std::printf("%-52s target %-12s %9.2f %-5s %s\n", what.c_str(), target, figure, unit,
                    met ? "PASS" : "FAIL");
        ok &= met;
    };
    std::printf("\nbench_tiles summary, %u cores\n", cores);
    if (g_pencilUs > 0)
        verdict("pencil look of one tile, one core", "<= 40 us", g_pencilUs, "us",
                g_pencilUs <= 40);
    for (const char* threads : {"2", "1", "0"}) {
        const auto cold = g_seconds.find(std::string("cold") + threads);
        const auto warm = g_seconds.find(std::string("warm") + threads);
        // A filter can leave out one half of the pair, and then there is no ratio to print.
        if (cold == g_seconds.end() || warm == g_seconds.end()) continue;
        const double ratio = cold->second / warm->second;
        const std::string label =
            std::string(threads) == "0"
                ? std::to_string(cores) + " threads (one per core)"
                : std::string(threads) + " thread" + (std::string(threads) == "1" ? "" : "s");
        char what[96];
        std::snprintf(what, sizeof what, "catalogue cold / warm, %s (%.0f / %.0f ms)",
                      label.c_str(), cold->second * 1e3, warm->second * 1e3);
        // Only two threads have a target: 900 ms cold over 500 ms warm is 1.80 and passes. The
        // other ratios are printed without touching ok.
        if (std::string(threads) == "2")
            verdict(what, "<= 2.00", ratio, "x", ratio <= 2);
        else
            std::printf("%-52s %-19s %9.2f x     (no target)\n", what, "", ratio);
    }
    std::fflush(stdout);
    return ok ? 0 : 1;
}
