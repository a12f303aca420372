/*
 * Builds the ULMAR submenu of the File menu and a toolbar drop-down that opens the very same menu,
 * both hidden at first. Each settingsRead signal of the window carries partner mode and guard from
 * the editor state into the visibility and the check mark. Open and Save go to a TUlmarCommands
 * made for that one call, so nothing is kept between them here. The guard item writes straight
 * into the editor state.
 */
#include "ulmar_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

#include "main_window.h"
#include "toolbar_icon.h"
#include "ulmar_commands.h"

namespace {

QIcon UlmarIcon() {
    return ToolbarIcon([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 160, 160));
        p.drawEllipse(QRectF(2, 2, 20, 20));
        p.setPen(Qt::white);
        p.setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
        p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, QStringLiteral("U"));
    });
}

}  // namespace

TUlmarMenu::TUlmarMenu(TQALmain& win) : QObject(&win), m_win(win) {
    QMenu* file = win.Menu(TMainMenu::File);
    m_menu = file->addMenu(QStringLiteral("ULMAR"));
    m_menu->setObjectName(QStringLiteral("QALsubmenuUlmar"));
    m_menu->menuAction()->setToolTip(QCoreApplication::translate("TQALmain", "Nabídka pro ULMAR"));
    m_menu->menuAction()->setVisible(false);
    // The window's own items (shortcut context, lookup by name), moved into the submenu.
    auto item = [&](const char* name, const QString& caption) {
        QAction* action = win.AddMenuItem(TMainMenu::File, name, caption);
        // removeAction only detaches the action and does not delete it, so the same object can go
        // on into the submenu.
        file->removeAction(action);
        m_menu->addAction(action);
        return action;
    };
    connect(item("QALmenuitemOpenUlmarMap",
                 QCoreApplication::translate("TQALmain", "Otevřít Ulmar-mapu")),
            &QAction::triggered, this, &TUlmarMenu::OpenUlmarMap);
    connect(item("QALmenuitemSaveUlmarMap",
                 QCoreApplication::translate("TQALmain", "Uložit jako Ulmar-mapu")),
            &QAction::triggered, this, &TUlmarMenu::SaveUlmarMap);
    m_guard = item("QALmenuitemUlmarGuard", QCoreApplication::translate("TQALmain", "Hlídání"));
    m_guard->setCheckable(true);
    m_guard->setChecked(true);
    // triggered comes from the user or trigger(), not from setChecked, so setting the mark from
    // the settings does not write the guard back.
    connect(m_guard, &QAction::triggered, this, &TUlmarMenu::SetGuard);

    auto* button = new QToolButton(win.FastRunBar());
    button->setObjectName(QStringLiteral("FastRunUlmar"));
    button->setIcon(UlmarIcon());
    button->setToolTip(QCoreApplication::translate("TQALmain", "Nabídka pro ULMAR"));
    button->setMenu(m_menu);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setFixedSize(43, 30);
    // A toolbar shows and hides an added widget through the action returned here, so the action is
    // kept, not the button.
    m_buttonAction = win.FastRunBar()->addWidget(button);
    m_buttonAction->setVisible(false);

    // The window copied the partner switches of the configuration into the editor state.
    connect(&win, &TQALmain::settingsRead, this, [this] {
        const bool partner = m_win.Editor().UlmarMode;
        m_menu->menuAction()->setVisible(partner);
        m_buttonAction->setVisible(partner);
        m_guard->setChecked(m_win.Editor().UlmarGuard);
    });
}

void TUlmarMenu::OpenUlmarMap() {
    TUlmarCommands(m_win.Editor(), m_win.Dialogs(), m_win.Folders(), m_win, m_win.Commands())
        .OpenUlmarMap();
}

void TUlmarMenu::SaveUlmarMap() {
    TUlmarCommands(m_win.Editor(), m_win.Dialogs(), m_win.Folders(), m_win, m_win.Commands())
        .SaveUlmarMap();
}

void TUlmarMenu::SetGuard(bool on) {
    m_win.Editor().UlmarGuard = on;
    // A click has already toggled the item, so this changes nothing then; a direct call of
    // SetGuard needs it to bring the check mark into line.
    m_guard->setChecked(on);
}
