// Dragging with the mouse tools over the edit grid widget, each movement sent to the grid as a
// mouse event and painted before the next one (gesture machine, map change, undo entry and the
// repaint of what changed, the copy to the screen included: offscreen, or the X server when
// DISPLAY is set).
// Two floors: 200 x 200 in a 1920 x 1080 viewport, a path of 1,000 squares snaking through
// 40 x 25 squares at 40, 20 and 10 px; and 1024 x 1024 at 10 px in a viewport showing 200 x 200
// squares, CTRL rectangles and area selections growing corner to corner to 200 x 200 squares.
// Before each drag the squares it covers are reset, so every square changes in every run.
// Target: at most 0.3 ms per square entered, its repaint included.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench_fixture.h"
#include "bench_main.h"
#include "cell_painter.h"
#include "edit_grid.h"
#include "grid_controller.h"
#include "map_model.h"
#include "scripted_dialogs.h"
#include "window_state.h"

namespace {

constexpr double TargetMs = 0.3;

struct TPath {
    std::vector<std::pair<int, int>> Squares;  // square column, row; the first is pressed
    int Right = 0, Bottom = 0;                 // the squares it covers: (0, 0) to these
};

// 1,000 squares snaking through 40 x 25 squares from (1, 1).
TPath Snake() {
    TPath p;
    for (int i = 0; i <= 1000; ++i) {
        const int row = i / 40, step = i % 40;
        p.Squares.push_back({1 + (row % 2 == 0 ? step : 39 - step), 1 + row});
    }
    p.Right = 41;
    p.Bottom = 26;
    return p;
}

// From (0, 0) to (side - 1, side - 1), a square right and a square down in turn.
TPath Staircase(int side) {
    TPath p;
    int c = 0, r = 0;
    p.Squares.push_back({0, 0});
    while (c < side - 1 || r < side - 1) {
        if (c <= r && c < side - 1)
            ++c;
        else
            ++r;
        p.Squares.push_back({c, r});
    }
    p.Right = p.Bottom = side - 1;
    return p;
}

struct TScene : TBenchFloor {
    const int Side;
    TWindowState window;
    TScriptedDialogs dialogs;
    std::unique_ptr<TEditGrid> grid;
    std::unique_ptr<TGridController> controller;

    TScene(int side, int viewW, int viewH) : TBenchFloor(11, side), Side(side) {
        for (auto& column : editor.CurrentMap.Floors[0].Squares)
            for (TSquare& s : column) {
                s.Surface = static_cast<uint16_t>(1 + rng() % Tiles);
                s.Status = static_cast<uint16_t>(rng() % 4);
            }
        grid = std::make_unique<TEditGrid>();
        grid->SetSources(&editor, &window, &pictures);
        grid->resize(viewW, viewH);
        grid->show();
        controller = std::make_unique<TGridController>(*grid, editor, window, dialogs);
    }

    void SetSize(int size) {
        window.SquareSize = size;
        grid->SetGridSize(Side + 1, Side + 1, size);
        QApplication::processEvents();
    }

    QWidget* View() const { return grid->viewport(); }
    QPoint At(int col, int row) const { return grid->CellRect(col + 1, row + 1).center(); }

    void Send(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held,
              Qt::KeyboardModifiers mods) {
        QMouseEvent event(type, pos, View()->mapToGlobal(pos), button, held, mods);
        QApplication::sendEvent(View(), &event);
        QApplication::processEvents();
        SyncWithServer();  // the server has drawn it before the next movement
    }

    // Every square the path covers back to tile 1, hidden, so that the drag changes them all.
    void Reset(const TPath& path) {
        auto& squares = editor.CurrentMap.Floors[0].Squares;
        for (int c = 0; c <= path.Right; ++c)
            for (int r = 0; r <= path.Bottom; ++r) squares[c][r] = TSquare{1, ssHidden};
        window.ClearHighlights();
        grid->RepaintAll();
        QApplication::processEvents();
    }

