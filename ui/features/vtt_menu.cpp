/*
 * Puts the Universal VTT item into the Export menu and runs the same command object on each click.
 * m_dialog must stay declared before m_command, whose construction dereferences it; the window
 * owns the dialog, the action and this object.
 */
#include "vtt_menu.h"

#include <QMenu>

#include "main_window.h"
#include "vtt_dialog.h"

TVttMenu::TVttMenu(TQALmain& win, UserDialogs& dialogs, TExportHost& exportHost, QAction* before)
    : QObject(&win),
      m_dialog(new TQALvttDialog(&win)),
      m_command(win.Editor(), dialogs, exportHost, *m_dialog, win.Folders(), win.Config()) {
    auto* action = new QAction(tr("Export pro virtuální stůl (Universal VTT)..."), &win);
    action->setObjectName(QStringLiteral("QALmenuitemVttExport"));
    action->setToolTip(
        tr("Obrázek patra se zdmi a dveřmi pro Foundry VTT, Fantasy Grounds, "
           "Owlbear Rodeo a další virtuální stoly"));
    win.Menu(TMainMenu::Export)->insertAction(before, action);
    connect(action, &QAction::triggered, this, [this] { m_command.Run(); });
}
