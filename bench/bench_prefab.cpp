// A dynamic prefab stretched over a whole 1000 x 1000 floor, as the area tool's release makes
// it (press on the first square, move to the last, release there): one undo step recording
// 10^6 squares. Then its "Zpět". And the placement as the user meets it: through the edit grid
// widget (mouse events in, the repaint of what changed out, under X up to the server having
// drawn it) over the 200 x 200 squares a 2048 x 2048 viewport shows at 10 px.
// Targets: at most 150 ms for the placement, 150 ms for the undo, 150 ms through the widget.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <QApplication>
#include <QMouseEvent>
#include <memory>

#include "bench_fixture.h"
#include "bench_main.h"
#include "edit_grid.h"
#include "grid_controller.h"

#include "gestures.h"
#include "map_model.h"
#include "no_legend_host.h"
#include "prefab.h"
#include "scripted_bulk_chooser.h"
#include "scripted_dialogs.h"

namespace {

// Times one drag gesture that fills the whole floor and the undo that restores it, first as
// library benchmarks, then as medians checked against targets. The benchmarks and the summary
// share one static scene, whose gesture machine edits the map and whose undo history receives the
// step. Each placement is therefore followed by TakeBackLastStep, so that the next one starts from
// the same floor and an empty history.
constexpr int Side = 1000;

// A 5 x 5 room with its hotspot in the middle.
void MakeRoom(TPrefabTools& tools) {
    TPrefab& room = tools.PlacingPrefab;
    room.PrefabName = "Room";
    room.PrefabTiles.assign(5, std::vector<int32_t>(5, 7));
    room.PrefabTiles[2][2] = -1;
    room.HotspotX = room.HotspotY = 2;
    tools.PlacingDynamic = CanPlaceDynamically(room);
}

struct TScene {
    TEditorState editor;
    TWindowState window;
    TScriptedDialogs dialogs;
    TScriptedBulkChooser chooser;
    TNoLegendHost legends;
    TPrefabTools tools;
    // Declared last because members are built in declaration order: the editor, window and helpers
    // it is given exist before it and outlive it.
    TGestureMachine machine{editor, window, dialogs, chooser, legends};

    TScene() {
        InitMap(editor.CurrentMap, "bench", "bench");
        InsertFloor(editor.CurrentMap, "F", Side, -1, Side);
        for (int x = 0; x < Side; ++x)
            for (int y = 0; y < Side; ++y)
                editor.CurrentMap.Floors[0].Squares[x][y] = TSquare{uint16_t(1 + (x ^ y) % 50), 0};
        editor.MapOpen = editor.HasFloors = true;
        editor.CurrentFloor = 0;
        MakeRoom(tools);
        machine.SetPrefabTools(&tools);
        window.ActiveTool = toolArea;
        window.ToolParam = apPlacePrefab;
        window.PlaceKind = pkWaiting;
        window.PaintStatus = ssNormal;
    }
    // Press, the movement onto the last square and the release that places.
    void Place() {
        machine.Press({1, 1, TMouseButton::Left});
        machine.Move(Side, Side);
        machine.Release({Side, Side, TMouseButton::Left});
    }
};

// Built on the first call, which callers make before their timed loops, so filling the floor is
// never measured.
TScene& Scene() {
    static TScene scene;
    return scene;
}

constexpr int WidgetSquares = 200, WidgetView = 2048, WidgetSize = 10;

// The same placement through the grid widget and its controller.
struct TWidgetScene : TBenchFloor {
    TWindowState window;
    TScriptedDialogs dialogs;
    TPrefabTools tools;
    std::unique_ptr<TEditGrid> grid;
    std::unique_ptr<TGridController> controller;

