#pragma once
// Decisions of the floor manager dialog: what each button and each click on the floor table
// does to the map. The dialog only translates clicks into these calls and mirrors the state
// (selected row, caption style of "Vsuň mezi", focus) back into its widgets.

#include <string>
#include <vector>

#include "map_model.h"
#include "user_dialogs.h"
#include "user_text.h"

enum class TPendingFloorOp { None, Move, Swap };

// Table cells as the dialog shows them (UTF-8). Without floors: a single header row
// {"?", "Mapa neobsahuje žádná patra"}. Otherwise the header row and one row per floor:
// number, name, width, height ("!!!" for a floor without columns), offset X, offset Y.
std::vector<std::vector<std::string>> FloorTableCells(const TMorvaneMap& map);

// New-floor sizes are whole numbers from 10 to 80; anything that is not a number counts as 0.
constexpr int FloorMngMinSide = 10;
constexpr int FloorMngMaxSide = 80;
bool NewFloorInputValid(const std::string& name, const std::string& widthText,
                        const std::string& heightText);

class TFloorManagerLogic {
  public:
    // Called before every showing. The state survives between showings, but a selection that
    // no longer names a floor (another map was opened meanwhile) is dropped.
    void Open(const TEditorState& state);

    // "Přidej" / "Vsuň mezi". The name is cp1250; false when the input was refused (silently),
    // or when the map would grow beyond what can be saved and opened again (said through
    // dialogs when given).
    bool Add(TEditorState& state, const std::string& name, const std::string& widthText,
             const std::string& heightText, UserDialogs* dialogs = nullptr);
    bool Insert(TEditorState& state, const std::string& name, const std::string& widthText,
                const std::string& heightText, UserDialogs* dialogs = nullptr);
    // "Přesuň patro" / "Prohoď 2 patra": armed only while a floor is selected, completed by the
    // next number click, and dropped whenever the selection goes (the next number click then
    // selects that floor instead of being used up).
    void StartMove();
    void StartSwap();
    // "Odstraň patro".
    void Remove(TEditorState& state, UserDialogs& dialogs);
    // Mouse release over the table at grid cell (col, row); the header row and the number
    // column count as row 0 and column 0, -1 is outside every cell.
    void CellReleased(TEditorState& state, UserDialogs& dialogs, int col, int row);
    // The dialog closed: the selected floor (or the first one) becomes the current floor.
    void Closed(TEditorState& state) const;

    int SelectedFloor() const { return m_selectedFloor; }
    TPendingFloorOp PendingFloorOp() const { return m_pending; }
    // Floor whose table row is selected, -1 for none. NameCellOnly: only its name cell
    // (a floor just added), otherwise the name, size and offset cells.
    int SelectedRowFloor() const { return m_selectedRowFloor; }
    bool NameCellOnly() const { return m_nameCellOnly; }
    bool InsertCaptionBold() const { return m_insertBold; }
    // True once after an operation that gives the focus back to the new-floor name field.
    bool TakeFocusRequest();

  private:
    void Deselect();
    void RenameFloor(TEditorState& state, UserDialogs& dialogs, int floor);
    void EditOffsets(TEditorState& state, UserDialogs& dialogs, int floor);
    void NumberClicked(TEditorState& state, int floor);

    int m_selectedFloor = -1;
    TPendingFloorOp m_pending = TPendingFloorOp::None;
    int m_selectedRowFloor = -1;
    bool m_nameCellOnly = false;
    bool m_insertBold = false;
    bool m_focusName = false;
};

// Opening from the menu: false when the dialog must not open (no map: beep; partner-site map
// refused or not confirmed).
bool FloorManagerMayOpen(const TEditorState& state, UserDialogs& dialogs);

// A release on the main window's floor list; row -1 when not over an item. A left release on a
// floor makes it the current one, a right release asks for its new name; a release beside the
// items explains the empty list (or beeps when there are floors). The placeholder item of an
// empty list does nothing.
enum class TFloorListRelease { Nothing, FloorChosen, NameAsked };
TFloorListRelease FloorListReleased(TEditorState& state, UserDialogs& dialogs, bool left, int row);
