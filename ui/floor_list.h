#pragma once
// The floor list of the main window: a list box that reports which button went up over which
// item (the window goes to a floor on the left button and renames it on the others).

#include <QListWidget>

class TFloorList : public QListWidget {
    Q_OBJECT
  public:
    explicit TFloorList(QWidget* parent = nullptr);

  signals:
    // row is -1 when the button went up outside the items.
    void released(Qt::MouseButton button, int row);

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
