/*
 * Connects the area tool's commands to the main window. Panel buttons, shortcuts and the grid's
 * copy request end in the same few methods, which call the free functions of the same name (hence
 * the leading ::) and then bring the window up to date. The prefab library and the clipboard are
 * in m_tools, which the grid's gestures and the window share by pointer.
 */
#include "area_tools.h"

#include <QAction>
#include <QGroupBox>
#include <QLayout>
#include <QMenu>

#include "area_commands.h"
#include "area_panel.h"
#include "grid_controller.h"
#include "main_window.h"
#include "prefab_file.h"

TAreaTools::TAreaTools(TQALmain& window, TGridController& grid) : QObject(&window), m_win(window) {
    setObjectName(QStringLiteral("AreaTools"));
    m_panel = new TAreaPanel(window.AreaGroup());
    window.AreaGroup()->layout()->addWidget(m_panel);
    LoadKnownPrefabs(window.Folders().PrefabsFolder, m_tools.KnownPrefabs);
    m_panel->FillPrefabList(PrefabListItems(m_tools.KnownPrefabs));
    ColorPasteButton();

    // A menu that is never shown; its shortcuts work wherever the focus is in the window.
    auto* hidden = new QMenu(QStringLiteral("Hidden Functions"), &window);
    hidden->setObjectName(QStringLiteral("QALmenuHiddenFunctions"));
    auto item = [&](const char* name, const QString& caption, QKeySequence key) {
        auto* action = new QAction(caption, &window);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        hidden->addAction(action);
        // The menu is attached to nothing, so the window needs the action itself for the shortcut
        // to work.
        window.addAction(action);
        return action;
    };
    m_copyAction = item("QALmenuitemCopyPrefab", QStringLiteral("Copy Prefab"),
                        QKeySequence(Qt::CTRL | Qt::Key_C));
    m_pasteAction = item("QALmenuitemPastePrefab", QStringLiteral("Paste Prefab"),
                         QKeySequence(Qt::CTRL | Qt::Key_V));
    m_pasteAction->setCheckable(true);
    connect(m_copyAction, &QAction::triggered, this, &TAreaTools::CopyPrefabClick);
    // The tick is the command's own mark, not a toggle.
    connect(m_pasteAction, &QAction::triggered, this, [this] {
        // Qt has already flipped the tick of a checkable action when triggered arrives. With a
        // full clipboard a second Ctrl+V would clear it, so it is set again from the clipboard;
        // setChecked does not emit triggered, so this does not recurse.
        m_pasteAction->setChecked(m_tools.ClipboardPrefab.Width() > 0);
        PastePrefabClick();
    });

    connect(m_panel, &TAreaPanel::copyClicked, this, &TAreaTools::CopyPrefabClick);
    connect(m_panel, &TAreaPanel::pasteClicked, this, &TAreaTools::PastePrefabClick);
    connect(m_panel, &TAreaPanel::extractClicked, this, &TAreaTools::ExtractPrefabClick);
    connect(m_panel, &TAreaPanel::prefabChosen, this, &TAreaTools::PrefabListChange);

    // Gestures and window get the address of a member, so this object must live as long as they
    // use it.
    grid.Gestures().SetPrefabTools(&m_tools);
    connect(&grid, &TGridController::areaCopyAsked, this, [this] {
        CopyPrefabClick();
        m_win.ChooseToolTab(TabArea);
    });
    window.SetPrefabTools(&m_tools);
}

void TAreaTools::AfterCommand() {
    m_win.HelpGroupUpdate();
    m_win.RepaintAll();
}

void TAreaTools::ColorPasteButton() {
    m_panel->ColorPasteButton(m_tools.ClipboardPrefab.Width() > 0);
}

void TAreaTools::CopyPrefabClick() {
    // The tick and the repaint depend on a copy having been made; the button's colour is refreshed
    // either way.
    if (::CopyPrefabClick(m_win.Editor(), m_win.Window(), m_win.Dialogs(), m_tools).Copied) {
        m_pasteAction->setChecked(true);
        AfterCommand();
    }
    ColorPasteButton();
}

void TAreaTools::PastePrefabClick() {
    ::PastePrefabClick(m_win.Editor(), m_win.Window(), m_win.Dialogs(), m_tools,
                       !m_win.AreaGroup()->isHidden(), [this] {
                           // Run by the command when it needs the area tool. Choosing the tab can
                           // be refused, so the result is read from the active tool and not
                           // assumed.
                           m_win.ChooseToolTab(TabArea);
                           return m_win.Window().ActiveTool == toolArea;
                       });
    AfterCommand();
}

void TAreaTools::ExtractPrefabClick() {
    const TAreaEffects fx = ::ExtractPrefabClick(m_win.Editor(), m_win.Window(), m_win.Dialogs(),
                                                 m_tools, m_win.Folders().PrefabsFolder);
    // The panel holds its own list of items, so it is refilled when the library was read again;
    // otherwise its rows would no longer match KnownPrefabs.
    if (fx.LibraryReloaded) m_panel->FillPrefabList(PrefabListItems(m_tools.KnownPrefabs));
    AfterCommand();
}

void TAreaTools::PrefabListChange(int index) {
    ::PrefabListChange(m_win.Window(), m_tools, index);
    AfterCommand();
}
