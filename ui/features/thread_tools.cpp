/*
 * Connects the thread tool and the thread editor to the main window. With a map open, a thread
 * chosen in the panel goes to m_tool, which then receives the strokes of the edit grid. The editor
 * instead puts palette tiles into the cells of m_model, and its commands call back through
 * TThreadEditorHost to close the map and show the editor. Both uses share the window's ToolParam:
 * 1000 + index for a chosen thread, the plain tile number for the editor.
 */
#include "thread_tools.h"

#include <QGroupBox>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>

#include "edit_grid.h"
#include "floor_list.h"
#include "grid_controller.h"
#include "main_window.h"
#include "thread_file.h"
#include "thread_grid.h"
#include "thread_panel.h"
#include "tile_catalogue.h"
#include "tile_table.h"

TThreadTools::TThreadTools(TQALmain& window, TGridController& grid, const TTileCatalogue* catalogue,
                           const TGridPictures* pictures, bool octaThreads)
    : QObject(&window), m_win(window), m_catalogue(catalogue), m_model(octaThreads) {
    setObjectName(QStringLiteral("ThreadTools"));
    // The commands work on this object's own m_model and m_threads, so after a save
    // ThreadsReloaded only has to refill the list. m_threads is still empty here and is loaded at
    // the end of the constructor.
    m_commands = std::make_unique<TThreadEditorCommands>(window.Editor(), window.Dialogs(), m_model,
                                                         m_threads, window.Folders().ThreadsFolder,
                                                         static_cast<TThreadEditorHost&>(*this));
    // The thread palette and its filter, as the surface tool's.
    m_schemes = new SchemeCombo;
    m_schemes->setObjectName(QStringLiteral("ThreadSchemeCombo"));
    m_schemes->SetCatalogue(catalogue);
    m_schemes->Refill();
    m_palette = new TileTable;
    m_palette->setObjectName(QStringLiteral("ThreadTileTable"));
    m_paletteView.PaintStatus = ssNormal;
    m_palette->SetSources(catalogue, pictures, &m_paletteView);
    m_paletteViewport = m_palette->viewport();
    m_paletteViewport->installEventFilter(this);
    m_panel = new TThreadPanel(m_schemes, m_palette, window.ThreadGroup());
    window.ThreadGroup()->layout()->addWidget(m_panel);

    m_editorGrid = new TThreadGrid;
    m_editorGrid->SetSources(&m_model, catalogue);
    m_editorArea = new QScrollArea;
    m_editorArea->setObjectName(QStringLiteral("ThreadGridArea"));
    m_editorArea->setWidget(m_editorGrid);
    m_editorArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    window.AddToGridArea(m_editorArea);

    connect(m_panel->CreateButton(), &QPushButton::clicked, this, [this] { m_commands->New(); });
    connect(m_panel->LoadButton(), &QPushButton::clicked, this, [this] { m_commands->Load(); });
    connect(m_panel->SaveButton(), &QPushButton::clicked, this, [this] { m_commands->Save(); });
    connect(m_panel, &TThreadPanel::threadChosen, this, &TThreadTools::ChooseThread);
    connect(m_panel, &TThreadPanel::statusChosen, this, [this](int s) { m_tool.Status = s; });
    connect(m_schemes, &SchemeCombo::SchemeChosen, this, [this](int item) {
        m_palette->Fill(item, m_palette->ColumnCount());
        m_palette->update();
    });
    connect(m_palette, &TileTable::TileChosen, this, &TThreadTools::TileChosen);
    connect(m_editorGrid, &TThreadGrid::cellReleased, this, &TThreadTools::EditorCellReleased);

    TEditorState& editor = window.Editor();
    TWindowState& state = window.Window();
    connect(&window, &TQALmain::toolTabChosen, this, [this, &state](int tab) {
        if (tab != TabThread) return;
        // A new visit to the tab starts without a thread.
        m_tool.Clear();
        m_panel->ClearThreadChoice();
        // Choosing the tab must not lose the editor's tile while the editor is on screen, so the
        // parameter is set again from the model.
        if (EditorShown()) state.ToolParam = m_model.CurrentTile;
        UpdatePaletteFrame();
    });
    connect(&window, &TQALmain::floorChanged, this, [this, &editor, &state] {
        // ChooseThread stores 1000 + index, so a smaller value, such as the -1 of a fresh visit to
        // the tab, means that there is no connection map to renew for the new floor.
        if (state.ActiveTool == toolThread && state.ToolParam >= 1000) m_tool.FloorChanged(editor);
    });
    connect(&window, &TQALmain::defaultLookSet, this, &TThreadTools::HideEditor);
    connect(&window, &TQALmain::panelWidening, this, [this](int columns) {
        // The fixed width is worked out for the new column count, and the tiles are laid out again
        // under the current filter. This also runs while the editor is hidden, so it fits when
        // shown later.
        m_palette->SetColumnCount(columns);
        m_palette->setFixedWidth(m_palette->WidthForColumns(columns));
        m_palette->Fill(m_schemes->currentIndex(), columns);
    });
    // The square size is read at each stroke, so a later change of size counts at once. The
    // callback keeps this, so the grid must send no strokes after this object is gone.
    grid.Gestures().ThreadStroke = [this, &editor, &state](int col, int row, bool left, int x,
                                                           int y) {
        return m_tool.Stroke(editor, col, row, x, y, state.SquareSize, left);
    };

    m_threads = LoadKnownThreads(window.Folders().ThreadsFolder);
    m_panel->FillThreadList(m_threads);
    m_palette->Fill(0, state.PanelWidth);
}

