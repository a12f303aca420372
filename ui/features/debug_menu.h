#pragma once
// The Debug menu of the main window: the password prompt, the two locked items (the tile viewer
// and the tile report), and the reports of the history, the configuration and the chosen
// thread's connections. The menu shows only in debug mode (the window decides at its first
// activation).

#include <QObject>
#include <functional>

#include "debug_commands.h"

class QAction;
class TQALgfx;
class TQALmain;
class TExportCommands;
class TThreadTool;

class TDebugMenu : public QObject {
    Q_OBJECT
  public:
    TDebugMenu(TQALmain& win, TQALgfx& tileWindow);
    TDebugCommands& Commands() { return m_commands; }
    // The thread tool whose connection map "DBG Report Conns" writes; without one the report
    // has no squares.
    void SetThreadTool(const TThreadTool* tool) { m_threadTool = tool; }
    // The picture export whose save dialog and JPEG quality "Test image saving" uses.
    void SetExport(const TExportCommands* exporter) { m_export = exporter; }

  private:
    QAction* Add(const char* name, const char* caption, const std::function<void()>& run);
    QAction* AddLocked(const char* name, const char* caption, const std::function<void()>& run);
    void TickLocked();

    TQALmain& m_win;
    TDebugCommands m_commands;
    QAction* m_showTiles = nullptr;
    QAction* m_reportTiles = nullptr;
    const TThreadTool* m_threadTool = nullptr;
    const TExportCommands* m_export = nullptr;
};
