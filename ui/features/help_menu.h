#pragma once
// The help windows attached to the main window: "Nápověda" › "O programu" (the about screen,
// modal), "Nápověda" › "Co mám dělat?" (F1) for the help central, and the grid corner's
// question mark for the picture help.

#include <QObject>

class QAction;
class TGridController;
class TQALcomplexHelp;
class TQALhelpCentral;
class TQALlogoScreen;
class TQALmain;

class TAboutItem : public QObject {
    Q_OBJECT
  public:
    TAboutItem(TQALmain& win, TQALlogoScreen& logo);
    QAction* Item() const { return m_item; }

  private:
    QAction* m_item = nullptr;
};

// Checkable: each use toggles the tick; a ticked item shows the window, an unticked one hides
// it. Closing the window with its own close button leaves the tick as it is, so the next F1
// only unticks. Placed before "O programu" when that is there.
class TContextHelpItem : public QObject {
    Q_OBJECT
  public:
    TContextHelpItem(TQALmain& win, TQALhelpCentral& help);
    QAction* Item() const { return m_item; }

  private:
    QAction* m_item = nullptr;
};

// The picture help shows modally (the grid's mouse tools ask first unless expert mode is on).
class TPictureHelp : public QObject {
    Q_OBJECT
  public:
    TPictureHelp(TQALmain& win, TGridController& grid, TQALcomplexHelp& help);
};
