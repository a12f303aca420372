/*
 * Connects three help windows to the places that open them: two items of the help menu and a
 * signal of the grid. The windows are passed in by reference and not owned here, while the
 * attaching objects are children of the main window.
 */
#include "help_menu.h"

#include <QAction>
#include <QCoreApplication>

#include "complex_help.h"
#include "grid_controller.h"
#include "help_central.h"
#include "logo_screen.h"
#include "main_window.h"

TAboutItem::TAboutItem(TQALmain& win, TQALlogoScreen& logo) : QObject(&win) {
    m_item = win.AddMenuItem(TMainMenu::Help, "QALmenuitemAbout",
                             QCoreApplication::translate("TQALlogoScreen", "O programu"));
    // The logo window is the connection's context object, so Qt drops the connection when that
    // window is destroyed and the captured reference is not used afterwards.
    connect(m_item, &QAction::triggered, &logo, [&logo] { logo.Run(); });
}

TContextHelpItem::TContextHelpItem(TQALmain& win, TQALhelpCentral& help) : QObject(&win) {
    m_item = win.AddMenuItem(TMainMenu::Help, "QALmenuitemContextHelp",
                             QCoreApplication::translate("TQALhelpCentral", "Co mám dělat?"), {},
                             QKeySequence(Qt::Key_F1), "QALmenuitemAbout");
    m_item->setCheckable(true);
    // The tick toggles before triggered: ticked now means show, unticked hide.
    connect(m_item, &QAction::triggered, &help, [&help](bool ticked) {
        if (ticked) {
            help.show();
            help.raise();
            help.activateWindow();
        } else {
            help.hide();
        }
    });
}

TPictureHelp::TPictureHelp(TQALmain& win, TGridController& grid, TQALcomplexHelp& help)
    : QObject(&win) {
    connect(&grid, &TGridController::pictureHelpAsked, &help, [&help] { help.Run(); });
}
