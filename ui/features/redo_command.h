#pragma once
// "Znovu" (Ctrl+Y, Ctrl+Shift+Z) in the "Úpravy" menu right after "Zpět", with its toolbar
// button after the one of "Zpět".

#include <QObject>

class QAction;
class TQALmain;

class TRedoCommand : public QObject {
    Q_OBJECT
  public:
    explicit TRedoCommand(TQALmain& win);
    QAction* Item() const { return m_item; }

  private:
    QAction* m_item = nullptr;
};
