// Threads: BuildConnectionMap on a 1000 x 1000 floor for a thread with a tile for every mask
// (target <= 20 ms), and one stroke event on the edit grid widget: zone, mask, tile and the
// repaint of that one square, sent as a real mouse movement (target <= 0.2 ms per event).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench_fixture.h"
#include "bench_main.h"
#include "connection_map.h"
#include "edit_grid.h"
#include "grid_controller.h"
#include "scripted_dialogs.h"
#include "thread_tool.h"

namespace {

// Tiles 1..64 of the fixture stand for the masks m with m % 64 + 1, so every mask has a tile and
// four masks share each one (the highest wins).
constexpr int ThreadTiles = 64;
TThreadDef FullThread() {
    TThreadDef t;
    t.Name = "full";
    for (int m = 0; m < 256; ++m) t.MaskTiles[m] = uint16_t(m % ThreadTiles + 1);
    t.BasicOnly = false;
    return t;
}

struct TBuildScene : TBenchFloor {
    TThreadDef thread = FullThread();
    TConnectionMap map;
    TBuildScene() : TBenchFloor(7, 1000, ThreadTiles) {
        // Thread tiles and other surfaces mixed.
        for (auto& column : editor.CurrentMap.Floors[0].Squares)
            for (TSquare& s : column) s.Surface = uint16_t(rng() % (Tiles + 20));
    }
};

void BM_BuildConnectionMap(benchmark::State& state) {
    static TBuildScene scene;
    for (auto _ : state) {
        BuildConnectionMap(scene.editor.CurrentMap.Floors[0], scene.thread, scene.map);
        benchmark::DoNotOptimize(scene.map.At(999, 999));
    }
}
BENCHMARK(BM_BuildConnectionMap)->Unit(benchmark::kMillisecond);

constexpr int StrokeSquares = 1000;
constexpr int PathCols = 40;

// The thread tool on the edit grid of a 200 x 200 floor in a 1920 x 1080 viewport.
struct TStrokeScene : TBenchFloor {
    TWindowState window;
    TScriptedDialogs dialogs;
    TThreadTool tool;
    std::unique_ptr<TEditGrid> grid;
    std::unique_ptr<TGridController> controller;
    long events = 0;
    long changed = 0;  // events that changed a square (a path between two may change more)
    bool hit = false;

    TStrokeScene() : TBenchFloor(11, 200, ThreadTiles) {
        window.ActiveTool = toolThread;
        window.ToolParam = 1000;
        window.SquareSize = 40;
        grid = std::make_unique<TEditGrid>();
        grid->SetSources(&editor, &window, &pictures);
        grid->resize(1920, 1080);
        grid->show();
        grid->SetGridSize(201, 201, 40);
        controller = std::make_unique<TGridController>(*grid, editor, window, dialogs);
        controller->Gestures().ThreadStroke = [this](int col, int row, bool left, int x, int y) {
            const bool c = tool.Stroke(editor, col, row, x, y, window.SquareSize, left);
            hit |= c;
            return c;
        };
        QApplication::processEvents();
    }
    QWidget* View() const { return grid->viewport(); }
    void Send(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, pos, View()->mapToGlobal(pos), button, held, Qt::NoModifier);
        QApplication::sendEvent(View(), &event);
        QApplication::processEvents();
    }
    static QPoint Square(int i) {
        const int row = i / PathCols, step = i % PathCols;
        return {1 + (row % 2 == 0 ? step : PathCols - 1 - step), 1 + row};
    }
    // A left stroke through the west and the east zone of 1,000 squares (every event adds a
    // direction, so every event changes a square); the time of the movements alone.
    double Stroke() {
        for (auto& column : editor.CurrentMap.Floors[0].Squares)
            for (TSquare& s : column) s = {1, ssNormal};
        tool.Choose(editor, FullThread());
        const QPoint first = Square(0);
        Send(QEvent::MouseButtonPress, grid->CellRect(first.x(), first.y()).center(),
             Qt::LeftButton, Qt::LeftButton);
        const auto a = std::chrono::steady_clock::now();
        for (int i = 0; i < StrokeSquares; ++i) {
            const QRect cell = grid->CellRect(Square(i).x(), Square(i).y());
            // Rows run in turn right and left; the pointer crosses each square the same way.
            const bool rightwards = (i / PathCols) % 2 == 0;
            for (int x : {rightwards ? 4 : 35, rightwards ? 35 : 4}) {
                hit = false;
                Send(QEvent::MouseMove, cell.topLeft() + QPoint(x, 20), Qt::NoButton,
                     Qt::LeftButton);
                ++events;
                changed += hit;
            }
        }
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count();
        Send(QEvent::MouseButtonRelease, grid->CellRect(1, 1).center(), Qt::LeftButton,
             Qt::NoButton);
        ClearUndo(editor.UndoHistory);
        return ms / (2.0 * StrokeSquares);
    }
};

TStrokeScene* g_stroke = nullptr;

void BM_StrokeEvent(benchmark::State& state) {
    double total = 0;
    for (auto _ : state) total += g_stroke->Stroke();
    state.counters["ms_per_event"] = total / double(state.iterations());
}
BENCHMARK(BM_StrokeEvent)->Unit(benchmark::kMillisecond)->Iterations(5);

bool Summary() {
    static TBuildScene scene;
    std::vector<double> build;
    for (int i = 0; i < 9; ++i) {
        const auto a = std::chrono::steady_clock::now();
        BuildConnectionMap(scene.editor.CurrentMap.Floors[0], scene.thread, scene.map);
        build.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a)
                .count());
    }
    std::sort(build.begin(), build.end());
    std::vector<double> stroke;
    g_stroke->changed = g_stroke->events = 0;
    for (int i = 0; i < 5; ++i) stroke.push_back(g_stroke->Stroke());
    std::sort(stroke.begin(), stroke.end());
    char extra[128];
    std::printf("\nbench_threads summary\n");
    std::snprintf(extra, sizeof extra, "(median of 9, min %.2f)", build.front());
    bool ok = Verdict("connection map, 1000 x 1000 floor, full thread", "<= 20 ms", build[4], "ms",
                      build[4] <= 20, extra);
    std::snprintf(extra, sizeof extra, "(median of 5 strokes of %d events; %ld of %ld changed a square)",
                  2 * StrokeSquares, g_stroke->changed, g_stroke->events);
    ok &= Verdict("stroke event on the edit grid, one-square repaint", "<= 0.2 ms", stroke[2], "ms",
                  stroke[2] <= 0.2, extra);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf(
        "bench_threads: connection map build (target <= 20 ms) and stroke events "
        "(target <= 0.2 ms each)\n");
    g_stroke = new TStrokeScene;
    const bool ok = RunBenchmarksThenSummary(argc, argv, Summary);
    delete g_stroke;
    return ok ? 0 : 1;
}
