// The tools of TQALmain: the tool tabs with their refusals, the palette and status choices, and
// the floor list's clicks.

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>

#include "floor_list.h"
#include "floor_manager_logic.h"
#include "main_window.h"
#include "tile_table.h"
#include "tool_choice.h"

// ---- tools ----

int TQALmain::SelectedTab() const {
    // Looks at the buttons rather than at ActiveTool, so the callers that set the tool also call
    // SelectTab to keep the two in step.
    for (int i = 0; i < 4; ++i)
        if (m_tabs[i]->isChecked()) return i;
    return TabNone;
}

// TabNone equals no index from 0 to 3, so passing it releases all four buttons.
void TQALmain::SelectTab(int tab) {
    for (int i = 0; i < 4; ++i) m_tabs[i]->setChecked(i == tab);
}

// Shows one group and hides the other two; nullptr hides all three, as for the legend tool, which
// has no group of its own.
void TQALmain::ShowGroups(QGroupBox* shown) {
    for (QGroupBox* group : {m_surfaceGroup, m_areaGroup, m_threadGroup})
        group->setVisible(group == shown);
}

void TQALmain::ChooseToolTab(int tab) {
    const int32_t tool = TabTool(tab);
    // A tab without a tool is ignored before anything changes, so the current tool stays active.
    if (tool == toolNone) return;
    const TToolChoice choice = ChooseTool(m_editor, tool);
    if (!choice.Granted()) {
        // A refusal also ends the tool that was active before: with the thread tool on, a refused
        // legend tab leaves no tool at all.
        RefuseTool(choice.Refusal);
        return;
    }
    switch (tab) {
        case TabSurface:
            SurfaceToolClick();
            break;
        case TabLegend:
            LegendToolClick();
            break;
        case TabArea:
            AreaToolClick();
            break;
        default:
            ThreadToolClick();
            break;
    }
}

// A refused tool says why, and no tool is left working: the tab released, the tool groups
// hidden.
void TQALmain::RefuseTool(TToolRefusal refusal) {
    switch (refusal) {
        case TToolRefusal::Beep:
            m_dialogs.Beep();
            break;
        case TToolRefusal::AskForCreatingMap:
            AskForCreatingMap();
            break;
        case TToolRefusal::AskForCreatingFloor:
            AskForCreatingFloor();
            break;
        case TToolRefusal::None:
            break;
    }
    // The tool is dropped before the help text and the repaint, since both follow the window's
    // state.
    DropTool(m_window);
    SelectTab(TabNone);
    ShowGroups(nullptr);
    HelpGroupUpdate();
    RepaintAll();
}

void TQALmain::SurfaceToolClick() {
    m_window.ActiveTool = toolSurface;
    SelectTab(TabSurface);
    m_window.ClearHighlights();
    RefillPalette();
    ShowGroups(m_surfaceGroup);
    m_floorList->show();
    // ToolParam means something different to each tool (a tile here, an ap value for areas), so
    // every switch resets it before HelpGroupUpdate, whose text depends on it.
    m_window.ToolParam = 0;
    HelpGroupUpdate();
    RepaintAll();
}

void TQALmain::LegendToolClick() {
    m_window.ActiveTool = toolLegend;
    SelectTab(TabLegend);
    m_window.RepeatLegend = 0;
    ShowGroups(nullptr);
    m_floorList->show();
    m_window.ToolParam = 0;
    m_window.ClearHighlights();
    HelpGroupUpdate();
    RepaintAll();
}

void TQALmain::AreaToolClick() {
    m_window.ActiveTool = toolArea;
    SelectTab(TabArea);
    m_window.ClearHighlights();
    ShowGroups(m_areaGroup);
    m_floorList->show();
    m_window.ToolParam = apSelect;
    HelpGroupUpdate();
    RepaintAll();
}

