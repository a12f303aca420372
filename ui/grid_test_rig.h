#pragma once
// For tests of the edit grid's mouse work: the current floor's grid in a window of its own with
// its controller, wired as the main window wires them (scripted dialogs and bulk chooser, no
// legend host, the popup menus recorded instead of shown) and laid out again after every shape
// change.

#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>
#include <memory>

#include "edit_grid.h"
#include "grid_controller.h"
#include "gui_test_app.h"
#include "no_legend_host.h"
#include "scripted_bulk_chooser.h"
#include "scripted_dialogs.h"
#include "tile_catalogue.h"

class GridRigTest : public ::testing::Test {
  public:
    // Back to a fresh rig, for a fixture that sets up again within one test.
    void ResetRig() {
        controller.reset();
        grid.reset();
        editor = TEditorState{};
        window = TWindowState{};
        dialogs = TScriptedDialogs{};
        chooser = TScriptedBulkChooser{};
        opened = nullptr;
    }
    // Shows the grid of editor's current floor at window.SquareSize in a viewport of the given
    // size, and its controller; editor and window are set up first.
    void StartGrid(QSize viewport) {
        EnsureTestApplication();
        pictures.Catalogue = &catalogue;
        pictures.TopLeftImage = MakeTopLeftImage();
        grid = std::make_unique<TEditGrid>();
        grid->SetSources(&editor, &window, &pictures);
        grid->resize(viewport);
        Layout();
        grid->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
        controller = std::make_unique<TGridController>(*grid, editor, window, dialogs);
        controller->SetBulkChooser(&chooser);
        controller->SetLegendHost(&legends);
        controller->SetCatalogue(&catalogue);
        controller->PopupMenu = [this](QMenu& menu, QPoint) { opened = &menu; };
        QObject::connect(controller.get(), &TGridController::shapeChanged, [this] { Layout(); });
    }
    void Layout() {
        const TFloor* f = editor.Floor();
        grid->SetGridSize(f ? f->Width() + 1 : 0, f ? f->Height() + 1 : 0, window.SquareSize);
    }
    QWidget* View() const { return grid->viewport(); }
    QPoint At(int c, int r) const { return grid->CellRect(c, r).center(); }
    // Runs the item of the popup menu that was just opened.
    void Trigger(QMenu* menu, const char* caption) {
        ASSERT_EQ(opened, menu) << caption;
        QAction* action = TGridController::FindAction(menu, caption);
        ASSERT_NE(action, nullptr) << caption;
        opened = nullptr;
        action->trigger();
    }
    // A click on one of the four fields of the corner cell.
    void CornerField(int field, Qt::MouseButton b = Qt::LeftButton) {
        const QPoint p(5 + 20 * (field % 2), 5 + 20 * (field / 2));
        QTest::mousePress(View(), b, {}, p);
        QTest::mouseRelease(View(), b, {}, p);
    }

    TEditorState editor;
    TWindowState window;
    TTileCatalogue catalogue;
    TGridPictures pictures;
    TScriptedDialogs dialogs;
    TScriptedBulkChooser chooser;
    TNoLegendHost legends;
    std::unique_ptr<TEditGrid> grid;
    std::unique_ptr<TGridController> controller;
    QMenu* opened = nullptr;
};
