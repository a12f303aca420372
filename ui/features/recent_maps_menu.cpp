/*
 * Keeps a submenu of recently used maps in step with the list held by the window's commands. The
 * constructor loads that list from the configuration, places the submenu and fills it; each later
 * opening, and each click on a map, rebuilds all the items from the list.
 */
#include "recent_maps_menu.h"

#include <QAction>
#include <QMenu>
#include <filesystem>

#include "main_window.h"
#include "qt_dialogs.h"

TRecentMapsMenu::TRecentMapsMenu(TQALmain& window) : QObject(&window), m_window(window) {
    window.Commands().Recent().Load(window.Config());
    QMenu* file = window.Menu(TMainMenu::File);
    m_menu = new QMenu(tr("Nedávné mapy"), file);
    m_menu->setObjectName(QStringLiteral("QALsubmenuRecentMaps"));
    m_menu->setToolTipsVisible(true);
    const QList<QAction*> items = file->actions();
    const qsizetype open = items.indexOf(window.Action("QALmenuitemOpenMap"));
    // Qt inserts ahead of a given item, so the one following the open item is the anchor; if there
    // is none, the submenu goes last.
    if (open >= 0 && open + 1 < items.size())
        file->insertMenu(items[open + 1], m_menu);
    else
        file->addMenu(m_menu);
    connect(m_menu, &QMenu::aboutToShow, this, &TRecentMapsMenu::Refresh);
    Refresh();
}

void TRecentMapsMenu::Refresh() {
    m_menu->clear();
    const std::vector<std::string>& paths = m_window.Commands().Recent().Paths();
    if (paths.empty()) {
        m_menu->addAction(tr("- žádné mapy -"))->setEnabled(false);
        return;
    }
    int number = 0;
    for (const std::string& path : paths) {
        const QString text = QString::fromStdString(path);
        // The number is filled in first, so a "%1" inside a path is not taken for a placeholder.
        QAction* item =
            m_menu->addAction(QStringLiteral("%1  %2").arg(++number).arg(MenuText(text)));
        item->setObjectName(QStringLiteral("QALmenuitemRecentMap%1").arg(number));
        item->setToolTip(text);
        std::error_code ec;
        // With the error code an unreadable path does not throw but counts as no file.
        item->setEnabled(std::filesystem::is_regular_file(std::filesystem::path(path), ec));
        // The path is copied: opening a map reorders the list behind the menu.
        connect(item, &QAction::triggered, this, [this, path] {
            m_window.Commands().OpenRecentMap(path);
            Refresh();
        });
    }
}