void TQALmain::ThreadToolClick() {
    m_window.ClearHighlights();
    ShowGroups(m_threadGroup);
    m_window.ActiveTool = toolThread;
    m_window.ToolParam = -1;
    SelectTab(TabThread);
    // Directly connected receivers run inside this emit: they find the tool, its parameter and the
    // tab already set, and what they change still reaches the help text and repaint below.
    emit toolTabChosen(TabThread);
    HelpGroupUpdate();
    RepaintAll();
}

void TQALmain::RefillPalette() {
    m_palette->Fill(m_schemes->currentIndex(), m_window.PanelWidth);
}

// Copies the slot as it stands, without checking that an area is marked; the caller has to judge
// the returned floor and rectangle.
void TQALmain::MarkedArea(int& floor, TRect& rect) const {
    const THighlightRect& area = m_window.HighlightSlots[hlArea];
    floor = area.Floor;
    rect = {area.Left, area.Top, area.Right, area.Bottom};
}

void TQALmain::TileChosen(int tile) {
    // A tile is chosen only while there is a floor to paint on.
    if (!m_editor.MapOpen || !m_editor.HasFloors) return;
    // Coming from another tool, the status goes back to ssHidden, while the palette's content and
    // the highlights stay, unlike in SurfaceToolClick. With the surface tool already on, the
    // chosen status is kept.
    if (m_window.ActiveTool != toolSurface) {
        m_window.ActiveTool = toolSurface;
        SelectTab(TabSurface);
        ShowGroups(m_surfaceGroup);
        SetStatusItem(0);
    }
    m_window.ToolParam = tile;
    HelpGroupUpdate();
    m_palette->Redraw();
}

void TQALmain::PickSurface(const TPickedSurface& picked) {
    SetStatusItem(picked.StatusItem);
    // A surface in no set has a negative SetIndex: only the status follows it, and the current
    // tool remains.
    if (picked.SetIndex < 0) return;
    ChooseToolTab(TabSurface);
    // The tab may have been refused, which has already reported why and dropped the tool.
    if (m_window.ActiveTool != toolSurface) return;
    // A new filter refills the palette through SchemeChosen.
    m_schemes->setCurrentIndex(picked.SetIndex + 1);
    // Must follow the two steps above: SurfaceToolClick zeroes ToolParam, and the position counts
    // within the refilled palette. SetIndex 1 selects filter entry 2, as entry 0 is no single set;
    // position 4 in three columns is then column 1, row 1.
    m_window.ToolParam = picked.Surface;
    m_palette->SelectPosition(picked.Position);
    m_palette->Redraw();
    HelpGroupUpdate();
}

void TQALmain::SetStatusItem(int item) {
    static constexpr int statuses[3] = {ssHidden, ssPencil, ssNormal};
    // Guards the array below: items 0, 1 and 2 stand for hidden, pencil and normal, and others
    // change nothing.
    if (item < 0 || item > 2) return;
    if (m_statusRadio->checkedId() != item) m_statusRadio->button(item)->setChecked(true);
    // The status changes only how the palette draws (pencil pictures), not what it holds.
    m_window.PaintStatus = statuses[item];
    m_palette->Redraw();
}

// ---- floor list ----

void TQALmain::FloorListReleased(Qt::MouseButton button, int row) {
    // The leading :: reaches the free function, which this method's own name would otherwise hide.
    // Any button but the left counts as the renaming one.
    switch (::FloorListReleased(m_editor, m_dialogs, button == Qt::LeftButton, row)) {
        case TFloorListRelease::FloorChosen:
            // CurrentFloor already holds the new floor here. The grid is laid out for it before
            // floorChanged goes out, as floors may differ in size.
            PrepareEditGrid(m_editor.CurrentFloor, m_window.SquareSize);
            emit floorChanged();
            HelpGroupUpdate();
            break;
        case TFloorListRelease::NameAsked:
            // Only the list is rebuilt; the title shows a new name at the next PrepareEditGrid.
            MapFloorListUpdate();
            break;
        case TFloorListRelease::Nothing:
            break;
    }
}
