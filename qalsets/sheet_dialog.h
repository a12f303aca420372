#pragma once
// TQALSEsheet, "Importovat arch dlaždic": a tile sheet, how it is cut (tile size, margin,
// spacing), a preview of the sheet with the cut grid over it where clicks pick cells, whether
// empty cells are skipped, and the background for transparent pixels.

#include <QDialog>
#include <QImage>
#include <QSet>
#include <optional>

#include "sets_dialogs.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The sheet scaled into the dialog with the grid drawn over it; a click toggles a cell.
class TSheetPreview : public QWidget {
    Q_OBJECT
  public:
    explicit TSheetPreview(QWidget* parent = nullptr);
    void SetSheet(const QImage& sheet);
    void SetGrid(const TSheetGrid& grid);
    const QSet<QPoint>& Marked() const { return m_marked; }
    void ClearMarks();
    // The place of a cell's centre in widget coordinates (for tests and keyboard-free use).
    QPoint CellCentre(int column, int row) const;
    QSize sizeHint() const override { return {480, 320}; }

  signals:
    void MarksChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    double Scale() const;
    QImage m_sheet;
    TSheetGrid m_grid;
    std::vector<TSheetCell> m_cells;
    QSet<QPoint> m_marked;
};

class TQALSEsheet : public QDialog {
    Q_OBJECT
  public:
    TQALSEsheet(const QString& startFolder, const QColor& background, QWidget* parent = nullptr);

    // Loads a sheet as if chosen with "..."; false (with a message in the dialog) when it
    // cannot be read.
    bool LoadSheet(const QString& path);
    // What the dialog holds now; nothing while no sheet is loaded or its grid does not fit.
    std::optional<TSheetImportChoice> Choice() const;

    QSpinBox* TileWidth() const { return m_width; }
    QSpinBox* TileHeight() const { return m_height; }
    QSpinBox* Margin() const { return m_margin; }
    QSpinBox* Spacing() const { return m_spacing; }
    QCheckBox* SkipEmpty() const { return m_skipEmpty; }
    QRadioButton* AllCells() const { return m_all; }
    QRadioButton* MarkedCells() const { return m_markedOnly; }
    TSheetPreview* Preview() const { return m_preview; }
    QLabel* Status() const { return m_status; }
    QPushButton* OkButton() const { return m_ok; }

  private:
    void Browse();
    void Update();
    TSheetGrid Grid() const;

    QString m_startFolder;
    QString m_path;
    QImage m_sheet;
    QColor m_background;
    QLineEdit* m_file;
    QSpinBox* m_width;
    QSpinBox* m_height;
    QSpinBox* m_margin;
    QSpinBox* m_spacing;
    QCheckBox* m_skipEmpty;
    QRadioButton* m_all;
    QRadioButton* m_markedOnly;
    QPushButton* m_colour;
    TSheetPreview* m_preview;
    QLabel* m_status;
    QPushButton* m_ok;
};