    TWidgetScene() : TBenchFloor(5, Side) {
        for (auto& column : editor.CurrentMap.Floors[0].Squares)
            for (TSquare& s : column) s = TSquare{uint16_t(1 + rng() % Tiles), ssNormal};
        window.SquareSize = WidgetSize;
        grid = std::make_unique<TEditGrid>();
        grid->SetSources(&editor, &window, &pictures);
        grid->SetGridSize(Side + 1, Side + 1, WidgetSize);
        grid->resize(WidgetView, WidgetView);
        grid->show();
        controller = std::make_unique<TGridController>(*grid, editor, window, dialogs);
        MakeRoom(tools);
        controller->Gestures().SetPrefabTools(&tools);
        window.ActiveTool = toolArea;
        window.ToolParam = apPlacePrefab;
        window.PaintStatus = ssNormal;
        QApplication::processEvents();
    }
    void Send(QEvent::Type type, int col, int row, Qt::MouseButton button,
              Qt::MouseButtons held) {
        QWidget* view = grid->viewport();
        const QPoint pos = grid->CellRect(col, row).center();
        QMouseEvent event(type, pos, view->mapToGlobal(pos), button, held, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
        QApplication::processEvents();
    }
    // Press, the movement onto the last square, the release that places and its repaint.
    void Place() {
        window.PlaceKind = pkWaiting;
        Send(QEvent::MouseButtonPress, 1, 1, Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseMove, WidgetSquares, WidgetSquares, Qt::NoButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, WidgetSquares, WidgetSquares, Qt::LeftButton,
             Qt::NoButton);
        SyncWithServer();
    }
    // Back as it was, not timed.
    bool Undo() {
        const bool placed = editor.UndoHistory.Size() == 1;
        TakeBackLastStep(editor);
        ClearUndo(editor.UndoHistory);
        grid->RepaintAll();
        QApplication::processEvents();
        SyncWithServer();
        return placed;
    }
};

double Ms(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from)
        .count();
}

void BM_DynamicPlacement(benchmark::State& state) {
    TScene& s = Scene();
    for (auto _ : state) {
        s.Place();
        state.PauseTiming();
        // Checked with the clock paused: a placement that covered less, or a leftover step, would
        // make the time meaningless.
        if (s.editor.UndoHistory.Size() != 1 ||
            s.editor.UndoHistory.Steps[0].Surface.Changes.size() != std::size_t(Side) * Side) {
            state.SkipWithError("the placement did not record 10^6 squares in one step");
            break;
        }
        TakeBackLastStep(s.editor);
        state.ResumeTiming();
    }
}
// The count is fixed because the library would otherwise choose it from the timed part alone,
// ignoring the paused work.
BENCHMARK(BM_DynamicPlacement)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_UndoPlacement(benchmark::State& state) {
    TScene& s = Scene();
    for (auto _ : state) {
        state.PauseTiming();
        s.Place();
        state.ResumeTiming();
        if (!TakeBackLastStep(s.editor)) {
            state.SkipWithError("nothing to take back");
            break;
        }
    }
}
BENCHMARK(BM_UndoPlacement)->Unit(benchmark::kMillisecond)->Iterations(10);

// Medians of 5 placements and their "Zpět".
bool Summary() {
    TScene& s = Scene();
    std::vector<double> place, undo;
    for (int run = 0; run < 5; ++run) {
        auto a = std::chrono::steady_clock::now();
        s.Place();
        place.push_back(Ms(a));
        a = std::chrono::steady_clock::now();
        TakeBackLastStep(s.editor);
        undo.push_back(Ms(a));
    }
    std::sort(place.begin(), place.end());
    std::sort(undo.begin(), undo.end());
    char what[96], extra[96];
    std::printf("\nbench_prefab summary: median of 5\n");
    std::snprintf(what, sizeof what, "dynamic 5 x 5 prefab over %d x %d squares", Side, Side);
    std::snprintf(extra, sizeof extra, "(min %.1f)", place.front());
    bool ok = Verdict(what, "<= 150 ms", place[2], "ms", place[2] <= 150, extra);
    std::snprintf(extra, sizeof extra, "(min %.1f)", undo.front());
    ok &= Verdict("  its \"Zpět\"", "<= 150 ms", undo[2], "ms", undo[2] <= 150, extra);

    TWidgetScene w;
    std::vector<double> widget;
    bool placed = true;
    for (int run = 0; run < 5; ++run) {
        const auto a = std::chrono::steady_clock::now();
        w.Place();
        widget.push_back(Ms(a));
        placed &= w.Undo();
    }
    std::sort(widget.begin(), widget.end());
    const std::string platform = QGuiApplication::platformName().toStdString();
    std::snprintf(what, sizeof what, "the same through the grid widget, %d x %d squares",
                  WidgetSquares, WidgetSquares);
    std::snprintf(extra, sizeof extra, "(min %.1f, %s%s%s)", widget.front(), platform.c_str(),
                  ServerRoundTrip() ? ", server included" : "", placed ? "" : ", NOT PLACED");
    ok &= Verdict(what, "<= 150 ms", widget[2], "ms", placed && widget[2] <= 150, extra);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf(
        "bench_prefab: prefab placement over a 1000 x 1000 floor and its undo, and through the "
        "grid widget\n");
    return RunBenchmarksThenSummary(argc, argv, Summary) ? 0 : 1;
}
