/*
 * Puts a redo action into the Edit menu and the fast-run bar, each time right behind its undo
 * counterpart, which is looked up by name. The constructor does this once, so undo's entries must
 * exist before it runs. Triggering the action calls RedoCommand, and title and view are refreshed
 * only when that succeeds.
 */
#include "redo_command.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <QToolBar>

#include "main_window.h"
#include "toolbar_icon.h"
#include "undo_arrow.h"
#include "undo_commands.h"

namespace {

// The "Zpět" arrow turned the other way.
QIcon RedoIcon() {
    return ToolbarIcon([](QPainter& p) {
        // The scale acts on the arrow's points first, so x ends up as 24 - x: a point at 4 is
        // drawn at 20. Without the shift the arrow would lie at negative x.
        p.translate(24, 0);
        p.scale(-1, 1);
        DrawUndoArrow(p);
    });
}

}  // namespace

TRedoCommand::TRedoCommand(TQALmain& win) : QObject(&win) {
    QAction* redo = m_item = win.AddMenuItem(
        TMainMenu::Edit, "QALmenuitemRedo", QCoreApplication::translate("TRedoCommand", "Znovu"),
        QCoreApplication::translate("TRedoCommand", "Obnovit vrácenou změnu (Ctrl+Y)"));
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // Right after "Zpět", whatever else the menu holds.
    QMenu* edit = win.Menu(TMainMenu::Edit);
    const QList<QAction*> items = edit->actions();
    const qsizetype undoAt = items.indexOf(win.Action("QALmenuitemUndo"));
    if (undoAt >= 0 && undoAt + 1 < items.size() && items[undoAt + 1] != redo) {
        edit->removeAction(redo);
        edit->insertAction(items[undoAt + 1], redo);
    }
    connect(redo, &QAction::triggered, this, [&win] {
        if (!RedoCommand(win.Editor(), win.Dialogs())) return;  // it beeps
        win.UpdateTitle();
        win.RepaintAll();
    });

    redo->setIcon(RedoIcon());
    QToolBar* bar = win.FastRunBar();
    const QList<QAction*> buttons = bar->actions();
    const qsizetype undoButton = buttons.indexOf(win.Action("QALmenuitemUndoButton"));
    if (undoButton >= 0 && undoButton + 1 < buttons.size()) {
        QAction* next = buttons[undoButton + 1];
        // AddFastRunButton finds the neighbour by object name, so a nameless one gets a name
        // first.
        if (next->objectName().isEmpty()) next->setObjectName(QStringLiteral("FastRunAfterUndo"));
        win.AddFastRunButton(redo, next->objectName().toLatin1().constData());
    } else {
        win.AddFastRunButton(redo);
    }
}
