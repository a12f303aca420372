// Edit grid drawing: a 200 x 200 floor rendered into a 1920 x 1080 viewport at each square size
// through the renderer the grid widget paints with, and the widget itself.
// Targets: a full repaint at 10 px in at most 8 ms; a one-square update in at most 0.5 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>

#include "bench_fixture.h"
#include "cell_painter.h"
#include "edit_grid.h"
#include "map_model.h"
#include "tile_catalogue.h"
#include "window_state.h"

namespace {

constexpr int FloorSide = 200;
constexpr int ViewW = 1920, ViewH = 1080;

struct TScene : TBenchFloor {
    TWindowState window;

    TScene() : TBenchFloor(7, FloorSide) {
        for (auto& column : editor.CurrentMap.Floors[0].Squares)
            for (TSquare& s : column) {
                s.Surface = static_cast<uint16_t>(rng() % (Tiles + 1));  // some crosses
                s.Status = static_cast<uint16_t>(rng() % 4);
                s.LegendIndex = rng() % 20 == 0 ? 1 : 0;
            }
        window.SetSlot(3, 10, 10, 60, 40, 0, RgbColor(0xCC, 0, 0));
        window.SetSlotSquare(4, 20, 20, 0, RgbColor(0xFF, 0xFF, 0xFF));
    }

    TGridGeometry Geometry(int size) const {
        TGridGeometry g;
        g.Cols = FloorSide + 1;
        g.Rows = FloorSide + 1;
        g.SquareSize = size;
        g.LineWidth = 1;
        return g;
    }
};

TScene& Scene() {
    static TScene scene;
    return scene;
}

// The scene drawn at one square size into a frame of the viewport's size.
struct TFrame {
    TScene& scene;
    const TGridGeometry geometry;
    TGridRenderer renderer;
    QImage image{ViewW, ViewH, QImage::Format_RGB32};

    explicit TFrame(int size) : scene(Scene()), geometry(scene.Geometry(size)) {
        scene.window.SquareSize = size;
        renderer.Painter.SetPictures(&scene.pictures);
    }
    void Render(const QRect& area) {
        renderer.Render(image, area, geometry, scene.editor, scene.window);
    }
    void Render() { Render(image.rect()); }
};

void BM_FullRepaint(benchmark::State& state) {
    TFrame f(static_cast<int>(state.range(0)));
    f.Render();  // warms the cache
    for (auto _ : state) {
        f.Render();
        benchmark::DoNotOptimize(f.image.constBits());
    }
    state.counters["cells"] = static_cast<double>(f.renderer.Painter.CellsPainted) /
                              static_cast<double>(state.iterations() + 1);
}
BENCHMARK(BM_FullRepaint)->Arg(10)->Arg(20)->Arg(30)->Arg(40)->Unit(benchmark::kMillisecond);

// The first paint after start-up composes every visible square.
void BM_FullRepaintCold(benchmark::State& state) {
    TFrame f(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        f.renderer.Painter.ClearCache();
        f.Render();
        benchmark::DoNotOptimize(f.image.constBits());
    }
}
BENCHMARK(BM_FullRepaintCold)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond);

// A drag changes one square and repaints its cell only.
void BM_OneSquare(benchmark::State& state) {
    TFrame f(static_cast<int>(state.range(0)));
    f.Render();
    int i = 0;
    for (auto _ : state) {
        const int c = 1 + (i * 7) % 100, r = 1 + (i * 13) % 60;
        ++i;
        TSquare& sq = f.scene.editor.CurrentMap.Floors[0].Squares[c - 1][r - 1];
        sq.Surface = static_cast<uint16_t>(1 + i % 64);
        f.Render(f.geometry.CellRect(c, r));
        benchmark::DoNotOptimize(f.image.constBits());
    }
}
BENCHMARK(BM_OneSquare)->Arg(10)->Arg(20)->Arg(30)->Arg(40)->Unit(benchmark::kMicrosecond);

// The widget: a synchronous repaint of the whole viewport, the copy to the screen included.
void BM_WidgetFullRepaint(benchmark::State& state) {
    TScene& s = Scene();
    const int size = static_cast<int>(state.range(0));
    s.window.SquareSize = size;
    TEditGrid grid;
    grid.SetSources(&s.editor, &s.window, &s.pictures);
    grid.SetGridSize(FloorSide + 1, FloorSide + 1, size);
    grid.resize(ViewW, ViewH);
    grid.show();
    QApplication::processEvents();
    for (auto _ : state) grid.viewport()->repaint();
}
BENCHMARK(BM_WidgetFullRepaint)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond);

// Median time of one call, for the summary against the targets.
template <typename F>
double MedianMs(F f, int runs) {
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        const auto a = std::chrono::steady_clock::now();
        f();
        t.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a)
                        .count());
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

void Summary() {
    std::printf("\nEdit grid, %d x %d floor in a %d x %d viewport (median of 50):\n", FloorSide,
                FloorSide, ViewW, ViewH);
    for (int size : {10, 20, 30, 40}) {
        TFrame f(size);
        f.Render();
        const double full = MedianMs([&] { f.Render(); }, 50);
        const double one = MedianMs([&] { f.Render(f.geometry.CellRect(5, 5)); }, 50);
        std::printf("  size %2d: full repaint %6.3f ms%s, one square %6.4f ms (target <= 0.5 ms)\n",
                    size, full, size == 10 ? " (target <= 8 ms)" : "", one);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf(
        "bench_grid: rendering the edit grid; targets: full repaint at 10 px <= 8 ms, "
        "one-square update <= 0.5 ms\n");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Summary();
    return 0;
}
