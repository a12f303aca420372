#include "grid_geometry.h"
#pragma once
// Ctrl + mouse wheel over the edit grid steps the square size through 10, 20, 30 and 40 pixels
// around the pointer, and a status bar under the window names the square under the pointer.

#include <QObject>

class QLabel;
class TQALmain;
struct TGridMouseEvent;

class TZoomStatusBar : public QObject {
    Q_OBJECT
  public:
    explicit TZoomStatusBar(TQALmain& window);
    QLabel* Label() const { return m_label; }
    // The text for the floor, the square last under the pointer and the zoom.
    void Refresh();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void PointerAt(const TGridMouseEvent& event);
    // One wheel notch up (steps 1) or down (-1) with the pointer at viewport pixel (x, y).
    void Zoom(int steps, int x, int y);

    TQALmain& m_window;
    // The watched objects, compared by address only: while the window is being destroyed its
    // children still get events, but nothing of the window may be asked any more.
    QObject* m_host = nullptr;
    QObject* m_grid = nullptr;
    QObject* m_viewport = nullptr;
    bool m_paused = false;  // the window is hidden (or going away)
    QLabel* m_label = nullptr;
    int m_col = -1;
    int m_row = -1;
    int m_wheelRest = 0;  // wheel angle not yet used up by a step (high-resolution wheels)
};
