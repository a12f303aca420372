/*
 * Turns clicks on the floor table and on the buttons of a dialog into edits of the floor list, and
 * keeps the selection between them. The class holds two indexes: the floor chosen by its number,
 * which insert, move, swap and remove work on, and the table row shown as selected, which becomes
 * the current floor on closing. Move and swap take two steps, first armed and then completed by a
 * click on a second number. Edits made through the class empty the undo history and mark the map
 * as modified. The free functions build the table, check new sizes and serve the main window's
 * floor list.
 */
#include "floor_manager_logic.h"

#include <climits>

#include "cp1250.h"
#include "grid_commands.h"
#include "map_limits.h"
#include "text_helpers.h"
#include "ui_text.h"
#include "ulmar_guard.h"
#include "undo.h"

namespace {

// ShowHelp shows the pages in this order. The first three end with a question that leads to the
// next page and the fourth ends the help, so adding a page means changing the loop bound and the
// last index there too.
const char* const kHelpTexts[] = {
    UI_TR_NOOP(
        "FloorManager",
        "Toto je Správce pater,                    \rnástroj pro zakládání nových pater a pro  "
        "\rpřesouvání a mazání existujících pater.   \r                                          "
        "\rChcete další informace?                   "),
    UI_TR_NOOP(
        "FloorManager",
        "Tato tabulka obsahuje informace o všech   \rpatrech ve vaší mapě.                     "
        "\rVidíte zde název, rozměry, i posun patra  \rvůči ostatním patrům.                     "
        "\rChcete další informace?                   "),
    UI_TR_NOOP(
        "FloorManager",
        "Tvorba nového patra:                      \rDo pole pod tabulkou zadejte název nového "
        "\rpatra a do dalších dvou polí jeho velikost.\r\"Přidej\" přidá patro jako poslední.      "
        " "
        "\r\"Vsuň mezi\" patro přidá PŘED vybrané patro.\rChcete další informace?                  "
        " "),
    UI_TR_NOOP(
        "FloorManager",
        "Kliknutí na název patra nebo hodnotu jeho \rposunu umožňuje tyto hodnoty změnit.      "
        "\rVelikost patra se mění přímo v editoru.   \rPatro \"vyberete\" kliknutím na jeho        "
        "\rpořadové číslo.                           \rKonec nápovědy.                           "),
};

// Text that is not a number becomes 0, which lies below FloorMngMinSide, so the range check
// refuses it without a separate error path.
int SideOf(const std::string& text) {
    return ParseIntOr(text, 0);
}

void ShowHelp(UserDialogs& dialogs) {
    // Any answer but Yes ends the help at once. The last page stands outside the loop because it
    // offers Ok alone.
    for (int i = 0; i < 3; ++i) {
        if (dialogs.Message(TDlgKind::Confirmation, UiTr("FloorManager", kHelpTexts[i]),
                            TDlgButtons::YesNo) != TDlgResult::Yes)
            return;
    }
    dialogs.Message(TDlgKind::Confirmation, UiTr("FloorManager", kHelpTexts[3]), TDlgButtons::Ok);
}

// A whole number from an input box; the largest int is not accepted as an offset.
bool ReadOffset(const std::optional<std::string>& text, int& value) {
    // No text means the box was cancelled. On a false return, value keeps what the caller put in
    // it.
    if (!text) return false;
    const std::optional<int32_t> number = ParseInt(*text);
    if (!number || *number == INT_MAX) return false;
    value = *number;
    return true;
}

// A new floor must leave a map that can be saved and opened again.
bool NewFloorFits(const TEditorState& state, const std::string& widthText,
                  const std::string& heightText, UserDialogs* dialogs) {
    // Add and Insert call this after NewFloorInputValid, so both sides already lie within 10 to
    // 80; what is left to check is the map as a whole.
    if (FloorSizeFits(state.CurrentMap, -1, SideOf(widthText), SideOf(heightText))) return true;
    // Without dialogs the refusal is silent and the caller sees just the false.
    if (dialogs) dialogs->Info(UiTr("GridCommands", GridTexts::MapTooLarge));
    return false;
}

}  // namespace

