#pragma once
// "Soubor" › "Správce pater..." (Ctrl+F) and "Správce legend..." (Ctrl+L) before "Uložit mapu",
// with their toolbar buttons, and the edit grid's mouse tools reporting to the window (help
// bar, title, a floor that changed its shape, a surface picked from a square).

#include <QObject>

class TGridController;
class TQALFloorMng;
class TQALlegends;
class TQALmain;
class UserDialogs;

class TManagerMenu : public QObject {
    Q_OBJECT
  public:
    TManagerMenu(TQALmain& win, UserDialogs& dialogs, TQALFloorMng& floorManager,
                 TQALlegends& legends, TGridController& grid);
};
