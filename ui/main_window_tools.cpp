// The tools of TQALmain: the tool tabs with their refusals, the palette and status choices, and
// the floor list's clicks.

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>

#include "cp1250.h"
#include "floor_list.h"
#include "floor_manager_logic.h"
#include "main_window.h"
#include "tile_table.h"

// ---- tools ----

int TQALmain::SelectedTab() const {
    // The buttons are asked in order, so the first checked one of 0 to 3 wins.
    for (int i = 0; i < 4; ++i)
        if (m_tabs[i]->isChecked()) return i;
    return TabNone;
}

// Passes true to one button at most; a tab outside 0 to 3, as TabNone is meant to be, passes false
// to all four.
void TQALmain::SelectTab(int tab) {
    for (int i = 0; i < 4; ++i) m_tabs[i]->setChecked(i == tab);
}

// A null argument equals none of the three groups and so hides them all, which is what the legend
// tool uses.
void TQALmain::ShowGroups(QGroupBox* shown) {
    for (QGroupBox* group : {m_surfaceGroup, m_areaGroup, m_threadGroup})
        group->setVisible(group == shown);
}

// Runs the click handler of the tab and then reads ActiveTool: toolNone means the handler refused.
// The tool is remembered first because the handlers overwrite it. With the surface tool active and
// UlmarMode set, for example, TabLegend makes LegendToolClick beep and leave toolNone, and both
// the tool and the tab go back to surface.
void TQALmain::ChooseToolTab(int tab) {
    const int previous = m_window.ActiveTool;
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
        case TabThread:
            ThreadToolClick();
            break;
        default:
            // Leaves before the refusal check, so an unknown tab changes neither the tool nor the
            // buttons.
            return;
    }
    if (m_window.ActiveTool == toolNone) {
        // The tool was refused: back to the tool before, without a new help text.
        m_window.ActiveTool = previous;
        // Tools and tabs are separate sets of constants, so the remembered tool is translated into
        // its tab here; with no tool before, no tab is selected.
        switch (previous) {
            case toolSurface:
                SelectTab(TabSurface);
                break;
            case toolThread:
                SelectTab(TabThread);
                break;
            case toolLegend:
                SelectTab(TabLegend);
                break;
            case toolArea:
                SelectTab(TabArea);
                break;
            default:
                SelectTab(TabNone);
                break;
        }
    }
}

// A tool on the squares needs a floor: says what to create first and leaves no tool chosen.
void TQALmain::RefuseToolWithoutFloor() {
    if (m_editor.MapOpen)
        AskForCreatingFloor();
    else
        AskForCreatingMap();
    // ChooseToolTab recognises the refusal by this value once the handler has returned.
    m_window.ActiveTool = toolNone;
}

void TQALmain::SurfaceToolClick() {
    if (m_editor.MapOpen && m_editor.HasFloors) {
        m_window.ActiveTool = toolSurface;
        SelectTab(TabSurface);
        m_window.ClearHighlights();
        RefillPalette();
        ShowGroups(m_surfaceGroup);
        m_floorList->show();
    } else {
        RefuseToolWithoutFloor();
    }
    // Runs after a refusal too. Whoever wants a certain tile must store it after this handler, as
    // PickSurface does, or the 0 replaces it.
    m_window.ToolParam = 0;
    HelpGroupUpdate();
    RepaintAll();
}

void TQALmain::LegendToolClick() {
    // Asked before the floor check, so in this mode the answer is a beep even when the map has no
    // floors, not the request to create one.
    if (m_editor.UlmarMode) {
        // Partner-site maps carry no legends.
        m_dialogs.Beep();
        ShowGroups(nullptr);
        m_window.ActiveTool = toolNone;
    } else if (m_editor.MapOpen && m_editor.HasFloors) {
        m_window.ActiveTool = toolLegend;
        SelectTab(TabLegend);
        m_window.RepeatLegend = 0;
        ShowGroups(nullptr);
        m_floorList->show();
        m_window.ToolParam = 0;
        m_window.ClearHighlights();
    } else {
        RefuseToolWithoutFloor();
    }
    HelpGroupUpdate();
    RepaintAll();
}

void TQALmain::AreaToolClick() {
    if (m_editor.MapOpen && m_editor.HasFloors) {
        m_window.ActiveTool = toolArea;
        SelectTab(TabArea);
        m_window.ClearHighlights();
        ShowGroups(m_areaGroup);
        m_floorList->show();
    } else {
        RefuseToolWithoutFloor();
    }
    // For this tool ToolParam holds a mode of the area tool, not a tile, so the value left by
    // another tool must not stay.
    m_window.ToolParam = apSelect;
    HelpGroupUpdate();
    RepaintAll();
}