std::vector<std::vector<std::string>> FloorTableCells(const TMorvaneMap& map) {
    std::vector<std::vector<std::string>> cells;
    if (map.Floors.empty()) {
        // An empty map gives one row of two cells, not six, so a reader of the table must not
        // assume a fixed row length.
        cells.push_back({"?", UiTr("FloorManager", "Mapa neobsahuje žádná patra")});
        return cells;
    }
    cells.push_back({"?", UiTr("FloorManager", "Název patra"), UiTr("FloorManager", "Šířka (X)"),
                     UiTr("FloorManager", "Délka (Y)"), UiTr("FloorManager", "Posun X"),
                     UiTr("FloorManager", "Posun Y")});
    // Floor i lands in table row i + 1 and shows the number i + 1; CellReleased relies on this
    // when it takes 1 off the row.
    for (std::size_t i = 0; i < map.Floors.size(); ++i) {
        const TFloor& f = map.Floors[i];
        // Squares is indexed by column first, so the height is the length of column 0 and cannot
        // be read when there is no column. Names are stored in cp1250 and converted for display.
        cells.push_back({std::to_string(i + 1), Cp1250ToUtf8(f.Name), std::to_string(f.Width()),
                         f.Squares.empty() ? "!!!" : std::to_string(f.Squares[0].size()),
                         std::to_string(f.OffsetX), std::to_string(f.OffsetY)});
    }
    return cells;
}

bool NewFloorInputValid(const std::string& name, const std::string& widthText,
                        const std::string& heightText) {
    const int w = SideOf(widthText);
    const int h = SideOf(heightText);
    // Both limits are inclusive: 10 and 80 pass, 9 and 81 do not. The name is tested for emptiness
    // alone, so a single space is accepted.
    return !name.empty() && w >= FloorMngMinSide && w <= FloorMngMaxSide && h >= FloorMngMinSide &&
           h <= FloorMngMaxSide;
}

void TFloorManagerLogic::Open(const TEditorState& state) {
    const int count = static_cast<int>(state.CurrentMap.Floors.size());
    // With index 2 kept from a map of three floors and a map of one floor now open, 2 >= 1 drops
    // the selection together with the armed operation that needs it. The value -1 never meets the
    // condition.
    if (m_selectedFloor >= count) {
        m_selectedFloor = -1;
        m_pending = TPendingFloorOp::None;
        m_insertBold = false;
    }
    // Checked on its own because the two indexes can differ: Add selects the new row but leaves
    // the chosen floor alone.
    if (m_selectedRowFloor >= count) m_selectedRowFloor = -1;
}

bool TFloorManagerLogic::Add(TEditorState& state, const std::string& name,
                             const std::string& widthText, const std::string& heightText,
                             UserDialogs* dialogs) {
    // Both checks come before the first change, so a refused floor leaves the map, the undo
    // history and the selection as they were.
    if (!NewFloorInputValid(name, widthText, heightText)) return false;
    if (!NewFloorFits(state, widthText, heightText, dialogs)) return false;
    ClearUndo(state.UndoHistory);
    // The -1 appends the floor at the end, so the indexes of the existing floors, and with them
    // m_selectedFloor and an armed operation, stay valid. A name longer than MaxNameLength is cut,
    // not refused.
    InsertFloor(state.CurrentMap, CutTo(name, MaxNameLength), SideOf(widthText), -1,
                SideOf(heightText));
    state.MapModified = true;
    // Kept in step with the floor list, because FloorListReleased looks at this flag as well as at
    // the count.
    state.HasFloors = true;
    // The new floor's name cell is selected; the floor chosen for the tools stays chosen.
    m_selectedRowFloor = static_cast<int>(state.CurrentMap.Floors.size()) - 1;
    m_nameCellOnly = true;
    m_insertBold = false;
    m_focusName = true;
    return true;
}

bool TFloorManagerLogic::Insert(TEditorState& state, const std::string& name,
                                const std::string& widthText, const std::string& heightText,
                                UserDialogs* dialogs) {
    // Insertion needs a chosen floor as its position; the upper bound covers a list that has
    // become shorter since the choice.
    if (m_selectedFloor < 0 || m_selectedFloor >= static_cast<int>(state.CurrentMap.Floors.size()))
        return false;
    if (!NewFloorInputValid(name, widthText, heightText)) return false;
    if (!NewFloorFits(state, widthText, heightText, dialogs)) return false;
    ClearUndo(state.UndoHistory);
    InsertFloor(state.CurrentMap, CutTo(name, MaxNameLength), SideOf(widthText), m_selectedFloor,
                SideOf(heightText));
    state.MapModified = true;
    state.HasFloors = true;
    // The chosen index would now name the inserted floor instead of the one the user picked, so
    // the choice is given up.
    Deselect();
    return true;
}

void TFloorManagerLogic::StartMove() {
    // This only arms the operation; the map changes in NumberClicked, once the second floor is
    // known. Arming a swap afterwards replaces a waiting move, and the other way round.
    if (m_selectedFloor != -1) m_pending = TPendingFloorOp::Move;
}

