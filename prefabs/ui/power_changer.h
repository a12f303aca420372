#pragma once
// The bulk changer "Rychloměnič": a modal dialog in which the user picks one surface and/or one
// status, for the whole-floor change and for filling inserted rows and columns.

#include <QAbstractScrollArea>
#include <QDialog>

#include "bulk_changer.h"

class QButtonGroup;
class QPushButton;
class TTileCatalogue;

// The tile grid: 10 columns of 40 x 40 cells, one per picture of the tile list in load order,
// then cells with a cross (the first of them stands for "no surface").
class TPowerTileTable : public QAbstractScrollArea {
    Q_OBJECT
  public:
    static constexpr int CellSize = 40;
    static constexpr int LineWidth = 1;
    static constexpr int Pitch = CellSize + LineWidth;
    static constexpr int VisibleRows = 6;

    explicit TPowerTileTable(const TTileCatalogue& catalogue, QWidget* parent = nullptr);

    void SetRowCount(int rows);
    int RowCount() const { return m_rows; }
    int Selected() const { return m_selected; }  // cell index, -1 when none
    void Select(int cell);
    // Viewport rectangle of a cell (scrolling included).
    QRect CellRect(int cell) const;
    // The cell under a viewport position, -1 outside the cells.
    int CellAt(QPoint pos) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void UpdateScrollBar();
    void DrawCell(QPainter& painter, int cell, const QRect& rect) const;

    const TTileCatalogue& m_catalogue;
    int m_rows = 1;
    int m_selected = -1;
};

class TQALpowerChanger : public QDialog, public TBulkChooser {
    Q_OBJECT
  public:
    explicit TQALpowerChanger(const TTileCatalogue& catalogue, QWidget* parent = nullptr);

    // Before each showing: one row per ten pictures plus the cell with the cross, no selection.
    void FillTiles();
    void SetStatusItem(int item);  // 0 "Skrytý" .. 3 "Neměnit"
    int StatusItem() const;
    // The window hidden while the whole-floor change shows the dialog (the main window).
    void SetWindowToHide(QWidget* window) { m_windowToHide = window; }

    std::optional<TBulkChoice> Choose(TBulkPurpose purpose) override;

    TPowerTileTable* PowerTileTable() const { return m_table; }
    QPushButton* ApplyButton() const { return m_apply; }
    QPushButton* CancelButton() const { return m_cancel; }

    // Results, valid after the dialog closed with "Aplikovat".
    int BulkSurface = -1;
    int BulkStatus = -1;

  private:
    void Apply();

    const TTileCatalogue& m_catalogue;
    QButtonGroup* m_status = nullptr;
    TPowerTileTable* m_table = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_cancel = nullptr;
    QWidget* m_windowToHide = nullptr;
};
