// Map file speed, in wall time on one core: saving (the atomic write with its fsync included)
// and loading (the load log included) two maps of 20 floors of 200 x 200 squares, and how both
// grow with a map four times larger; then single floors of 250 x 250 to 4000 x 4000 squares,
// where every buffer of a load or save would grow with the floor if any did.
// The 20-floor maps: "mixed", stretches of equal columns and runs of squares with some noise,
// and "run-heavy", long runs and many repeated columns, as walls, corridors and open ground
// give. The single floors: "random", every square a random one of 256 tiles (no runs, the
// largest file a floor can make), and "noisy", the mixed shape on one floor.
// A save without fsync is the same save into a tmpfs folder (/dev/shm), where syncing costs
// nothing; the fsync's cost is the difference to the save on disk, shown apart.
// Targets: load and save >= 150 MB/s on the 20-floor maps; on single floors load (a fresh
// process each) and save without fsync >= 300 MB/s; 4x the squares <= 4.5x the time.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench_main.h"
#include "file_io.h"
#include "heap_policy.h"
#include "map_file.h"

namespace fs = std::filesystem;

namespace {
constexpr double kSpeedTarget = 150;  // MB/s
constexpr double kFloorSpeedTarget = 300;  // MB/s, single floors
constexpr double kRatioLimit = 4.5;
constexpr int kSides[] = {250, 500, 1000, 2000, 4000};

struct TShape {
    const char* Name;
    int CopyOneIn;  // a column repeats the one before it one time in this many
    int MaxRun;     // runs of equal squares are 1 .. MaxRun long
    int NoisePer;   // one random square per this many squares of a column
};
const TShape Mixed{"mixed", 4, 12, 20};
const TShape RunHeavy{"run-heavy", 3, 30, 50};

TMorvaneMap MakeMap(const TShape& shape, int floors, int side, unsigned seed) {
    std::mt19937 rng(seed);
    TMorvaneMap map;
    InitMap(map, "Benchmark", "Velky hrad");
    for (int f = 0; f < floors; ++f) {
        InsertFloor(map, "Patro " + std::to_string(f + 1), side, -1, side);
        TSquares& squares = map.Floors.back().Squares;
        for (int x = 0; x < side; ++x) {
            if (x > 0 && rng() % shape.CopyOneIn == 0) {
                squares[x] = squares[x - 1];
                continue;
            }
            for (int y = 0; y < side;) {
                const int run = 1 + static_cast<int>(rng() % shape.MaxRun);
                const TSquare sq{static_cast<uint16_t>(1 + rng() % 40),
                                 static_cast<uint16_t>(rng() % 2 ? ssNormal : ssPencil)};
                for (int k = 0; k < run && y < side; ++k, ++y) squares[x][y] = sq;
            }
            for (int n = 0; n < side / shape.NoisePer; ++n) {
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

// One side x side floor of random squares out of 256 tiles, states and a legend now and then.
TMorvaneMap MakeRandomFloor(int side, unsigned seed) {
    std::mt19937 rng(seed);
    TMorvaneMap map;
    InitMap(map, "Benchmark", "Velky hrad");
    InsertFloor(map, "Patro 1", side, -1, side);
    for (TSquareFlight& column : map.Floors.back().Squares)
        for (TSquare& sq : column) {
            const uint32_t r = rng();
            sq.Surface = static_cast<uint16_t>(1 + (r & 255));
            sq.Status = static_cast<uint16_t>((r >> 8) % 4);
            if ((r >> 16) % 16 == 0) sq.LegendIndex = static_cast<uint16_t>(1 + (r >> 20) % 50);
        }
    for (int i = 1; i <= 50; ++i)
        map.Legends.push_back({"Legenda " + std::to_string(i), static_cast<uint8_t>(i)});
    return map;
}

struct TCase {
    const TShape* Shape;
    TMorvaneMap Map, Large;
    fs::path File, LargeFile;
    double Bytes = 0, LargeBytes = 0;  // MB
};

struct TFixture {
    fs::path Folder;
    std::vector<TCase> Cases;

    TFixture() {
        Folder = fs::temp_directory_path() / ("qal_bench_map_" + std::to_string(::getpid()));
        fs::create_directories(Folder);
        unsigned seed = 1;
        for (const TShape* shape : {&Mixed, &RunHeavy}) {
            TCase c;
            c.Shape = shape;
            c.Map = MakeMap(*shape, 20, 200, seed++);
            c.Large = MakeMap(*shape, 20, 400, seed++);
            c.File = Folder / (std::string(shape->Name) + ".arm");
            c.LargeFile = Folder / (std::string(shape->Name) + "_4x.arm");
            SaveMapFile(c.Map, c.File);
            SaveMapFile(c.Large, c.LargeFile);
            c.Bytes = static_cast<double>(fs::file_size(c.File)) / 1e6;
            c.LargeBytes = static_cast<double>(fs::file_size(c.LargeFile)) / 1e6;
            Cases.push_back(std::move(c));
        }
    }
    ~TFixture() { fs::remove_all(Folder); }
};

TFixture& Fixture() {
    static TFixture fixture;
    return fixture;
}

void Load(const fs::path& file, const fs::path& logFolder) {
    TMorvaneMap map;  // a fresh map each time, as the editor's open command has
    if (LoadMapFile(file, map, logFolder) != 0) std::fprintf(stderr, "load failed\n");
}

// Arg: the case (0 mixed, 1 run-heavy).
void BM_SaveMapFile(benchmark::State& state) {
    const TCase& c = Fixture().Cases[state.range(0)];
    const fs::path out = Fixture().Folder / "saved.arm";
    for (auto _ : state) SaveMapFile(c.Map, out);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.Bytes * 1e6));
    state.SetLabel(c.Shape->Name);
}
BENCHMARK(BM_SaveMapFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadMapFile(benchmark::State& state) {
    const TCase& c = Fixture().Cases[state.range(0)];
    for (auto _ : state) Load(c.File, Fixture().Folder);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.Bytes * 1e6));
    state.SetLabel(c.Shape->Name);
}
BENCHMARK(BM_LoadMapFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Median wall time of runs, in seconds.
template <class F>
double MedianSeconds(F&& f) {
    std::vector<double> times;
    for (int i = 0; i < 11; ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        times.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + 5, times.end());
    return times[5];
}

constexpr const char* kLoadOnce = "--load_once";

// This program started anew with kLoadOnce: it loads the file once, as the editor's first open
// after its start, and prints the load's wall time. The median of 11 such processes, in
// seconds, and the fastest in best; a process that fails counts as never finishing.
double MedianFreshSeconds(const fs::path& file, const fs::path& logFolder, double& best) {
    std::vector<double> times;
    // Eleven runs for every file, the largest too (under half a second each): on a virtual
    // machine whose freed memory goes back to the host (free page reporting), a fresh process
    // finds some of its new pages unbacked now and then, which costs a run up to three times
    // its time; fewer runs let such runs make the median.
    const int runs = 11;
    for (int i = 0; i < runs; ++i) {
        int out[2];
        double t = 1e9;
        if (::pipe(out) != 0) return t;
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            ::execl("/proc/self/exe", "bench_map_file", kLoadOnce, file.c_str(), logFolder.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        char text[64] = {};
        std::size_t got = 0;
        for (ssize_t n; child > 0 && got + 1 < sizeof text &&
                        (n = ::read(out[0], text + got, sizeof text - 1 - got)) > 0;)
            got += static_cast<std::size_t>(n);
        ::close(out[0]);
        int status = 0;
        if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
            WEXITSTATUS(status) == 0)
            t = std::atof(text);
        times.push_back(t);
    }
    std::sort(times.begin(), times.end());
    best = times.front();
    return times[times.size() / 2];
}

// Median wall time of runs, in seconds (fewer runs for floors whose save takes seconds).
template <class F>
double MedianOf(int runs, F&& f) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        times.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double MedianFreshSeconds(const fs::path& file, const fs::path& logFolder, double& best);

// The single floors, side by side: each floor's figures and the 4x line to the one before.
bool SingleFloors(const TFixture& f) {
    const fs::path shm = fs::path("/dev/shm") / ("qal_bench_map_" + std::to_string(::getpid()));
    std::error_code ec;
    fs::create_directories(shm, ec);
    const bool tmpfs = !ec;
    std::printf("\nsingle floors: load in a fresh process, save without fsync into %s\n",
                tmpfs ? "/dev/shm (tmpfs)" : "(no tmpfs: the disk, fsync included)");
    bool ok = true;
    for (int shape = 0; shape < 2; ++shape) {
        const char* name = shape == 0 ? "random" : "noisy";
        double lastLoad = 0, lastSave = 0;
        int lastSide = 0;
        for (const int side : kSides) {
            const int runs = side >= 2000 ? 5 : 11;
            const TMorvaneMap map =
                shape == 0 ? MakeRandomFloor(side, 7) : MakeMap(Mixed, 1, side, 7);
            const fs::path file = f.Folder / "floor.arm";
            SaveMapFile(map, file);
            const double mb = static_cast<double>(fs::file_size(file)) / 1e6;
            double best = 0;
            const double load = MedianFreshSeconds(file, f.Folder, best);
            const fs::path quick = tmpfs ? shm / "floor.arm" : f.Folder / "quick.arm";
            const double save = MedianOf(runs, [&] { SaveMapFile(map, quick); });
            const double synced = MedianOf(runs, [&] { SaveMapFile(map, file); });
            char what[96], extra[96];
            std::snprintf(what, sizeof what, "%s floor %d x %d (%.1f MB)", name, side, side, mb);
            std::snprintf(extra, sizeof extra, "(%.1f ms)", load * 1e3);
            ok &= Verdict(std::string("load, ") + what, ">= 300 MB/s", mb / load, "MB/s",
                          mb / load >= kFloorSpeedTarget, extra);
            std::snprintf(extra, sizeof extra, "(%.1f ms; with fsync %.1f ms, the fsync %.1f ms)",
                          save * 1e3, synced * 1e3, (synced - save) * 1e3);
            ok &= Verdict(std::string("save without fsync, ") + what, ">= 300 MB/s", mb / save,
                          "MB/s", mb / save >= kFloorSpeedTarget, extra);
            if (lastSide) {
                std::snprintf(what, sizeof what, "%s floor %d^2 / %d^2", name, side, lastSide);
                ok &= Verdict(std::string("load time, ") + what, "<= 4.5", load / lastLoad, "x",
                              load / lastLoad <= kRatioLimit);
                ok &= Verdict(std::string("save time (no fsync), ") + what, "<= 4.5",
                              save / lastSave, "x", save / lastSave <= kRatioLimit);
            }
            lastLoad = load;
            lastSave = save;
            lastSide = side;
            fs::remove(file, ec);
            fs::remove(quick, ec);
        }
    }
    fs::remove_all(shm, ec);
    std::fflush(stdout);
    return ok;
}

bool Summary() {
    TFixture& f = Fixture();
    const fs::path out = f.Folder / "saved.arm";
    std::printf("\nbench_map_file summary: wall time on one core, median of 11\n");
    bool ok = true;
    for (const TCase& c : f.Cases) {
        char mb[32];
        std::snprintf(mb, sizeof mb, " map (%.2f MB)", c.Bytes);
        const std::string name = c.Shape->Name + std::string(mb);
        const double load = MedianSeconds([&] { Load(c.File, f.Folder); });
        double loadColdBest = 0;
        const double loadCold = MedianFreshSeconds(c.File, f.Folder, loadColdBest);
        char fastest[48];
        std::snprintf(fastest, sizeof fastest, "(fastest %.0f MB/s)", c.Bytes / loadColdBest);
        const double save = MedianSeconds([&] { SaveMapFile(c.Map, out); });
        const double loadLarge = MedianSeconds([&] { Load(c.LargeFile, f.Folder); });
        const double saveLarge = MedianSeconds([&] { SaveMapFile(c.Large, out); });
        const double text = MedianSeconds([&] { benchmark::DoNotOptimize(MapFileText(c.Map)); });
        ok &= Verdict("load, " + name, ">= 150 MB/s", c.Bytes / load, "MB/s",
                      c.Bytes / load >= kSpeedTarget);
        ok &= Verdict("first load in a fresh process, " + name, ">= 150 MB/s", c.Bytes / loadCold,
                      "MB/s", c.Bytes / loadCold >= kSpeedTarget, fastest);
        ok &= Verdict("save with fsync, " + name, ">= 150 MB/s", c.Bytes / save, "MB/s",
                      c.Bytes / save >= kSpeedTarget);
        std::printf("%-52s %9.2f MB/s (no target: the text alone, without the disk)\n",
                    ("  file text, " + name).c_str(), c.Bytes / text);
        // 4x the squares; the file grows about as much.
        char sizes[64];
        std::snprintf(sizes, sizeof sizes, "(file %.2fx)", c.LargeBytes / c.Bytes);
        ok &= Verdict("load time of 4x the map / the map, " + std::string(c.Shape->Name), "<= 4.5",
                      loadLarge / load, "x", loadLarge / load <= kRatioLimit, sizes);
        ok &= Verdict("save time of 4x the map / the map, " + std::string(c.Shape->Name), "<= 4.5",
                      saveLarge / save, "x", saveLarge / save <= kRatioLimit, sizes);
    }
    return SingleFloors(f) && ok;
}
}  // namespace

int main(int argc, char** argv) {
    KeepFreedMemory();  // as the editor and qalcli do
    // For profiling: writes one of the single floors ("random" or "noisy", side) to a file.
    if (argc == 5 && std::string(argv[1]) == "--write_floor") {
        const int side = std::atoi(argv[3]);
        const bool random = std::string(argv[2]) == "random";
        const TMorvaneMap map = random ? MakeRandomFloor(side, 7) : MakeMap(Mixed, 1, side, 7);
        SaveMapFile(map, argv[4]);
        return 0;
    }
    if (argc == 4 && std::string(argv[1]) == kLoadOnce) {
        const auto start = std::chrono::steady_clock::now();
        TMorvaneMap map;
        if (LoadMapFile(argv[2], map, argv[3]) != 0) return 1;
        std::printf("%.9f\n",
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        return 0;
    }
    return RunBenchmarksThenSummary(argc, argv, Summary) ? 0 : 1;
}