void TFloorManagerLogic::StartSwap() {
    if (m_selectedFloor != -1) m_pending = TPendingFloorOp::Swap;
}

void TFloorManagerLogic::Remove(TEditorState& state, UserDialogs& dialogs) {
    TMorvaneMap& map = state.CurrentMap;
    if (m_selectedFloor >= 0 && m_selectedFloor < static_cast<int>(map.Floors.size())) {
        const std::string question = UiFormat(
            UiTr("FloorManager", "Opravdu chcete odstranit patro č.%1 (%2) ?"),
            {std::to_string(m_selectedFloor + 1), Cp1250ToUtf8(map.Floors[m_selectedFloor].Name)});
        if (dialogs.Message(TDlgKind::Confirmation, question, TDlgButtons::YesCancel) ==
            TDlgResult::Yes) {
            // Reached only after Yes, so a cancelled removal keeps the undo history.
            ClearUndo(state.UndoHistory);
            DeleteFloor(map, m_selectedFloor);
            state.MapModified = true;
            // Without this, a release on the main window's floor list would beep instead of
            // explaining why the list is empty.
            if (map.Floors.empty()) state.HasFloors = false;
        }
    }
    // Runs also when the user cancels or no floor was chosen, so an armed move or swap ends here
    // in each case.
    Deselect();
}

void TFloorManagerLogic::CellReleased(TEditorState& state, UserDialogs& dialogs, int col, int row) {
    // The help cell is tested before the row check because it must answer on an empty map too.
    if (col == 0 && row == 0) {
        ShowHelp(dialogs);
        return;
    }
    // Row 1 is floor 0. The check below turns away the header and clicks outside the table, so the
    // handlers called from the switch can index the floors without testing again.
    const int floor = row - 1;
    if (row <= 0 || floor >= static_cast<int>(state.CurrentMap.Floors.size())) return;
    switch (col) {
        case 0:
            NumberClicked(state, floor);
            break;
        case 1:
            RenameFloor(state, dialogs, floor);
            break;
        case 2:
        case 3:
            // Sizes are changed with the row and column commands of the edit grid.
            dialogs.Beep();
            Deselect();
            // Deselect asks for the focus on the name field, so the request has to be withdrawn
            // after that call, not before it.
            m_focusName = false;
            break;
        case 4:
        case 5:
            EditOffsets(state, dialogs, floor);
            break;
        default:
            break;
    }
}

void TFloorManagerLogic::Closed(TEditorState& state) const {
    const int count = static_cast<int>(state.CurrentMap.Floors.size());
    // The selected row decides, not m_selectedFloor, so a floor just added becomes the current one
    // even if another is chosen for the tools. Without floors the index is -1.
    if (count == 0)
        state.CurrentFloor = -1;
    else if (m_selectedRowFloor >= 0 && m_selectedRowFloor < count)
        state.CurrentFloor = m_selectedRowFloor;
    else
        state.CurrentFloor = 0;
}

bool TFloorManagerLogic::TakeFocusRequest() {
    // Reading clears the request, so one operation moves the focus once.
    const bool focus = m_focusName;
    m_focusName = false;
    return focus;
}

void TFloorManagerLogic::Deselect() {
    // m_nameCellOnly is left alone: it has a meaning only with a row selected, and both places
    // that select a row set it.
    m_selectedRowFloor = -1;
    m_selectedFloor = -1;
    // A move or swap belongs to the selected floor: without it the next number click selects.
    m_pending = TPendingFloorOp::None;
    m_insertBold = false;
    m_focusName = true;
}

void TFloorManagerLogic::RenameFloor(TEditorState& state, UserDialogs& dialogs, int floor) {
    TFloor& f = state.CurrentMap.Floors[floor];
    const std::optional<std::string> text =
        dialogs.InputBox(UiTr("FloorManager", "Nový název patra"),
                         UiTr("FloorManager", "Zadejte nový název patra"), Cp1250ToUtf8(f.Name));
    // Cancelling and an empty answer both leave the name and the undo history untouched.
    if (text && !text->empty()) {
        // The text is converted first and cut afterwards, so MaxNameLength applies to the stored
        // form.
        const std::string name = UserTextToModel(*text, dialogs);
        ClearUndo(state.UndoHistory);
        f.Name = CutTo(name, MaxNameLength);
        state.MapModified = true;
    }
    Deselect();
    m_focusName = false;
}

