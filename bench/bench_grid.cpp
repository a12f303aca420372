// Edit grid drawing: a 200 x 200 floor in a 1920 x 1080 viewport at each square size, painted
// through the renderer the grid widget paints with, and through the widget itself (the copy to
// the screen included: offscreen, or the X server when DISPLAY is set, up to the server having
// drawn it: a round trip to the server after each repaint).
// Two scenes: 5,000 distinct tiles where every visible square differs from every other (the
// first paint after opening a big map), and 64 tiles in random squares (256 distinct squares).
// Targets: first (cold) full paint <= 8 ms and warm full paint <= 4 ms at every size; a
// one-square update <= 0.5 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <memory>
#include <string>

#include "bench_fixture.h"
#include "bench_main.h"
#include "cell_painter.h"
#include "edit_grid.h"
#include "grid_geometry.h"
#include "grid_renderer.h"
#include "map_model.h"
#include "window_state.h"

namespace {

constexpr int FloorSide = 200;
constexpr int ViewW = 1920, ViewH = 1080;
constexpr double ColdTarget = 8, WarmTarget = 4, OneSquareTarget = 0.5;  // ms
const int Sizes[] = {10, 20, 30, 40};

struct TScene : TBenchFloor {
    TWindowState window;
    const char* name;

    // distinct: square i of the visible part (188 columns wide at 10 px) shows tile-and-status
    // combination i, so no two visible squares share a composed picture at any size.
    TScene(bool distinct, const char* label)
        : TBenchFloor(7, FloorSide, distinct ? 5000 : 64), name(label) {
        auto& squares = editor.CurrentMap.Floors[0].Squares;
        for (int c = 0; c < FloorSide; ++c)
            for (int r = 0; r < FloorSide; ++r) {
                TSquare& s = squares[c][r];
                if (distinct) {
                    const int i = (c + 188 * r) % (4 * Tiles);
                    s.Surface = static_cast<uint16_t>(1 + i % Tiles);
                    s.Status = static_cast<uint16_t>(i / Tiles);
                } else {
                    s.Surface = static_cast<uint16_t>(rng() % (Tiles + 1));  // some crosses
                    s.Status = static_cast<uint16_t>(rng() % 4);
                }
                s.LegendIndex = rng() % 20 == 0 ? 1 : 0;
            }
        window.SetSlot(hlArea, 10, 10, 60, 40, 0, RgbColor(0xCC, 0, 0));
        window.SetSlotSquare(hlPointer, 20, 20, 0, RgbColor(0xFF, 0xFF, 0xFF));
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

TScene& Scene(bool distinct) {
    static TScene many(true, "5,000 distinct tiles");
    static TScene few(false, "256 distinct squares");
    return distinct ? many : few;
}

// A scene drawn at one square size into a frame of the viewport's size.
struct TFrame {
    TScene& scene;
    const TGridGeometry geometry;
    TGridRenderer renderer;
    QImage image{ViewW, ViewH, QImage::Format_RGB32};

    TFrame(bool distinct, int size) : scene(Scene(distinct)), geometry(scene.Geometry(size)) {
        scene.window.SquareSize = size;
        renderer.Painter.SetPictures(&scene.pictures);
    }
    void Render(const QRect& area) {
        renderer.Render(image, area, geometry, scene.editor, scene.window);
    }
    void Render() { Render(image.rect()); }
    void Forget() { renderer.Painter.ClearCache(); }
};

// Arg 0: square size, arg 1: 1 for the distinct scene.
void BM_FullRepaintCold(benchmark::State& state) {
    TFrame f(state.range(1) != 0, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();  // emptying the cache is not part of a first paint
        f.Forget();
        state.ResumeTiming();
        f.Render();
        benchmark::DoNotOptimize(f.image.constBits());
    }
    state.SetLabel(f.scene.name);
}
BENCHMARK(BM_FullRepaintCold)
    ->ArgsProduct({{10, 20, 30, 40}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

void BM_FullRepaintWarm(benchmark::State& state) {
    TFrame f(state.range(1) != 0, static_cast<int>(state.range(0)));
    f.Render();
    for (auto _ : state) {
        f.Render();
        benchmark::DoNotOptimize(f.image.constBits());
    }
    state.SetLabel(f.scene.name);
}
BENCHMARK(BM_FullRepaintWarm)
    ->ArgsProduct({{10, 20, 30, 40}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// A drag changes one square and repaints its cell only.
void BM_OneSquare(benchmark::State& state) {
    TFrame f(false, static_cast<int>(state.range(0)));
    f.Render();
    int i = 0;
    for (auto _ : state) {
        const int size = static_cast<int>(state.range(0));
        const int c = 1 + (i * 7) % (ViewW / (size + 1) - 2);
        const int r = 1 + (i * 13) % (ViewH / (size + 1) - 2);
        ++i;
        TSquare& sq = f.scene.editor.CurrentMap.Floors[0].Squares[c - 1][r - 1];
        sq.Surface = static_cast<uint16_t>(1 + i % 64);
        f.Render(f.geometry.CellRect(c, r));
        benchmark::DoNotOptimize(f.image.constBits());
    }
}
BENCHMARK(BM_OneSquare)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);

// The widget on the distinct scene: a synchronous repaint of the whole viewport, the copy to
// the screen included.
struct TWidget {
    TScene& scene = Scene(true);
    TEditGrid grid;
    explicit TWidget(int size) {
        scene.window.SquareSize = size;
        grid.SetSources(&scene.editor, &scene.window, &scene.pictures);
        grid.SetGridSize(FloorSide + 1, FloorSide + 1, size);
        grid.resize(ViewW, ViewH);
        grid.show();
        QApplication::processEvents();
    }
    void Forget() { grid.Renderer().Painter.ClearCache(); }
    // The repaint and, under X, the server's drawing of it.
    void Repaint() {
        grid.viewport()->repaint();
        SyncWithServer();
    }
};

void BM_WidgetFullRepaint(benchmark::State& state) {
    TWidget w(static_cast<int>(state.range(0)));
    const bool cold = state.range(1) != 0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            w.Forget();
            state.ResumeTiming();
        }
        w.Repaint();
    }
    state.SetLabel(cold ? "cold" : "warm");
}
BENCHMARK(BM_WidgetFullRepaint)->ArgsProduct({{10, 40}, {1, 0}})->Unit(benchmark::kMillisecond);

bool Summary() {
    bool ok = true;
    const std::string platform = QGuiApplication::platformName().toStdString();
    std::printf(
        "\nbench_grid summary: %d x %d floor, %d x %d viewport, median of 21 (min in "
        "brackets), %s, platform %s\n",
        FloorSide, FloorSide, ViewW, ViewH, CoreNote().c_str(), platform.c_str());
    char what[96], extra[64];
    for (bool distinct : {true, false}) {
        for (int size : Sizes) {
            TFrame f(distinct, size);
            const TTimes cold = TimeRuns(
                21, [&] { f.Forget(); }, [&] { f.Render(); });
            std::snprintf(what, sizeof what, "first paint, %s, %d px", f.scene.name, size);
            std::snprintf(extra, sizeof extra, "(min %.3f)", cold.Min);
            ok &= Verdict(what, "<= 8 ms", cold.Median, "ms", cold.Median <= ColdTarget, extra);
            const TTimes warm = TimeRuns(21, [&] { f.Render(); });
            std::snprintf(what, sizeof what, "warm paint, %s, %d px", f.scene.name, size);
            std::snprintf(extra, sizeof extra, "(min %.3f)", warm.Min);
            ok &= Verdict(what, "<= 4 ms", warm.Median, "ms", warm.Median <= WarmTarget, extra);
        }
    }
    for (int size : {10, 40}) {
        TFrame f(false, size);
        f.Render();
        // As a drag does: another square each time gets another tile and state, then its cell
        // is painted. Its look is composed anew (nothing composed is kept), as for a tile the
        // map has not shown at this size yet.
        int i = 0, c = 1, r = 1;
        const TTimes one = TimeRuns(
            51,
            [&] {
                // Squares on the screen at this size.
                c = 1 + (i * 7) % (ViewW / (size + 1) - 2);
                r = 1 + (i * 13) % (ViewH / (size + 1) - 2);
                ++i;
                TSquare& sq = f.scene.editor.CurrentMap.Floors[0].Squares[c - 1][r - 1];
                sq.Surface = static_cast<uint16_t>(1 + (sq.Surface + i) % 64);
                sq.Status = static_cast<uint16_t>((sq.Status + 1) % 4);
                f.Forget();
            },
            [&] { f.Render(f.geometry.CellRect(c, r)); });
        std::snprintf(what, sizeof what, "one-square update (changed square), %d px", size);
        ok &= Verdict(what, "<= 500 us", one.Median * 1000, "us", one.Median <= OneSquareTarget);
    }
    for (int size : Sizes) {
        TWidget w(size);
        for (bool cold : {true, false}) {
            const TTimes t = TimeRuns(
                21,
                [&] {
                    if (cold) w.Forget();
                },
                [&] { w.Repaint(); });
            std::snprintf(what, sizeof what, "widget %s repaint, distinct tiles, %d px",
                          cold ? "first" : "warm", size);
            std::snprintf(extra, sizeof extra, "(min %.3f, %s%s)", t.Min, platform.c_str(),
                          ServerRoundTrip() ? ", server included" : "");
            const double target = cold ? ColdTarget : WarmTarget;
            ok &= Verdict(what, cold ? "<= 8 ms" : "<= 4 ms", t.Median, "ms", t.Median <= target,
                          extra);
        }
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    // Offscreen unless a display is there (xvfb-run or a desktop): then the widget figures
    // include the copy to a real X server.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf(
        "bench_grid: rendering the edit grid; targets: first paint <= 8 ms and warm paint "
        "<= 4 ms at every size, one-square update <= 0.5 ms\n");
    return RunBenchmarksThenSummary(argc, argv, Summary) ? 0 : 1;
}