TThreadTools::~TThreadTools() = default;

bool TThreadTools::EditorShown() const {
    // isHidden looks at the area's own state, while isVisible would also be false whenever the
    // main window is not on screen.
    return !m_editorArea->isHidden();
}

void TThreadTools::ChooseThread(int index) {
    TEditorState& editor = m_win.Editor();
    TWindowState& state = m_win.Window();
    // With no threads loaded the list still holds a placeholder at index 0; it is out of range
    // here and is dropped without a beep.
    if (index < 0 || index >= int(m_threads.size())) return;
    if (!editor.MapOpen || !editor.HasFloors) {
        m_win.Dialogs().Beep();
        if (editor.MapOpen)
            m_win.AskForCreatingFloor();
        else
            m_win.AskForCreatingMap();
        m_panel->ClearThreadChoice();
        return;
    }
    m_tool.Choose(editor, m_threads[index]);
    m_tool.Status = m_panel->ThreadStatus();
    state.ToolParam = 1000 + index;
    // The zones of a square are laid out for 40 pixels.
    m_win.SetSquareSize(40);
    // The list goes back to no selection after a successful choice too; the choice itself lives in
    // m_tool and ToolParam.
    m_panel->ClearThreadChoice();
    m_win.HelpGroupUpdate();
    m_win.RepaintAll();
}

void TThreadTools::TileChosen(int tile) {
    // Set before UpdatePaletteFrame, which copies it into the frame's state.
    m_model.CurrentTile = uint16_t(tile);
    TWindowState& state = m_win.Window();
    // Without a map the thread tool's parameter is the editor's tile (the help bar reads it).
    if (!m_win.Editor().MapOpen && state.ActiveTool == toolThread) state.ToolParam = tile;
    UpdatePaletteFrame();
    m_win.HelpGroupUpdate();
    m_palette->update();
}

bool TThreadTools::eventFilter(QObject* watched, QEvent* event) {
    // A cell beyond the palette's tiles chooses no tile (the palette itself ignores it).
    // The viewport is compared by address: it sends events while the palette is torn down.
    if (event->type() == QEvent::MouseButtonPress && watched == m_paletteViewport) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint cell = m_palette->CellAt(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && m_palette->EntryAt(cell.x(), cell.y()) < 0)
            TileChosen(0);
    }
    // The press goes on in either case; one on a real tile is left to the palette, which reports
    // it through its TileChosen signal.
    return QObject::eventFilter(watched, event);
}

void TThreadTools::UpdatePaletteFrame() {
    const bool active = m_win.Window().ActiveTool == toolThread;
    // The palette frames a tile as for the surface tool, so the thread tool poses as that one
    // here, and toolNone drops the frame. The tile comes from the model, as the window's ToolParam
    // may hold 1000 + index.
    m_paletteView.ActiveTool = active ? toolSurface : toolNone;
    m_paletteView.ToolParam = m_model.CurrentTile;
    m_palette->update();
}

void TThreadTools::CloseMap() {
    m_win.CloseMapClick();
}

void TThreadTools::ShowEditor() {
    TWindowState& state = m_win.Window();
    if (state.ActiveTool != toolThread) m_win.ChooseToolTab(TabThread);
    // The tab's own handler cannot do this: it runs while the editor area is still hidden and so
    // skips the parameter.
    state.ToolParam = m_model.CurrentTile;
    m_win.FloorList()->hide();
    m_win.Grid()->hide();
    m_panel->FillGroup()->show();
    m_editorGrid->Reset();
    m_editorArea->show();
    UpdatePaletteFrame();
    m_win.HelpGroupUpdate();
}

void TThreadTools::HideEditor() {
    // Hides only the editor's own widgets. The floor list and the grid, hidden by ShowEditor, are
    // not brought back here but with the window's default look.
    m_editorArea->hide();
    m_panel->FillGroup()->hide();
    UpdatePaletteFrame();
}

std::string TThreadTools::ChosenSetName() {
    const int item = m_schemes->currentIndex();
    // Item 0 stands for no set and item 1 for KnownSets[0]. With three sets, items 1 to 3 give a
    // name, while -1, 0 and 4 give an empty one.
    if (!m_catalogue || item < 1 || item > int(m_catalogue->KnownSets.size())) return {};
    return m_catalogue->KnownSets[item - 1].Name;
}

void TThreadTools::ThreadsReloaded() {
    m_panel->FillThreadList(m_threads);
}

void TThreadTools::EditorCellReleased(int row, int col, Qt::MouseButton button) {
    // Release is told only whether the button was the left one, so without this check a middle
    // click would count as a right one.
    if (button != Qt::LeftButton && button != Qt::RightButton) return;
    if (m_model.Release(row, col, button == Qt::LeftButton)) m_editorGrid->update();
}