void TFloorManagerLogic::EditOffsets(TEditorState& state, UserDialogs& dialogs, int floor) {
    TFloor& f = state.CurrentMap.Floors[floor];
    int value = 0;
    // The order of the questions matters: a refused X ends the edit without asking for Y, while a
    // refused Y keeps the X already stored.
    if (ReadOffset(dialogs.InputBox(UiTr("FloorManager", "X-ový posun patra"),
                                    UiTr("FloorManager", "Zadejte nový posun patra (osa X)"),
                                    std::to_string(f.OffsetX)),
                   value)) {
        // Covers the Y change as well, which can only follow an accepted X.
        ClearUndo(state.UndoHistory);
        f.OffsetX = value;
        state.MapModified = true;
        if (ReadOffset(dialogs.InputBox(UiTr("FloorManager", "Y-ový posun patra"),
                                        UiTr("FloorManager", "Zadejte nový posun patra (osa Y)"),
                                        std::to_string(f.OffsetY)),
                       value))
            f.OffsetY = value;
    }
    Deselect();
    m_focusName = false;
}

void TFloorManagerLogic::NumberClicked(TEditorState& state, int floor) {
    // A pending operation is armed with a floor selected and dropped with the selection.
    if (m_pending != TPendingFloorOp::None && m_selectedFloor >= 0) {
        ClearUndo(state.UndoHistory);
        if (m_pending == TPendingFloorOp::Move)
            MoveFloor(state.CurrentMap, m_selectedFloor, floor);
        else
            SwapFloors(state.CurrentMap, m_selectedFloor, floor);
        state.MapModified = true;
        // After the reordering the old index may name another floor, so the choice is dropped.
        Deselect();
        return;
    }
    m_pending = TPendingFloorOp::None;
    m_selectedRowFloor = floor;
    m_nameCellOnly = false;
    // Shows that inserting now has a floor to go before.
    m_insertBold = true;
    m_selectedFloor = floor;
}

bool FloorManagerMayOpen(const TEditorState& state, UserDialogs& dialogs) {
    if (!state.MapOpen) {
        dialogs.Beep();
        return false;
    }
    // Two texts are passed on, one that refuses entry and one that asks for confirmation; the
    // guard chooses between them.
    return UlmarManagerMayOpen(
        state, dialogs, UiTr("FloorManager", "Mapy pro Ulmar zatím nemohou být vícepatrové."),
        UiTr("FloorManager",
             "Pozor! Mapy pro Ulmar zatím nesmí být vícepatrové.\rJedno patro již v mapě máte, "
             "takže Správce pater nepotřebujete.\rOpravdu chcete vstoupit do Správce pater??"));
}

TFloorListRelease FloorListReleased(TEditorState& state, UserDialogs& dialogs, bool left, int row) {
    const int floorCount = int(state.CurrentMap.Floors.size());
    // A row counts only with an open map, the floor flag set and an index below the count: with
    // two floors, row 2 is ignored. This guards the indexing below.
    if (row >= 0 && !(state.MapOpen && state.HasFloors && row < floorCount))
        return TFloorListRelease::Nothing;  // the placeholder item
    if (row >= 0) {
        if (left) {
            // Choosing a floor is not an edit, so the map is not marked as modified.
            state.CurrentFloor = row;
            return TFloorListRelease::FloorChosen;
        }
        TFloor& floor = state.CurrentMap.Floors[row];
        const std::optional<std::string> name = dialogs.InputBox(
            UiTr("FloorManager", "Nové jméno patra"),
            UiTr("FloorManager", "Zadejte nové jméno tohoto patra (ESC = Neměnit)"),
            Cp1250ToUtf8(floor.Name));
        // Cancelling changes nothing, yet the caller still gets NameAsked.
        if (name) {
            floor.Name = CutTo(UserTextToModel(*name, dialogs), MaxNameLength);
            state.MapModified = true;
        }
        return TFloorListRelease::NameAsked;
    }
    // From here on the release was beside the items: a beep when floors exist, otherwise a text
    // that depends on whether a map is open.
    if (state.HasFloors)
        dialogs.Beep();
    else if (state.MapOpen)
        dialogs.Info(UiTr(
            "FloorManager",
            "Zde se normálně zobrazují názvy pater, která jsou ve vaší mapě, ale vaše současná "
            "mapa žádná patra neobsahuje. Spusťte Správce pater (Ctrl+F) a nějaká patra si "
            "vytvořte."));
    else
        dialogs.Info(
            UiTr("FloorManager",
                 "Zde se normálně zobrazují názvy pater, která jsou ve vaší mapě, ale protože "
                 "momentálně nemáte otevřenou žádnou mapu, nejsou tu ani žádná patra. Vytvoření "
                 "mapy: Ctrl+N"));
    return TFloorListRelease::Nothing;
}
