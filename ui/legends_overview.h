#pragma once
// The legends overview: every legend of the map in a table. As the legends manager it creates
// and edits legends; in pick mode (legend tool, right click) it returns the legend to place.

#include <QDialog>
#include <string>
#include <vector>

#include "config.h"
#include "legends_logic.h"
#include "map_model.h"
#include "user_dialogs.h"

class QPushButton;
class QTableWidget;
class TQALlegendEditor;

class TQALlegends : public QDialog {
    Q_OBJECT
  public:
    TQALlegends(TQALlegendEditor& editor, const TConfig& config, QWidget* parent = nullptr);

    // Menu "Správce legend..." (Ctrl+L) and its toolbar button. Asks what a partner-site map
    // needs, then shows the manager modally. False when it did not open. The map may have
    // changed (MapModified tells): the main window repaints the grid and rebuilds its title.
    bool RunManager(TEditorState& state, UserDialogs& dialogs);
    // Pick mode: currentLegend is highlighted; returns the chosen legend, 0 for none.
    int32_t RunPick(TEditorState& state, UserDialogs& dialogs, int32_t currentLegend);

    // The same without the modal loop, for tests and for RunManager / RunPick.
    void PrepareManager(TEditorState& state, UserDialogs& dialogs);
    void PreparePick(TEditorState& state, UserDialogs& dialogs, int32_t currentLegend);
    TOverviewMode Mode() const;
    int32_t PickedLegend() const { return m_pickedLegend; }

    void MakeTableEmpty();
    void FillTableWithLegends();
    void HiLiteLegendNumber(int n);
    // Number of the legend whose row is highlighted, 0 for none.
    int HighlightedLegend() const;

    QTableWidget* LegendTable = nullptr;
    QPushButton* btnNewLegend = nullptr;  // "Nová"
    QPushButton* btnEdit = nullptr;       // "Edituj": never shown, its enabled state is the mode
    QPushButton* btnExit = nullptr;       // "Odejít"

    // Grid cell under a point of the table's viewport or headers: the header row is row 0 and
    // the number column column 0, -1 outside the cells. Used by the release handler and tests.
    QPoint CellAt(QObject* source, const QPoint& pos) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Attach(TEditorState& state, UserDialogs& dialogs);
    void Refill();
    void CellReleased(int col, int row, bool leftButton);
    void NewLegendClicked();

    TQALlegendEditor& m_editor;
    const TConfig& m_config;
    TEditorState* m_state = nullptr;
    UserDialogs* m_dialogs = nullptr;
    int32_t m_pickedLegend = 0;
};

// String grids of the floor manager and the legends overview: a QTableWidget whose header row
// and number column are its real headers, with "?" in the corner. Cells are given as rows, row
// 0 the header row, column 0 the number column.
void SetupStringGrid(QTableWidget* table);
void FillStringGrid(QTableWidget* table, const std::vector<std::vector<std::string>>& cells,
                    const std::vector<int>& columnWidths);
// Grid cell (x = column, y = row) under pos of source: the table's viewport, one of its headers
// or its corner; -1 for a coordinate outside the cells.
QPoint StringGridCellAt(const QTableWidget* table, const QObject* source, const QPoint& pos);
// Watches mouse releases on every part of the grid (and the corner's paint events).
void WatchStringGrid(QTableWidget* table, QObject* filter);
// For the filter: paints "?" in the corner; true when the event was the corner's paint.
bool PaintStringGridCorner(QTableWidget* table, QObject* watched, QEvent* event);

// The windows behind the legend tool of the edit grid.
class TLegendDialogsHost : public TLegendToolHost {
  public:
    TLegendDialogsHost(TQALlegendEditor& editor, TQALlegends& overview, TEditorState& state,
                       UserDialogs& dialogs)
        : m_editor(editor), m_overview(overview), m_state(state), m_dialogs(dialogs) {}
    std::optional<TLegend> RunLegendEditor() override;
    int32_t PickLegend(int32_t currentLegend) override {
        return m_overview.RunPick(m_state, m_dialogs, currentLegend);
    }

  private:
    TQALlegendEditor& m_editor;
    TQALlegends& m_overview;
    TEditorState& m_state;
    UserDialogs& m_dialogs;
};
