/*
 * Adds the menu items and toolbar buttons of two manager dialogs and links the grid's signals to
 * the main window. After a dialog returns, its handler refreshes the window without asking whether
 * anything changed.
 */
#include "manager_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QToolBar>

#include "floor_manager.h"
#include "grid_controller.h"
#include "legends_overview.h"
#include "main_window.h"

// The handlers keep references to the dialogs and managers, so these must live as long as the
// items can be triggered.
TManagerMenu::TManagerMenu(TQALmain& win, UserDialogs& dialogs, TQALFloorMng& floorManager,
                           TQALlegends& legends, TGridController& grid)
    : QObject(&win) {
    TEditorState& editor = win.Editor();
    // Both items are placed relative to the save item, so creation order decides the menu order:
    // floors first, then legends between floors and save.
    QAction* floors =
        win.AddMenuItem(TMainMenu::File, "QALmenuitemFloorManager",
                        QCoreApplication::translate("TQALmain", "Správce pater..."),
                        QCoreApplication::translate("TQALmain", "Správce pater (Ctrl+F)"),
                        QKeySequence(Qt::CTRL | Qt::Key_F), "QALmenuitemSaveMap");
    connect(floors, &QAction::triggered, this, [&win, &editor, &dialogs, &floorManager] {
        floorManager.Run(editor, dialogs);
        win.AfterMapCommand();
    });
    QAction* legendItem =
        win.AddMenuItem(TMainMenu::File, "QALmenuitemLegendsManager",
                        QCoreApplication::translate("TQALmain", "Správce legend..."),
                        QCoreApplication::translate("TQALmain", "Správce legend (Ctrl+L)"),
                        QKeySequence(Qt::CTRL | Qt::Key_L), "QALmenuitemSaveMap");
    // Legends need only the title, the help bar and a repaint, not the full AfterMapCommand that
    // follows the floor manager.
    connect(legendItem, &QAction::triggered, this, [&win, &editor, &dialogs, &legends] {
        legends.RunManager(editor, dialogs);
        win.UpdateTitle();
        win.HelpGroupUpdate();
        win.RepaintAll();
    });
    win.AddFastRunButton(floors);
    win.AddFastRunButton(legendItem);
    win.FastRunBar()->insertSeparator(win.Action("FastRunSizesAction"));

    connect(&grid, &TGridController::helpBarStale, &win, &TQALmain::HelpGroupUpdate);
    connect(&grid, &TGridController::titleStale, &win, &TQALmain::UpdateTitle);
    // A changed shape takes the same refresh path as the floor manager.
    connect(&grid, &TGridController::shapeChanged, &win, &TQALmain::AfterMapCommand);
    connect(&grid, &TGridController::surfacePicked, &win, &TQALmain::PickSurface);
}
