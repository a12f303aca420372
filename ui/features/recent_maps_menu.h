#pragma once
// "Nedávné mapy" in the "Soubor" menu after "Otevřít mapu": the last eight maps opened or saved,
// newest first; a map whose file is gone is shown greyed out.

#include <QObject>

class QMenu;
class TQALmain;

class TRecentMapsMenu : public QObject {
    Q_OBJECT
  public:
    // Reads the list from the window's configuration; call before the first activation.
    explicit TRecentMapsMenu(TQALmain& window);
    QMenu* Menu() const { return m_menu; }
    // Fills the submenu from the list (done whenever it opens).
    void Refresh();

  private:
    TQALmain& m_window;
    QMenu* m_menu = nullptr;
};
