#pragma once
// The Export menu's item "Export pro virtuální stůl (Universal VTT)..." with its dialog; the
// marked area, the questions about a missing map and the progress come from the export menu.

#include <QObject>

#include "vtt_command.h"

class QAction;
class TQALmain;
class TQALvttDialog;

class TVttMenu : public QObject {
    Q_OBJECT
  public:
    // The item goes into the Export menu before `before` (at its end when null).
    TVttMenu(TQALmain& win, UserDialogs& dialogs, TExportHost& exportHost, QAction* before);

    TVttCommand& Command() { return m_command; }
    TQALvttDialog* Dialog() const { return m_dialog; }

  private:
    TQALvttDialog* m_dialog;
    TVttCommand m_command;
};