    // One gesture along the path; each movement is painted before the next.
    void Drag(const TPath& path, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
        const auto [c0, r0] = path.Squares.front();
        Send(QEvent::MouseButtonPress, At(c0, r0), button, button, mods);
        for (std::size_t i = 1; i < path.Squares.size(); ++i) {
            const auto [c, r] = path.Squares[i];
            Send(QEvent::MouseMove, At(c, r), Qt::NoButton, button, mods);
        }
        const auto [c1, r1] = path.Squares.back();
        Send(QEvent::MouseButtonRelease, At(c1, r1), button, Qt::NoButton, mods);
        ClearUndo(editor.UndoHistory);
    }
};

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

// The scenes are made after the application object and freed before it.
TScene* g_small = nullptr;  // 200 x 200
TScene* g_large = nullptr;  // 1024 x 1024

// ms per square of one drag; the reset before it is not timed.
double TimedDrag(TScene& s, const TDragKind& kind, const TPath& path, int run) {
    s.Reset(path);
    s.window.ActiveTool = kind.tool;
    // Another tile and status than the reset gave, and another than the run before.
    s.window.ToolParam = kind.tool == toolArea ? apSelect : 2 + run % 2;
    s.window.PaintStatus = run % 2 ? ssPencil : ssNormal;
    const TTimes t = TimeRuns(1, [&] { s.Drag(path, kind.button, kind.mods); });
    return t.Min / static_cast<double>(path.Squares.size() - 1);
}

// Args: kind, square size (the small floor).
void BM_Drag(benchmark::State& state) {
    TScene& s = *g_small;
    const TDragKind& kind = DragKinds[state.range(0)];
    s.SetSize(static_cast<int>(state.range(1)));
    state.SetLabel(kind.name);
    const TPath path = Snake();
    int run = 0;
    double ms = 0;
    for (auto _ : state) {
        const double perSquare = TimedDrag(s, kind, path, run++);  // the reset left out
        ms += perSquare;
        state.SetIterationTime(perSquare * double(path.Squares.size() - 1) / 1000);
    }
    state.counters["ms_per_square"] = ms / double(state.iterations());
}
BENCHMARK(BM_Drag)
    ->ArgsProduct({{0, 1, 2, 3}, {40, 10}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

bool Summary() {
    const std::string platform = QGuiApplication::platformName().toStdString();
    std::printf(
        "\nbench_drag summary: median of 5 drags, every square changed in every run, %s, "
        "platform %s\n",
        CoreNote().c_str(), platform.c_str());
    bool ok = true;
    char what[96], extra[64];
    auto measure = [&](TScene& s, const TDragKind& kind, const TPath& path, const char* floor) {
        std::vector<double> perSquare;
        long cells = 0;
        for (int run = 0; run < 5; ++run) {
            const long before = s.grid->Renderer().Painter.CellsPainted;
            perSquare.push_back(TimedDrag(s, kind, path, run));
            cells += s.grid->Renderer().Painter.CellsPainted - before;
        }
        std::sort(perSquare.begin(), perSquare.end());
        std::snprintf(what, sizeof what, "%s, %d px, %s", floor, s.window.SquareSize, kind.name);
        std::snprintf(extra, sizeof extra, "(min %.4f, %.0f cells painted a square)",
                      perSquare.front(), double(cells) / (5.0 * double(path.Squares.size() - 1)));
        ok &= Verdict(what, "<= 0.3 ms", perSquare[2], "ms", perSquare[2] <= TargetMs, extra);
    };
    const TPath snake = Snake();
    for (int size : {40, 20, 10}) {
        g_small->SetSize(size);
        for (const TDragKind& kind : DragKinds) measure(*g_small, kind, snake, "200 x 200, snake");
    }
    const TPath stairs = Staircase(200);
    g_large->SetSize(10);
    for (const TDragKind* kind : {&DragKinds[2], &DragKinds[3]})
        measure(*g_large, *kind, stairs, "1024 x 1024, to 200 x 200");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf(
        "bench_drag: mouse drags over the edit grid, repaint included; target <= 0.3 ms per "
        "square entered\n");
    g_small = new TScene(200, 1920, 1080);
    // 200 x 200 squares of 10 px and their grid lines fit: 41 + 200 * 11 pixels.
    g_large = new TScene(1024, 2300, 2300);
    const bool ok = RunBenchmarksThenSummary(argc, argv, Summary);
    delete g_large;
    delete g_small;
    return ok ? 0 : 1;
}
