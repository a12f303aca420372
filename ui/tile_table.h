#pragma once
// The tile palette of the surface tool (TileTable) and its tile-set filter (SchemeCombo). The
// palette shows ShownTiles in 40 x 40 cells, row by row, and reports the tile the user clicks;
// whether the choice takes effect is the main window's decision.

#include <QAbstractScrollArea>
#include <QComboBox>
#include <functional>

#include "tile_catalogue.h"

struct TGridPictures;
struct TWindowState;

// "Všechny dlaždice" and then every tile set's name.
class SchemeCombo : public QComboBox {
    Q_OBJECT

  public:
    explicit SchemeCombo(QWidget* parent = nullptr);
    void SetCatalogue(const TTileCatalogue* catalogue);
    // FillSchemeCombo: the items anew, item 0 selected (no SchemeChosen).
    void Refill();

  signals:
    // The user (or setCurrentIndex) chose filter item k.
    void SchemeChosen(int item);

  private:
    const TTileCatalogue* m_catalogue = nullptr;
    bool m_filling = false;
};

class TileTable : public QAbstractScrollArea {
    Q_OBJECT

  public:
    static constexpr int CellSize = 40;
    static constexpr int LineWidth = 1;

    explicit TileTable(QWidget* parent = nullptr);
    // The window state gives the painting status (pencil pictures) and the current surface
    // (the frame). The objects must outlive the table.
    void SetSources(const TTileCatalogue* catalogue, const TGridPictures* pictures,
                    const TWindowState* window);

    // SelectScheme: ShownTiles := the entries of filter item k, laid out in the given number of
    // columns (the panel width); redraws.
    void Fill(int schemeItem, int columns);
    void SetColumnCount(int columns);
    int ColumnCount() const { return m_columns; }
    int RowCount() const;
    // Width of the widget that shows exactly this many columns with its scroll bar.
    int WidthForColumns(int columns) const;

    const TOneSet& ShownTiles() const { return m_shown; }
    // Entry index of a cell, -1 for the undefined-surface cells and outside the table.
    int EntryAt(int col, int row) const;
    // The cell under a viewport pixel as (col, row); (-1, -1) outside the cells.
    QPoint CellAt(const QPoint& pos) const;
    QRect CellRect(int col, int row) const;

    // The selected cell (the last one chosen); the pencil look never applies to it.
    QPoint SelectedCell() const { return m_selected; }
    void SelectCell(int col, int row);  // scrolls it into view
    // Selects the cell of entry position p (column p mod columns, row p div columns).
    void SelectPosition(int position);

    // Redraws the cells (they live in the viewport: update() on the table itself leaves them).
    void Redraw() { viewport()->update(); }

    // Whether a click may choose a tile now; unset: always.
    std::function<bool()> CanChoose;

  signals:
    // A left click on a cell with an entry: its tile number.
    void TileChosen(int tile);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    void UpdateScrollBar();
    int TopRow() const;
    QImage CellImage(int col, int row) const;

    const TTileCatalogue* m_catalogue = nullptr;
    const TWindowState* m_window = nullptr;
    TOneSet m_shown;
    int m_columns = 3;
    QPoint m_selected{0, 0};
};
