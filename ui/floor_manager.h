#pragma once
// The floor manager: adds, inserts, renames, offsets, moves, swaps and removes floors. Created
// once; the floor chosen for the tools and a pending move or swap survive between uses.

#include <QDialog>

#include "floor_manager_logic.h"
#include "map_model.h"
#include "user_dialogs.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TQALFloorMng : public QDialog {
    Q_OBJECT
  public:
    explicit TQALFloorMng(QWidget* parent = nullptr);

    // Menu "Správce pater..." (Ctrl+F) and its toolbar button. Without a map it only beeps;
    // a partner-site map is refused or needs a Yes. False when the dialog did not open.
    // When it closed, state.CurrentFloor is the floor whose row was selected (else the first
    // floor, -1 without floors) and the undo history may have been emptied. The main window
    // then refills its floor list (MapFloorListUpdate), lays out the grid with
    // PrepareEditGrid(state.HasFloors ? state.CurrentFloor : -1, SquareSize), and runs
    // HelpGroupUpdate - the last also when the dialog did not open.
    bool Run(TEditorState& state, UserDialogs& dialogs);

    // Run's steps without the modal loop, for tests: Prepare shows nothing; Finish applies the
    // selection to state.CurrentFloor.
    void Prepare(TEditorState& state, UserDialogs& dialogs);
    void Finish();
    const TFloorManagerLogic& Logic() const { return m_logic; }

    // Rebuilds the table and mirrors the selection, caption style and focus from the logic.
    void Refresh();

    QTableWidget* FloorList = nullptr;
    QLineEdit* NewFloorNameEdit = nullptr;
    QLineEdit* NewFloorWidthEdit = nullptr;
    QLineEdit* NewFloorHeightEdit = nullptr;
    QLabel* UnsupportedCharsLabel = nullptr;
    QPushButton* btnAddFloor = nullptr;     // "Přidej"
    QPushButton* btnInsertFloor = nullptr;  // "Vsuň mezi": bold while a floor is selected
    QPushButton* btnMoveFloor = nullptr;    // "Přesuň patro"
    QPushButton* btnSwapFloors = nullptr;   // "Prohoď 2 patra"
    QPushButton* btnRemoveFloor = nullptr;  // "Odstraň patro"
    QPushButton* btnClose = nullptr;        // "Opustit Správce pater"

    // Grid cell under pos of source (viewport, header or corner), as the logic counts cells.
    QPoint CellAt(QObject* source, const QPoint& pos) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void AddClicked();
    void InsertClicked();

    TFloorManagerLogic m_logic;
    TEditorState* m_state = nullptr;
    UserDialogs* m_dialogs = nullptr;
};