// The one tool handler without a condition on the map or its floors: it does not call
// RefuseToolWithoutFloor.
void TQALmain::ThreadToolClick() {
    m_window.ClearHighlights();
    ShowGroups(m_threadGroup);
    m_window.ActiveTool = toolThread;
    m_window.ToolParam = -1;
    SelectTab(TabThread);
    // Called when the tool, its parameter and the tab are already set, and before the help text is
    // made, so the help sees whatever the callback changes.
    if (OnThreadToolChosen) OnThreadToolChosen();
    HelpGroupUpdate();
    RepaintAll();
}

void TQALmain::RefillPalette() {
    m_palette->Fill(m_schemes->currentIndex(), m_window.PanelWidth);
}

// Switches to the surface tool by itself instead of through SurfaceToolClick, which would refill
// the palette and set ToolParam to 0.
void TQALmain::TileChosen(int tile) {
    // A tile is chosen only while there is a floor to paint on.
    if (!m_editor.MapOpen || !m_editor.HasFloors) return;
    if (m_window.ActiveTool != toolSurface) {
        m_window.ActiveTool = toolSurface;
        SelectTab(TabSurface);
        ShowGroups(m_surfaceGroup);
        // Coming from another tool puts the status back to item 0, ssHidden; a tile chosen within
        // the surface tool keeps the current status.
        SetStatusItem(0);
    }
    m_window.ToolParam = tile;
    HelpGroupUpdate();
    m_palette->Redraw();
}

// Takes over the status and, if SetIndex is not negative, the tile of a picked square. The steps
// depend on their order: choosing the tab clears ToolParam and a new filter refills the palette,
// so the tile and its position are set last.
void TQALmain::PickSurface(const TPickedSurface& picked) {
    SetStatusItem(picked.StatusItem);
    if (picked.SetIndex < 0) return;
    ChooseToolTab(TabSurface);
    // After a refusal ChooseToolTab has put the earlier tool back, and the tile must not become
    // that tool's parameter.
    if (m_window.ActiveTool != toolSurface) return;
    // A new filter refills the palette through SchemeChosen.
    m_schemes->setCurrentIndex(picked.SetIndex + 1);
    m_window.ToolParam = picked.Surface;
    m_palette->SelectPosition(picked.Position);
    m_palette->Redraw();
    HelpGroupUpdate();
}

// Item 0, 1 or 2 stands for ssHidden, ssPencil or ssNormal; other numbers are ignored. The same
// numbers must be the button ids in m_statusRadio, since button(item) is used without a check.
void TQALmain::SetStatusItem(int item) {
    static constexpr int statuses[3] = {ssHidden, ssPencil, ssNormal};
    if (item < 0 || item > 2) return;
    if (m_statusRadio->checkedId() != item) m_statusRadio->button(item)->setChecked(true);
    // The status changes only how the palette draws (pencil pictures), not what it holds.
    m_window.PaintStatus = statuses[item];
    m_palette->Redraw();
}

// ---- floor list ----

void TQALmain::FloorListReleased(Qt::MouseButton button, int row) {
    // A negative row means a release beside the items. The left button selects a floor, any other
    // button renames it.
    const int floorCount = int(m_editor.CurrentMap.Floors.size());
    if (row >= 0 && !(m_editor.MapOpen && m_editor.HasFloors && row < floorCount))
        return;  // the placeholder item: only a release beside the items explains the list
    if (row >= 0) {
        if (button == Qt::LeftButton) {
            // Set before the grid is prepared and the callback runs, so both work with the new
            // floor.
            m_editor.CurrentFloor = row;
            PrepareEditGrid(m_editor.CurrentFloor, m_window.SquareSize);
            if (OnFloorChanged) OnFloorChanged();
            HelpGroupUpdate();
        } else {
            TFloor& floor = m_editor.CurrentMap.Floors[row];
            const std::optional<std::string> name = m_dialogs.InputBox(
                "Nové jméno patra", "Zadejte nové jméno tohoto patra (ESC = Neměnit)",
                Cp1250ToUtf8(floor.Name));
            // Without a value, as after ESC, the name and the modified mark stay as they were.
            if (name) {
                // Shortened after the conversion, so the limit applies to the stored cp1250 text,
                // where "ů" takes one byte instead of the two of UTF-8.
                floor.Name = CutTo(UserTextToModel(*name, m_dialogs), MaxNameLength);
                m_editor.MapModified = true;
            }
            MapFloorListUpdate();
        }
        return;
    }
    // Asked first: with floors present a click beside them needs no explanation, and a beep is
    // enough.
    if (m_editor.HasFloors)
        m_dialogs.Beep();
    else if (m_editor.MapOpen)
        m_dialogs.Info(
            "Zde se normálně zobrazují názvy pater, která jsou ve vaší mapě, ale vaše současná "
            "mapa žádná patra neobsahuje. Spusťte Správce pater (Ctrl+F) a nějaká patra si "
            "vytvořte.");
    else
        m_dialogs.Info(
            "Zde se normálně zobrazují názvy pater, která jsou ve vaší mapě, ale protože "
            "momentálně nemáte otevřenou žádnou mapu, nejsou tu ani žádná patra. Vytvoření "
            "mapy: Ctrl+N");
}
