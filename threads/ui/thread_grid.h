#pragma once
// ThreadGrid: the thread editor's grid of 40 x 40 cells, 4 x 4 or 16 x 16, each drawn with its
// tile and the directions of its mask. It reports the button released over a cell; the model
// decides what that does.

#include <QWidget>

#include "thread_editor.h"

class TTileCatalogue;

class TThreadGrid : public QWidget {
    Q_OBJECT
  public:
    static constexpr int LineWidth = 1;

    explicit TThreadGrid(QWidget* parent = nullptr);
    // The model and the tile pictures; both must outlive the grid.
    void SetSources(const TThreadEditorModel* model, const TTileCatalogue* catalogue);
    // Takes the model's number of shown cells (after InitThreadEditor) and repaints.
    void Reset();

    // The cell (row, col) under a pixel; (-1, -1) outside the cells.
    QPoint CellAt(const QPoint& pos) const;
    QRect CellRect(int row, int col) const;
    QSize sizeHint() const override;

  signals:
    void cellReleased(int row, int col, Qt::MouseButton button);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    int Side() const { return m_model ? m_model->ShownSide() : 4; }

    const TThreadEditorModel* m_model = nullptr;
    const TTileCatalogue* m_catalogue = nullptr;
};
