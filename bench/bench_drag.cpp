// Dragging with the mouse tools over the edit grid widget: 1,000 squares of a 200 x 200 floor in
// a 1920 x 1080 viewport, each movement sent to the grid as a mouse event and painted before the
// next one (gesture machine, map change, undo entry and repaint of what changed).
// Target: at most 1 ms per square handled, its repaint included.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "bench_fixture.h"
#include "cell_painter.h"
#include "edit_grid.h"
#include "grid_controller.h"
#include "map_model.h"
#include "scripted_dialogs.h"
#include "tile_catalogue.h"
#include "window_state.h"

namespace {

constexpr int FloorSide = 200;
constexpr int ViewW = 1920, ViewH = 1080;
constexpr int DragSquares = 1000;
constexpr int PathCols = 40;  // the path snakes through 40 x 25 squares, all in view at 40 px

struct TScene : TBenchFloor {
    TWindowState window;
    TScriptedDialogs dialogs;
    std::unique_ptr<TEditGrid> grid;
    std::unique_ptr<TGridController> controller;

    TScene() : TBenchFloor(11, FloorSide) {
        for (auto& column : editor.CurrentMap.Floors[0].Squares)
            for (TSquare& s : column) {
                s.Surface = static_cast<uint16_t>(1 + rng() % Tiles);
                s.Status = static_cast<uint16_t>(rng() % 4);
            }
        window.ActiveTool = toolSurface;
        window.PaintStatus = ssNormal;
        window.ToolParam = 1;

        grid = std::make_unique<TEditGrid>();
        grid->SetSources(&editor, &window, &pictures);
        grid->resize(ViewW, ViewH);
        grid->show();
        controller = std::make_unique<TGridController>(*grid, editor, window, dialogs);
        SetSize(40);
    }

    void SetSize(int size) {
        window.SquareSize = size;
        grid->SetGridSize(FloorSide + 1, FloorSide + 1, size);
        QApplication::processEvents();
    }

    QWidget* View() const { return grid->viewport(); }
    QPoint At(int col, int row) const { return grid->CellRect(col + 1, row + 1).center(); }

    // The i-th square of the snake path, starting at square (1, 1).
    static std::pair<int, int> PathSquare(int i) {
        const int row = i / PathCols;
        const int step = i % PathCols;
        return {1 + (row % 2 == 0 ? step : PathCols - 1 - step), 1 + row};
    }

    void Send(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held,
              Qt::KeyboardModifiers mods) {
        QMouseEvent event(type, pos, View()->mapToGlobal(pos), button, held, mods);
        QApplication::sendEvent(View(), &event);
        QApplication::processEvents();
    }

    // One gesture over the path; each movement is painted before the next.
    void Drag(Qt::MouseButton button, Qt::KeyboardModifiers mods) {
        const auto [c0, r0] = PathSquare(0);
        Send(QEvent::MouseButtonPress, At(c0, r0), button, button, mods);
        for (int i = 1; i <= DragSquares; ++i) {
            const auto [c, r] = PathSquare(i);
            Send(QEvent::MouseMove, At(c, r), Qt::NoButton, button, mods);
        }
        const auto [c1, r1] = PathSquare(DragSquares);
        Send(QEvent::MouseButtonRelease, At(c1, r1), button, Qt::NoButton, mods);
        ClearUndo(editor.UndoHistory);
    }
};

TScene* g_scene = nullptr;  // made after the application object and freed before it
TScene& Scene() {
    return *g_scene;
}

struct TDragKind {
    const char* name;
    int tool;
    Qt::MouseButton button;
    Qt::KeyboardModifiers mods;
};
const TDragKind DragKinds[] = {
    {"surface, left", toolSurface, Qt::LeftButton, Qt::NoModifier},
    {"status, right", toolSurface, Qt::RightButton, Qt::NoModifier},
    {"CTRL rectangle", toolSurface, Qt::LeftButton, Qt::ControlModifier},
    {"area", toolArea, Qt::LeftButton, Qt::NoModifier},
};

// Alternates tile and status so every square really changes in every run.
void Prepare(TScene& s, const TDragKind& kind, int run) {
    s.window.ActiveTool = kind.tool;
    s.window.ToolParam = kind.tool == toolArea ? apSelect : 1 + run % 2;
    s.window.PaintStatus = run % 2 ? ssPencil : ssNormal;
    s.window.ClearHighlights();
}

void BM_Drag(benchmark::State& state) {
    TScene& s = Scene();
    const TDragKind& kind = DragKinds[state.range(0)];
    s.SetSize(static_cast<int>(state.range(1)));
    state.SetLabel(kind.name);
    int run = 0;
    double ms = 0;
    for (auto _ : state) {
        Prepare(s, kind, run++);
        const auto a = std::chrono::steady_clock::now();
        s.Drag(kind.button, kind.mods);
        ms +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count();
    }
    state.counters["ms_per_square"] = ms / (double(state.iterations()) * DragSquares);
}
BENCHMARK(BM_Drag)
    ->ArgsProduct({{0, 1, 2, 3}, {40, 20}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void Summary() {
    TScene& s = Scene();
    std::printf(
        "\nDrag over %d squares of a %d x %d floor in a %d x %d viewport "
        "(median of 5 drags):\n",
        DragSquares, FloorSide, FloorSide, ViewW, ViewH);
    for (int size : {40, 20, 10}) {
        s.SetSize(size);
        for (const TDragKind& kind : DragKinds) {
            std::vector<double> perSquare;
            long cells = 0;
            for (int run = 0; run < 5; ++run) {
                Prepare(s, kind, run);
                const long before = s.grid->Renderer().Painter.CellsPainted;
                const auto a = std::chrono::steady_clock::now();
                s.Drag(kind.button, kind.mods);
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a)
                        .count();
                perSquare.push_back(ms / DragSquares);
                cells += s.grid->Renderer().Painter.CellsPainted - before;
            }
            std::sort(perSquare.begin(), perSquare.end());
            std::printf(
                "  size %2d, %-15s %7.4f ms per square (target <= 1 ms), %6.1f cells "
                "painted per square\n",
                size, kind.name, perSquare[2], double(cells) / (5.0 * DragSquares));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf(
        "bench_drag: mouse drags over the edit grid, repaint included; target <= 1 ms per "
        "square handled\n");
    g_scene = new TScene;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Summary();
    delete g_scene;
    return 0;
}
