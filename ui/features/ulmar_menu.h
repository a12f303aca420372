#pragma once
// The partner-map commands: the submenu "ULMAR" at the end of "Soubor" with its toolbar button,
// both shown in partner mode only. "Hlídání" switches the guard that keeps a partner map to
// one floor of one size without legends.

#include <QObject>

class QAction;
class QMenu;
class TQALmain;

class TUlmarMenu : public QObject {
    Q_OBJECT
  public:
    // Attach before the window's first activation, which shows or hides the commands.
    explicit TUlmarMenu(TQALmain& win);

    void OpenUlmarMap();
    void SaveUlmarMap();
    void SetGuard(bool on);

  private:
    TQALmain& m_win;
    QMenu* m_menu = nullptr;
    QAction* m_buttonAction = nullptr;
    QAction* m_guard = nullptr;
};
